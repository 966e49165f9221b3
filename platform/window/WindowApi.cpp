#include "platform/window/WindowApi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <string>

#include "platform/core/Styles.h"
#include "platform/seams/CallTrace.h"
#include "platform/seams/InvalidationRecord.h"
#include "platform/window/FrameExtentsRequest.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowWidget.h"

int GetSystemMetrics(int nIndex)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    // The framework counts device pixels, also on a scaled desktop.
    const qreal ratio = screen->devicePixelRatio();
    // Qt's geometry is in logical pixels: a width of 1280 at ratio 1.5 is reported as 1920.
    switch (nIndex) {
    case SM_CXSCREEN: return static_cast<int>(std::lround(screen->geometry().width() * ratio));
    case SM_CYSCREEN: return static_cast<int>(std::lround(screen->geometry().height() * ratio));
    default: return 0;
    }
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    if (!lpRect || !platform::IsLiveWindow(hWnd))
        return FALSE;
    lpRect->left = 0;
    lpRect->top = 0;
    // The widget is measured afresh because the recorded client size is brought up to date by the
    // widget's own events and may lag behind.
    if (hWnd->widget) {
        const QSize size = platform::WindowWidget::DeviceSize(hWnd->widget);
        lpRect->right = size.width();
        lpRect->bottom = size.height();
    } else {
        lpRect->right = hWnd->clientWidth;
        lpRect->bottom = hWnd->clientHeight;
    }
    return TRUE;
}

BOOL InvalidateRect(HWND hWnd, const RECT*, BOOL bErase)
{
    if (!platform::IsLiveWindow(hWnd))
        return FALSE;
    platform::seams::NoteInvalidation(hWnd, bErase != FALSE);
    // The whole widget is repainted, whatever rectangle was passed. RequestPaint also marks the
    // paint as asked for, so WM_PAINT is sent even when a swap wanted just the surface shown.
    if (auto* widget = dynamic_cast<platform::WindowWidget*>(hWnd->widget))
        widget->RequestPaint();
    else if (hWnd->widget)
        hWnd->widget->update();
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd)
{
    platform::seams::TraceCall("UpdateWindow");
    if (!platform::IsLiveWindow(hWnd))
        return FALSE;
    // A hidden widget is left unpainted, yet the call still returns TRUE.
    if (hWnd->widget && hWnd->widget->isVisible())
        hWnd->widget->repaint();
    return TRUE;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow)
{
    platform::seams::TraceCall("ShowWindow " + std::to_string(nCmdShow));
    if (!platform::IsLiveWindow(hWnd) || !hWnd->widget)
        return FALSE;
    QWidget* widget = hWnd->widget;
    const BOOL wasVisible = widget->isVisible();
    switch (nCmdShow) {
    case SW_HIDE:
        widget->hide();
        hWnd->style &= ~static_cast<DWORD>(WS_VISIBLE);
        return wasVisible;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: widget->showMinimized(); break;
    case SW_SHOWMAXIMIZED: widget->showMaximized(); break;
    case SW_RESTORE: widget->showNormal(); break;
    default: widget->show(); break;
    }
    hWnd->style |= WS_VISIBLE;
    // Shown other than minimised, a top-level window on an X11 desktop with a
    // window manager is also activated. Left to the manager, a window that
    // maps while the manager is still busy (starting up on a loaded machine)
    // can stay without the keyboard until it is clicked. With no manager the
    // keyboard follows the pointer, and nothing is asked.
    if (widget->isWindow() && nCmdShow != SW_SHOWMINIMIZED && nCmdShow != SW_MINIMIZE && platform::WindowManagerRuns())
        widget->activateWindow();
    return wasVisible;
}

BOOL IsWindow(HWND hWnd) { return platform::IsLiveWindow(hWnd); }

BOOL IsWindowVisible(HWND hWnd) { return platform::IsLiveWindow(hWnd) && hWnd->widget && hWnd->widget->isVisible(); }

LRESULT SendMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (!platform::IsLiveWindow(hWnd) || !hWnd->owner)
        return 0;
    return hWnd->owner->ReceiveMessage(msg, wParam, lParam);
}

BOOL SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom)
{
    if (!lprc)
        return FALSE;
    *lprc = RECT{xLeft, yTop, xRight, yBottom};
    return TRUE;
}
