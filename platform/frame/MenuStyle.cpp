#include "platform/frame/MenuStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace platform::frame {

namespace {

// A colour part of the way from `from` to `to`.
QColor Between(const QColor& from, const QColor& to, double part)
{
    // Qt's channels are floats; the mix is computed in double.
    const auto mix = [part](float a, float b) { return static_cast<float>(a + (b - a) * part); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

}  // namespace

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

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Some styles highlight a menu-bar title only while its menu is open: the
    // title selected from the keyboard (or under the pointer) shows as well.
    if (element == CE_MenuBarItem && item && (item->state & State_Selected) && !(item->state & State_Sunken)) {
        QStyleOptionMenuItem selected(*item);
        selected.state |= State_Sunken;
        QProxyStyle::drawControl(element, &selected, painter, widget);
        return;
    }
    // A greyed item under the highlight: the highlight shows, paler, and the
    // text stays greyed.
    if (element == CE_MenuItem && item && (item->state & State_Selected) && !(item->state & State_Enabled) &&
        item->menuItemType != QStyleOptionMenuItem::Separator) {
        QStyleOptionMenuItem greyed(*item);
        greyed.state |= State_Enabled;
        const QColor highlight = item->palette.color(QPalette::Active, QPalette::Highlight);
        const QColor ground = item->palette.color(QPalette::Active, QPalette::Window);
        // Greyed text a shade darker than on the menu's ground, so that it
        // reads on the highlight.
        const QColor text = Between(item->palette.color(QPalette::Disabled, QPalette::Text),
                                    item->palette.color(QPalette::Active, QPalette::Text), 0.4);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            greyed.palette.setColor(group, QPalette::Highlight, Between(highlight, ground, 0.65));
            greyed.palette.setColor(group, QPalette::HighlightedText, text);
        }
        QProxyStyle::drawControl(element, &greyed, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace platform::frame
