// The system's window calls: screen metrics, client rectangles, repaint
// requests and messages, all counted in device pixels.
#pragma once

#include "platform/core/Types.h"

int GetSystemMetrics(int nIndex);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL UpdateWindow(HWND hWnd);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL IsWindow(HWND hWnd);
BOOL IsWindowVisible(HWND hWnd);
LRESULT SendMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom);
