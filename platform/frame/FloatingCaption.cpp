#include "platform/frame/FloatingCaption.h"

#include <QMouseEvent>
#include <QStyleOptionTitleBar>
#include <QStylePainter>

namespace platform::frame {

FloatingCaption::FloatingCaption(QWidget* window, QWidget* frame) : QWidget(window), frame_(frame)
{
    setObjectName(QStringLiteral("caption"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void FloatingCaption::InitOption(QStyleOptionTitleBar* option) const
{
    option->initFrom(this);
    option->rect = rect();
    option->text = window()->windowTitle();
    // A tool window's small caption, with the close button its system menu
    // would otherwise offer.
    option->titleBarFlags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option->titleBarState = Qt::WindowNoState;
    option->subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton;
    option->activeSubControls = closePressed_ ? QStyle::SC_TitleBarCloseButton : QStyle::SC_None;
    if (closePressed_)
        option->state |= QStyle::State_Sunken;
    // Styles read a title bar's activity from its state and from its
    // window's state both.
    if (frame_ && frame_->isActiveWindow()) {
        option->state |= QStyle::State_Active;
        option->titleBarState |= QStyle::State_Active;
        option->palette.setCurrentColorGroup(QPalette::Active);
    } else {
        option->state &= ~QStyle::State_Active;
        option->palette.setCurrentColorGroup(QPalette::Inactive);
    }
}

QSize FloatingCaption::sizeHint() const
{
    QStyleOptionTitleBar option;
    InitOption(&option);
    const int height = style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this);
    return QSize(fontMetrics().horizontalAdvance(option.text) + 2 * height + 8, height);
}

QSize FloatingCaption::minimumSizeHint() const
{
    const int height = sizeHint().height();
    return QSize(2 * height, height);
}

void FloatingCaption::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTitleBar option;
    InitOption(&option);
    painter.drawComplexControl(QStyle::CC_TitleBar, option);
}

bool FloatingCaption::OnCloseButton(QPoint local) const
{
    QStyleOptionTitleBar option;
    InitOption(&option);
    return style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, this).contains(local);
}

void FloatingCaption::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnCloseButton(event->position().toPoint())) {
        closePressed_ = true;
        update();
        return;
    }
    // Taking hold of the caption is the window's: a drag of the bar.
    event->ignore();
}

void FloatingCaption::mouseReleaseEvent(QMouseEvent* event)
{
    if (!closePressed_) {
        event->ignore();
        return;
    }
    closePressed_ = false;
    update();
    if (OnCloseButton(event->position().toPoint()))
        window()->close();
}

void FloatingCaption::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Beside the close button a double click docks the bar (the window's).
    if (!OnCloseButton(event->position().toPoint()))
        event->ignore();
}

}  // namespace platform::frame
