#include "platform/frame/MenuStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace platform::frame {

MenuStyle::MenuStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_MenuBar_AltKeyNavigation:
    case SH_Menu_AllowActiveAndDisabled: return 1;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

}  // namespace platform::frame
