// How the frame's menus behave, where the desktop's style differs from the
// framework's menus: a bare Alt (pressed and released) selects the menu bar,
// and a greyed item can be highlighted like any other, so that its prompt
// reaches the status bar (it still cannot be chosen).
#pragma once

#include <QProxyStyle>

namespace platform::frame {

class MenuStyle : public QProxyStyle {
public:
    // Follows the application's style in everything else.
    MenuStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

}  // namespace platform::frame
