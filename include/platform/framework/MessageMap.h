// Static message maps: each class lists the messages and commands it handles,
// and its map names its base class's map, so a lookup walks from the most
// derived class to CCmdTarget.
#pragma once

#include "platform/core/Messages.h"
#include "platform/core/Types.h"

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
struct CREATESTRUCT;

// One row calls its handler through a thunk that knows the handler's
// signature; the row's id and the message's parameters are handed on.
using AFX_PMSG = LRESULT (*)(CCmdTarget* target, UINT nID, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // WM_* (WM_COMMAND for commands and their update handlers)
    UINT nCode;     // CN_COMMAND or CN_UPDATE_COMMAND_UI for WM_COMMAND rows
    UINT nID;       // first command id of the row
    UINT nLastID;   // last command id of the row (equal to nID for one command)
    AFX_PMSG pfn;   // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// A row of a map chain for (message, code, id), or nullptr.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT nMessage, UINT nCode, UINT nID);

#define DECLARE_MESSAGE_MAP()                         \
protected:                                            \
    static const AFX_MSGMAP* GetThisMessageMap();     \
    const AFX_MSGMAP* GetMessageMap() const override; \
                                                      \
private:

// The opening and closing macros each hold one half of the braced table,
// which clang-format cannot lay out: they keep their hand layout.
// ThisClass names the class to the entries' macros; a map without entries
// leaves it unused.
// clang-format off
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                  \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                             \
    {                                                                           \
        using ThisClass [[maybe_unused]] = theClass;                            \
        using TheBaseClass = baseClass;                                         \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                     \
            {0, 0, 0, 0, nullptr}                                             \
        };                                                                    \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, \
                                              &_messageEntries[0]};           \
        return &messageMap;                                                   \
    }
// clang-format on

// Commands.
#define ON_COMMAND(id, memberFxn)                                          \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), \
     [](CCmdTarget* t, UINT, WPARAM, LPARAM) -> LRESULT {                  \
         static_cast<ThisClass*>(t)->memberFxn();                          \
         return TRUE;                                                      \
     }},

// A handler given the command's id, answering whether it handled it.
#define ON_COMMAND_EX(id, memberFxn)                                       \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), \
     [](CCmdTarget* t, UINT nID, WPARAM, LPARAM) -> LRESULT { return static_cast<ThisClass*>(t)->memberFxn(nID); }},

#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                             \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(idLast), \
     [](CCmdTarget* t, UINT nID, WPARAM, LPARAM) -> LRESULT { return static_cast<ThisClass*>(t)->memberFxn(nID); }},

#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                          \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, static_cast<UINT>(id), static_cast<UINT>(id), \
     [](CCmdTarget* t, UINT, WPARAM, LPARAM l) -> LRESULT {                          \
         static_cast<ThisClass*>(t)->memberFxn(reinterpret_cast<CCmdUI*>(l));        \
         return TRUE;                                                                \
     }},

#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, static_cast<UINT>(id), static_cast<UINT>(idLast), \
     [](CCmdTarget* t, UINT, WPARAM, LPARAM l) -> LRESULT {                              \
         static_cast<ThisClass*>(t)->memberFxn(reinterpret_cast<CCmdUI*>(l));            \
         return TRUE;                                                                    \
     }},

// Window messages.
#define ON_WM_CREATE()                                                                    \
    {WM_CREATE, 0, 0, 0, [](CCmdTarget* t, UINT, WPARAM, LPARAM l) -> LRESULT {           \
         return static_cast<ThisClass*>(t)->OnCreate(reinterpret_cast<CREATESTRUCT*>(l)); \
     }},

#define ON_WM_DESTROY()                                                        \
    {WM_DESTROY, 0, 0, 0, [](CCmdTarget* t, UINT, WPARAM, LPARAM) -> LRESULT { \
         static_cast<ThisClass*>(t)->OnDestroy();                              \
         return 0;                                                             \
     }},

#define ON_WM_SIZE()                                                                                 \
    {WM_SIZE, 0, 0, 0, [](CCmdTarget* t, UINT, WPARAM w, LPARAM l) -> LRESULT {                      \
         static_cast<ThisClass*>(t)                                                                  \
             ->OnSize(static_cast<UINT>(w),                                                          \
                      static_cast<int>(static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(l)))),  \
                      static_cast<int>(static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(l))))); \
         return 0;                                                                                   \
     }},

#define ON_WM_PAINT()                                                        \
    {WM_PAINT, 0, 0, 0, [](CCmdTarget* t, UINT, WPARAM, LPARAM) -> LRESULT { \
         static_cast<ThisClass*>(t)->OnPaint();                              \
         return 0;                                                           \
     }},

#define ON_WM_CLOSE()                                                        \
    {WM_CLOSE, 0, 0, 0, [](CCmdTarget* t, UINT, WPARAM, LPARAM) -> LRESULT { \
         static_cast<ThisClass*>(t)->OnClose();                              \
         return 0;                                                           \
     }},

#define ON_WM_PALETTECHANGED()                                                                      \
    {WM_PALETTECHANGED, 0, 0, 0, [](CCmdTarget* t, UINT, WPARAM w, LPARAM) -> LRESULT {             \
         static_cast<ThisClass*>(t)->OnPaletteChanged(CWnd::FromHandle(reinterpret_cast<HWND>(w))); \
         return 0;                                                                                  \
     }},

#define ON_WM_QUERYNEWPALETTE()   \
    {WM_QUERYNEWPALETTE, 0, 0, 0, \
     [](CCmdTarget* t, UINT, WPARAM, LPARAM) -> LRESULT { return static_cast<ThisClass*>(t)->OnQueryNewPalette(); }},
