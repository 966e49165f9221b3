/*
 * Ties a window's device context to an object's lifetime: the constructor attaches what GetDC
 * returns, and the destructor releases it with the handle kept in m_hWnd.
 */
#include "platform/framework/ClientDc.h"

#include "platform/framework/Wnd.h"
#include "platform/gdi/GdiApi.h"
#include "platform/window/WindowHandle.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

namespace {

HWND HandleOf(CWnd* pWnd) { return pWnd ? pWnd->GetSafeHwnd() : nullptr; }

void GiveBack(CDC& dc, HWND hWnd)
{
    // Nothing is released when no context is attached, for example after a caller has detached it.
    if (dc.m_hDC)
        ::ReleaseDC(hWnd, dc.Detach());
}

}  // namespace

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(HandleOf(pWnd)) { Attach(::GetDC(m_hWnd)); }
CClientDC::~CClientDC() { GiveBack(*this, m_hWnd); }

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(HandleOf(pWnd)) { Attach(::GetDC(m_hWnd)); }
CWindowDC::~CWindowDC() { GiveBack(*this, m_hWnd); }

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(HandleOf(pWnd))
{
    Attach(::GetDC(m_hWnd));
    // m_ps starts zeroed, so without a window rcPaint stays empty.
    m_ps.hdc = m_hDC;
    // Every paint redraws the whole client area.
    if (m_hWnd)
        m_ps.rcPaint = {0, 0, m_hWnd->clientWidth, m_hWnd->clientHeight};
}
CPaintDC::~CPaintDC() { GiveBack(*this, m_hWnd); }
