// How the frame's menus behave, where the desktop's style differs from the
// framework's menus: a bare Alt (pressed and released) selects the menu bar,
// with its title highlighted, and a greyed item can be highlighted like any
// other, so that its prompt reaches the status bar (it still cannot be
// chosen, and it is drawn greyed on a paler highlight).
#pragma once

#include <QProxyStyle>

namespace platform::frame {

class MenuStyle : public QProxyStyle {
public:
    // Follows the application's style in everything else.
    MenuStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace platform::frame
