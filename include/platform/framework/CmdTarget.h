// A class that can receive commands through its message map.
#pragma once

#include "platform/core/CommandIds.h"
#include "platform/core/Object.h"
#include "platform/framework/MessageMap.h"

#define afx_msg

// Handed to update handlers: they say whether a menu item or button is
// enabled and checked. The layer reads the answer back to show it.
class CCmdUI {
public:
    explicit CCmdUI(UINT nID) : m_nID(nID) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(LPCTSTR lpszText);

    UINT m_nID;
    BOOL m_bEnableChanged = FALSE;  // an update handler answered
    BOOL m_bEnabled = FALSE;
    int m_nCheck = 0;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Finds and runs the handler of a command (nCode CN_COMMAND), or asks an
    // update handler (nCode CN_UPDATE_COMMAND_UI, pExtra the CCmdUI). TRUE when
    // a row of this target's maps took it. Routing classes extend it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra);

    // TRUE when this target's own map chain has a command row for nID.
    BOOL HasCommandHandler(UINT nID) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The framework's answer for a command on a whole route: whether some target
// handles it and, if an update handler spoke, what it said.
struct CommandState {
    bool enabled = false;
    bool checked = false;
};
