#include "platform/dialog/OwnTitleBar.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include "platform/window/WindowOnScreen.h"

namespace platform::dialog {

namespace {

const char* const kBarName = "quelmar-own-title-bar";

// Room above and below the caption's line.
constexpr int kCaptionPadding = 6;

class TitleBar : public QWidget {
public:
    explicit TitleBar(QDialog& dialog) : QWidget(&dialog), dialog_(dialog), close_(new QToolButton(this))
    {
        setObjectName(QString::fromLatin1(kBarName));
        // The keyboard stays with the dialog's own controls.
        setFocusPolicy(Qt::NoFocus);
        close_->setFocusPolicy(Qt::NoFocus);
        close_->setAutoRaise(true);
        close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
        close_->setAccessibleName(QStringLiteral("Close"));
        close_->setToolTip(QStringLiteral("Close"));
        // As the compositor's own Close does: the dialog is asked to close.
        QObject::connect(close_, &QToolButton::clicked, &dialog, [this] { dialog_.close(); });
        dialog.installEventFilter(this);
    }

    int Height() const { return fontMetrics().height() + 2 * kCaptionPadding; }

    void Fit()
    {
        setGeometry(0, 0, dialog_.width(), Height());
        const int side = height() - 4;
        close_->setGeometry(width() - side - 2, 2, side, side);
        raise();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Resize: Fit(); break;
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange: update(); break;
        default: break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const bool active = dialog_.isActiveWindow();
        painter.fillRect(rect(), palette().color(QPalette::Window).darker(active ? 115 : 105));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, height() - 1, width(), height() - 1);
        QFont caption = font();
        caption.setBold(true);
        painter.setFont(caption);
        painter.setPen(palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::WindowText));
        const QRect text = rect().adjusted(kCaptionPadding + close_->width(), 0, -(kCaptionPadding + close_->width()),
                                           0);
        painter.drawText(text, Qt::AlignCenter,
                         QFontMetrics(caption).elidedText(dialog_.windowTitle(), Qt::ElideRight, text.width()));
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // The compositor moves the dialog, the only one that can.
        if (event->button() == Qt::LeftButton && dialog_.windowHandle() && dialog_.windowHandle()->startSystemMove())
            event->accept();
        else
            QWidget::mousePressEvent(event);
    }

private:
    QDialog& dialog_;
    QToolButton* close_;
};

bool IsFixedSize(const QWidget& widget)
{
    return widget.minimumSize() == widget.maximumSize() && !widget.minimumSize().isEmpty();
}

}  // namespace

bool ProgramDecoratesWindows()
{
    if (!PlacedByCompositor())
        return false;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->frameMargins().top() > 0)
            return true;
    }
    return false;
}

void GiveOwnTitleBar(QDialog& dialog)
{
    QWindow* handle = dialog.windowHandle();
    if (!handle || dialog.findChild<TitleBar*>(QString::fromLatin1(kBarName), Qt::FindDirectChildrenOnly))
        return;
    const QList<QWidget*> contents = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    auto* bar = new TitleBar(dialog);
    const int height = bar->Height();
    // A dialog laid out by a layout takes the room from its margins; one
    // whose controls stand where its template put them moves each of them.
    if (dialog.layout()) {
        QMargins margins = dialog.contentsMargins();
        margins.setTop(margins.top() + height);
        dialog.setContentsMargins(margins);
    } else {
        for (QWidget* child : contents) {
            if (!child->isWindow())
                child->move(child->pos() + QPoint(0, height));
        }
    }
    if (IsFixedSize(dialog))
        dialog.setFixedSize(dialog.width(), dialog.height() + height);
    else
        dialog.resize(dialog.width(), dialog.height() + height);
    // The native window goes without Qt's decoration now; the widget's own
    // record says so too, for a native window made again later.
    dialog.overrideWindowFlags(dialog.windowFlags() | Qt::FramelessWindowHint);
    handle->setFlags(handle->flags() | Qt::FramelessWindowHint);
    bar->Fit();
    bar->show();
}

}  // namespace platform::dialog
