#include "platform/frame/FrameWidget.h"

#include <QCloseEvent>
#include <QStatusTipEvent>

#include "platform/core/DisplaySetting.h"
#include "platform/core/Messages.h"
#include "platform/frame/FrameMenus.h"
#include "platform/frame/FramePeers.h"
#include "platform/framework/Frame.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowWidget.h"

namespace platform::frame {

namespace {

CFrameWnd* FrameOf(HWND hwnd, const QWidget* widget)
{
    if (!IsLiveWindow(hwnd) || hwnd->widget != widget)
        return nullptr;
    return dynamic_cast<CFrameWnd*>(hwnd->owner);
}

}  // namespace

FrameWidget::FrameWidget(HWND hwnd) : hwnd_(hwnd)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Docking and floating are the frame's; nested docks are not.
    setDockOptions(QMainWindow::AnimatedDocks);
}

bool FrameWidget::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        // The frame's message pane shows the prompt; the idle message when
        // the pointer or the highlight leaves a command.
        if (CFrameWnd* frame = FrameOf(hwnd_, this)) {
            const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
            if (tip.isEmpty())
                frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
            else
                frame->SetMessageText(tip.toUtf8().constData());
        }
        return true;
    }
    return QMainWindow::event(event);
}

QMenu* FrameWidget::createPopupMenu()
{
    CFrameWnd* frame = FrameOf(hwnd_, this);
    FrameMenus* menus = frame ? MenusOf(*frame) : nullptr;
    return menus ? menus->CreateBarsMenu(this) : nullptr;
}

void FrameWidget::closeEvent(QCloseEvent* event)
{
    // The frame decides: it destroys its window (which hides this widget),
    // or keeps it when the user keeps it open.
    event->ignore();
    if (CFrameWnd* frame = FrameOf(hwnd_, this))
        frame->SendMessage(WM_CLOSE);
}

void FrameWidget::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        SyncClientSize(hwnd_, this);
    // On a display with a system palette, the window about to get the
    // focus may realise its palette in the foreground.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && gl::DisplayNeedsPalette()) {
        if (CFrameWnd* frame = FrameOf(hwnd_, this))
            frame->SendMessage(WM_QUERYNEWPALETTE);
    }
}

}  // namespace platform::frame
