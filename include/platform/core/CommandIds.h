/* The framework's standard command, string, window and resource identifiers.
 * Plain #defines only: the resource script includes this file too. */
#ifndef QUELMAR_PLATFORM_COMMAND_IDS_H
#define QUELMAR_PLATFORM_COMMAND_IDS_H

/* Numbers shared by the resource script and the C++ code, so that a menu entry, a string or a
   control bar defined in one can be named in the other. They fall into blocks: small numbers for
   dialog buttons, 0xE1xx for commands, 0xE7xx for indicators, 0xE8xx and 0xE9xx for bars and
   panes, and 0xE0xx, 0xEFxx and 0xF0xx for strings. A changed value has to reach both sides, so
   rebuild the resources together with the code. */
#define ID_SEPARATOR          0

/* No button is 0, so the 0 that CException::ReportError gives when there is no box cannot be taken
   for an answer. */
#define IDOK                  1
#define IDCANCEL              2
#define IDABORT               3
#define IDRETRY               4
#define IDIGNORE              5
#define IDYES                 6
#define IDNO                  7
#define IDC_STATIC            (-1)

#define ID_FILE_NEW           0xE100
#define ID_FILE_OPEN          0xE101
#define ID_FILE_CLOSE         0xE102
#define ID_FILE_SAVE          0xE103
#define ID_FILE_SAVE_AS       0xE104
#define ID_FILE_PAGE_SETUP    0xE105
#define ID_FILE_PRINT_SETUP   0xE106
#define ID_FILE_PRINT         0xE107
#define ID_FILE_PRINT_DIRECT  0xE108
#define ID_FILE_PRINT_PREVIEW 0xE109
/* The two ends of a range of sixteen recent-file commands. An entry's index is its command less
   the first: 0xE112 is index 2, the third file. */
#define ID_FILE_MRU_FILE1     0xE110
#define ID_FILE_MRU_FILE16    0xE11F

#define ID_EDIT_CLEAR         0xE120
#define ID_EDIT_CLEAR_ALL     0xE121
#define ID_EDIT_COPY          0xE122
#define ID_EDIT_CUT           0xE123
#define ID_EDIT_FIND          0xE124
#define ID_EDIT_PASTE         0xE125
#define ID_EDIT_REPEAT        0xE128
#define ID_EDIT_REPLACE       0xE129
#define ID_EDIT_SELECT_ALL    0xE12A
#define ID_EDIT_UNDO          0xE12B
#define ID_EDIT_REDO          0xE12C
#define ID_WINDOW_SPLIT       0xE135

#define ID_APP_ABOUT          0xE140
#define ID_APP_EXIT           0xE141
#define ID_NEXT_PANE          0xE150
#define ID_PREV_PANE          0xE151

#define ID_INDICATOR_EXT      0xE700
#define ID_INDICATOR_CAPS     0xE701
#define ID_INDICATOR_NUM      0xE702
#define ID_INDICATOR_SCRL     0xE703
#define ID_INDICATOR_OVR      0xE704
#define ID_INDICATOR_REC      0xE705

/* Each of these two commands equals the window identifier of the bar it is named after, so a
   command number can serve directly to look up its bar. Keep the pairs equal. */
#define ID_VIEW_TOOLBAR       0xE800
#define ID_VIEW_STATUS_BAR    0xE801
#define AFX_IDW_TOOLBAR       0xE800
#define AFX_IDW_STATUS_BAR    0xE801
#define AFX_IDW_PANE_FIRST    0xE900
#define AFX_IDW_DOCKBAR_TOP   0xE81B

#define AFX_IDS_APP_TITLE     0xE000
#define AFX_IDS_IDLEMESSAGE   0xE001
/* The offset from 0xEF00 follows the system command's own number, less 0xF000 and divided by 16.
   SC_RESTORE is 0xF120, which gives 0x12 and so 0xEF12; that is why the numbers jump after the
   close command. */
#define AFX_IDS_SCSIZE        0xEF00
#define AFX_IDS_SCMOVE        0xEF01
#define AFX_IDS_SCMINIMIZE    0xEF02
#define AFX_IDS_SCMAXIMIZE    0xEF03
#define AFX_IDS_SCNEXTWINDOW  0xEF04
#define AFX_IDS_SCPREVWINDOW  0xEF05
#define AFX_IDS_SCCLOSE       0xEF06
#define AFX_IDS_SCRESTORE     0xEF12
#define AFX_IDS_SCTASKLIST    0xEF13
#define AFX_IDS_PREVIEW_CLOSE 0xF005

#endif
