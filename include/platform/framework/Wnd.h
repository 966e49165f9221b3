// A framework window: a message map over a window handle whose widget Qt shows.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Styles.h"
#include "platform/framework/CmdTarget.h"
#include "platform/window/WindowOwner.h"

class CCreateContext;
class CFrameWnd;
class CDC;

struct CREATESTRUCT {
    LPVOID lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCTSTR lpszName = nullptr;
    LPCTSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// Default placement: the system chooses.
#define CW_USEDEFAULT (static_cast<int>(0x80000000))

class CWnd : public CCmdTarget, public platform::WindowOwner {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hWnd);

    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    BOOL ShowWindow(int nCmdShow);
    void UpdateWindow();
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void GetClientRect(LPRECT lpRect) const;
    BOOL IsWindowVisible() const;
    void SetWindowText(LPCTSTR lpszString);
    CString GetWindowText() const;
    CWnd* GetParent() const;
    CFrameWnd* GetParentFrame() const;
    int GetDlgCtrlID() const;
    DWORD GetStyle() const;
    CWnd* GetDescendantWindow(UINT nID) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The command id of the WM_COMMAND this window is handling now, or 0.
    UINT GetCurrentCommandID() const { return m_currentMessage == WM_COMMAND ? LOWORD(m_currentWParam) : 0; }
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

protected:
    // The framework's default handling of a message no map row took.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();
    // Called after the window is gone; frames and views delete themselves here.
    virtual void PostNcDestroy();
    // Gives the window being created (m_hWnd) the widget that shows it, a
    // child of its parent's; the kinds of window differ in that widget.
    virtual void CreateNativeWidget(const CREATESTRUCT& cs);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnClose();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    afx_msg BOOL OnQueryNewPalette();

    DECLARE_MESSAGE_MAP()

private:
    // The window layer's messages for this window go through the message map.
    LRESULT ReceiveMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DestroyHandle();
    UINT m_currentMessage = 0;
    WPARAM m_currentWParam = 0;
    LPARAM m_currentLParam = 0;
    // Set while a message is being handled; a handler may end this object
    // (a frame deletes itself once its window is gone), and the dispatcher
    // must then touch nothing of it.
    bool* m_pDestroyedFlag = nullptr;
};
