// Window, control-bar and show styles.
#pragma once

// Bit masks and small numbers that are combined into a window's style, a control bar's style, a
// show command or a message-box type. The same bit means different things for different kinds of
// window, so a style value can only be read together with the window it belongs to.
#define WS_OVERLAPPED       0x00000000L
#define WS_POPUP            0x80000000L
#define WS_CHILD            0x40000000L
#define WS_MINIMIZE         0x20000000L
#define WS_VISIBLE          0x10000000L
#define WS_DISABLED         0x08000000L
#define WS_CLIPSIBLINGS     0x04000000L
#define WS_CLIPCHILDREN     0x02000000L
#define WS_MAXIMIZE         0x01000000L
// Both bits of WS_BORDER and WS_DLGFRAME. Test it with (style & WS_CAPTION) == WS_CAPTION, since a
// plain border alone already makes the AND non-zero.
#define WS_CAPTION          0x00C00000L
#define WS_BORDER           0x00800000L
#define WS_DLGFRAME         0x00400000L
#define WS_VSCROLL          0x00200000L
#define WS_HSCROLL          0x00100000L
#define WS_SYSMENU          0x00080000L
#define WS_THICKFRAME       0x00040000L
#define WS_GROUP            0x00020000L
#define WS_TABSTOP          0x00010000L
// Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP: the box meaning holds for
// framed windows, the other for controls in a dialog.
#define WS_MINIMIZEBOX      0x00020000L
#define WS_MAXIMIZEBOX      0x00010000L
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_EX_CLIENTEDGE    0x00000200L

// The frame styles use the low 16 bits, which the WS_ styles leave to each window class. The same
// bits are alignment flags in a control bar.
#define FWS_ADDTOTITLE      0x00008000L
#define FWS_PREFIXTITLE     0x00004000L

#define DS_SETFONT          0x40L
#define DS_MODALFRAME       0x80L

#define SS_LEFT             0x00000000L
// A value of the static control's type field and not a pair of flags; SS_LEFT is 0, so it can be
// recognised only by comparing the whole field.
#define SS_ICON             0x00000003L
#define SS_NOPREFIX         0x00000080L
#define BS_PUSHBUTTON       0x00000000L
#define BS_DEFPUSHBUTTON    0x00000001L

// Control-bar styles.
#define CBRS_ALIGN_LEFT     0x1000L
#define CBRS_ALIGN_TOP      0x2000L
#define CBRS_ALIGN_RIGHT    0x4000L
#define CBRS_ALIGN_BOTTOM   0x8000L
#define CBRS_ALIGN_ANY      0xF000L
#define CBRS_BORDER_LEFT    0x0100L
#define CBRS_BORDER_TOP     0x0200L
#define CBRS_BORDER_RIGHT   0x0400L
#define CBRS_BORDER_BOTTOM  0x0800L
#define CBRS_TOOLTIPS       0x0010L
#define CBRS_FLYBY          0x0020L
#define CBRS_FLOAT_MULTI    0x0040L
#define CBRS_SIZE_DYNAMIC   0x0004L
#define CBRS_SIZE_FIXED     0x0002L
// The border goes on the side facing the window's contents: a bar at the top has its line at the
// bottom, 0x2000 | 0x0800 = 0x2800. The three below follow the same rule.
#define CBRS_TOP            (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_BOTTOM         (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#define CBRS_LEFT           (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_RIGHT          (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)

// ShowWindow commands.
#define SW_HIDE             0
// Consecutive commands, not flags: compare them for equality and never OR them.
#define SW_SHOWNORMAL       1
#define SW_SHOWMINIMIZED    2
#define SW_SHOWMAXIMIZED    3
#define SW_SHOW             5
#define SW_MINIMIZE         6
#define SW_RESTORE          9

// System metrics.
#define SM_CXSCREEN         0
#define SM_CYSCREEN         1

// Message-box styles.
#define MB_OK               0x00000000L
// The lowest four bits hold the button set as a number and the next four the icon. MB_YESNO |
// MB_ICONEXCLAMATION is 0x34.
#define MB_OKCANCEL         0x00000001L
#define MB_YESNO            0x00000004L
// Contains the bits of both MB_ICONSTOP and MB_ICONQUESTION, so mask out the icon field and
// compare it whole instead of testing single bits.
#define MB_ICONEXCLAMATION  0x00000030L
#define MB_ICONQUESTION     0x00000020L
#define MB_ICONSTOP         0x00000010L
#define MB_ICONINFORMATION  0x00000040L
