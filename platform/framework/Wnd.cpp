/*
 * Implements the base window on top of Qt: a CWnd with an open window holds an HWND__ record, and
 * that record points to the QWidget that shows it. CreateEx builds both and then sends WM_CREATE;
 * DestroyWindow takes them down and finishes with PostNcDestroy. Messages pass through WindowProc,
 * which chooses between OnCommand, the message map and DefWindowProc, and records the current
 * message so that Default can hand it on. Because a handler may delete its own object, WindowProc
 * keeps a flag on the stack that the destructor sets.
 */
#include "platform/framework/Wnd.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/Exception.h"
#include "platform/dialog/MessageBox.h"
#include "platform/framework/Frame.h"
#include "platform/framework/WndWidget.h"
#include "platform/window/OuterPlacement.h"
#include "platform/window/WindowApi.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowWidget.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

// Device pixels to the logical pixels Qt places widgets in.
int ToLogical(int devicePixels, qreal ratio) { return static_cast<int>(std::lround(devicePixels / ratio)); }

// A window without a parent takes the primary screen's ratio, or 1.0 when there is no screen. At a
// ratio of 1.5, 300 device pixels become 200 logical ones.
qreal RatioFor(const QWidget* parent)
{
    if (parent)
        return parent->devicePixelRatioF();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

QWidget* platform::WidgetOf(const CWnd* window) { return window && window->m_hWnd ? window->m_hWnd->widget : nullptr; }

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // Tells the WindowProc call still running for this object that its members are gone.
    if (m_pDestroyedFlag)
        *m_pDestroyedFlag = true;
    // Deleting an object whose window is still open releases handle and widget directly, with no
    // WM_DESTROY and no PostNcDestroy.
    if (m_hWnd)
        DestroyHandle();
}

// The handle is checked for being live before it is dereferenced, so a stale one gives null, as
// does one whose owner is not a CWnd.
CWnd* CWnd::FromHandle(HWND hWnd) { return platform::IsLiveWindow(hWnd) ? dynamic_cast<CWnd*>(hWnd->owner) : nullptr; }

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, nID, pContext);
}

void CWnd::CreateNativeWidget(const CREATESTRUCT& cs)
{
    m_hWnd->widget = new platform::WindowWidget(m_hWnd, platform::WidgetOf(cs.hwndParent));
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, UINT nID, LPVOID lpParam)
{
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(nID));
    cs.lpCreateParams = lpParam;
    // A refusal also ends in PostNcDestroy. A class that deletes itself there, such as CView, no
    // longer exists when FALSE comes back, so the caller must not touch or delete it.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }

    auto* hwnd = new HWND__;
    hwnd->owner = this;
    hwnd->parent = cs.hwndParent;
    // The id is taken from the argument, while parent and style come from cs, where
    // PreCreateWindow may have changed them.
    hwnd->id = nID;
    hwnd->style = static_cast<DWORD>(cs.style);
    // Set before CreateNativeWidget, whose versions store their new widget through m_hWnd.
    m_hWnd = hwnd;

    QWidget* parentWidget = platform::WidgetOf(cs.hwndParent);
    CreateNativeWidget(cs);
    QWidget* widget = hwnd->widget;
    if (widget) {
        if (cs.lpszName)
            widget->setWindowTitle(QString::fromUtf8(cs.lpszName));
        const qreal ratio = RatioFor(parentWidget);
        if (!parentWidget) {
            // The placement is the outer frame's, decoration included.
            if (cs.cx != CW_USEDEFAULT && cs.cy != CW_USEDEFAULT && cs.x != CW_USEDEFAULT && cs.y != CW_USEDEFAULT) {
                platform::PlaceOuterFrame(widget, QRect(ToLogical(cs.x, ratio), ToLogical(cs.y, ratio),
                                                        ToLogical(cs.cx, ratio), ToLogical(cs.cy, ratio)));
            } else if (cs.cx != CW_USEDEFAULT && cs.cy != CW_USEDEFAULT) {
                // With a size but a default position, only the size is set. The lower bound of 1
                // keeps a tiny size from rounding to zero.
                widget->resize(std::max(ToLogical(cs.cx, ratio), 1), std::max(ToLogical(cs.cy, ratio), 1));
            }
        } else if (cs.cx != CW_USEDEFAULT && cs.cy != CW_USEDEFAULT) {
            widget->setGeometry(ToLogical(cs.x, ratio), ToLogical(cs.y, ratio), ToLogical(cs.cx, ratio),
                                ToLogical(cs.cy, ratio));
        }
    }

    // A handler returning -1 cancels the creation. DestroyWindow then runs the full teardown,
    // PostNcDestroy included, so the object may be gone here as well.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (m_hWnd && m_hWnd->widget) {
        platform::SyncClientSize(m_hWnd, m_hWnd->widget);
        // Only a window with a parent widget is shown here; a top-level one stays hidden until it
        // is shown explicitly.
        if ((cs.style & WS_VISIBLE) && parentWidget)
            m_hWnd->widget->show();
    }
    return m_hWnd != nullptr;
}

// Needs an open window: m_hWnd is dereferenced untested, and the destructor and DestroyWindow
// check it first. The links between object, handle and widget are cut before the handle is freed.
void CWnd::DestroyHandle()
{
    HWND hwnd = m_hWnd;
    QWidget* widget = hwnd->widget;
    hwnd->widget = nullptr;
    hwnd->owner = nullptr;
    m_hWnd = nullptr;
    delete hwnd;
    if (widget) {
        // The widget may be inside one of its own event handlers (a close):
        // hide it now, let Qt delete it once that handler has returned.
        widget->hide();
        widget->deleteLater();
    }
}

// The order matters: WM_DESTROY goes out while the handle and the children still exist, then the
// children go, then the handle, and PostNcDestroy comes last because an override may delete the
// object.
BOOL CWnd::DestroyWindow()
{
    HWND hwnd = m_hWnd;
    if (!hwnd)
        return FALSE;
    SendMessage(WM_DESTROY);
    // Children go after their parent has heard of its end, newest first.
    std::vector<HWND> children = platform::ChildWindows(hwnd);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // The list is a snapshot, and the end of one child may have taken others with it.
        if (!platform::IsLiveWindow(*it))
            continue;
        if (CWnd* child = FromHandle(*it))
            child->DestroyWindow();
        else
            delete *it;
    }
    // Handlers run since the start may already have released the handle.
    if (m_hWnd == hwnd)
        DestroyHandle();
    // Nothing after this call may use a member.
    PostNcDestroy();
    return TRUE;
}

void CWnd::PostNcDestroy() {}

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }

void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    if (QWidget* widget = platform::WidgetOf(this))
        widget->setWindowTitle(QString::fromUtf8(lpszString ? lpszString : ""));
}

CString CWnd::GetWindowText() const
{
    QWidget* widget = platform::WidgetOf(this);
    return widget ? CString(widget->windowTitle().toStdString()) : CString();
}

CWnd* CWnd::GetParent() const { return m_hWnd ? FromHandle(m_hWnd->parent) : nullptr; }

// The search begins at the parent, so a frame asked for its parent frame does not return itself.
CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* w = GetParent(); w; w = w->GetParent()) {
        if (w->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(w);
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const { return m_hWnd ? static_cast<int>(m_hWnd->id) : 0; }

DWORD CWnd::GetStyle() const { return m_hWnd ? m_hWnd->style : 0; }

// Searches depth first: a child's whole subtree is tried before its next sibling, and the first
// match wins if an id occurs twice. A child handle without a CWnd is passed over.
CWnd* CWnd::GetDescendantWindow(UINT nID) const
{
    if (!m_hWnd)
        return nullptr;
    for (HWND child : platform::ChildWindows(m_hWnd)) {
        CWnd* owner = FromHandle(child);
        if (child->id == nID && owner)
            return owner;
        if (owner) {
            if (CWnd* found = owner->GetDescendantWindow(nID))
                return found;
        }
    }
    return nullptr;
}

// The message is handled at once by a direct call, not queued, so its result is available on
// return.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); }

LRESULT CWnd::ReceiveMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessage(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handlers can send further messages to the same window. Each call saves the outer message
    // here and restores it at the end, so that Default still sees the right one after a nested
    // send.
    const UINT savedMessage = m_currentMessage;
    const WPARAM savedWParam = m_currentWParam;
    const LPARAM savedLParam = m_currentLParam;
    bool destroyed = false;
    bool* const outerFlag = m_pDestroyedFlag;
    m_pDestroyedFlag = &destroyed;
    m_currentMessage = message;
    m_currentWParam = wParam;
    m_currentLParam = lParam;
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        result = OnCommand(wParam, lParam) ? TRUE : DefWindowProc(message, wParam, lParam);
    } else if (const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message, 0, 0)) {
        result = entry->pfn(this, 0, wParam, lParam);
    } else {
        result = DefWindowProc(message, wParam, lParam);
    }
    // The object is gone, so the saved values cannot be written back. The destructor set only the
    // innermost flag; passing it outwards lets each enclosing call for this object stop in the
    // same way.
    if (destroyed) {
        if (outerFlag)
            *outerFlag = true;
        return result;
    }
    m_pDestroyedFlag = outerFlag;
    m_currentMessage = savedMessage;
    m_currentWParam = savedWParam;
    m_currentLParam = savedLParam;
    return result;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // Only the low word carries the command id: 0x00010005 gives 5.
    const UINT nID = LOWORD(wParam);
    // An exception that leaves a command handler is the framework's to show;
    // the program goes on.
    try {
        return OnCmdMsg(nID, CN_COMMAND, nullptr);
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
        // TRUE marks the command as handled, so WindowProc does not go on to DefWindowProc.
        return TRUE;
    } catch (const std::exception& e) {
        // Out of memory and the like: the command fails, the program stays.
        AfxMessageBox((std::string("The command could not be completed: ") + e.what()).c_str(),
                      MB_OK | MB_ICONEXCLAMATION);
        return TRUE;
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM, LPARAM)
{
    switch (message) {
    // The window may delete its object here, so a constant is returned at once.
    case WM_CLOSE: DestroyWindow(); return 0;
    default: return 0;
    }
}

// Passes on the message as WindowProc recorded it; arguments a handler has changed for itself have
// no effect.
LRESULT CWnd::Default() { return DefWindowProc(m_currentMessage, m_currentWParam, m_currentLParam); }

// The default result is 0, not -1, so creation goes on.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }

void CWnd::OnDestroy() { Default(); }

void CWnd::OnSize(UINT, int, int) { Default(); }

void CWnd::OnPaint() { Default(); }

void CWnd::OnClose() { Default(); }

void CWnd::OnPaletteChanged(CWnd*) { Default(); }

BOOL CWnd::OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
