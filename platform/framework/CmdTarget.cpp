/*
 * Finds the handler for a command by searching message maps from a class's own rows up through its
 * bases. OnCmdMsg uses that search either to run the command or to let an update handler fill in a
 * CCmdUI. CCmdTarget's own empty map ends the chain.
 */
#include "platform/framework/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

void CCmdUI::Enable(BOOL bOn)
{
    // Set even when bOn is FALSE, so that a reader can tell a disabled command from one nobody
    // answered for.
    m_bEnableChanged = TRUE;
    m_bEnabled = bOn;
}

void CCmdUI::SetCheck(int nCheck) { m_nCheck = nCheck; }

void CCmdUI::SetText(LPCTSTR) {}

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT nMessage, UINT nCode, UINT nID)
{
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // A row with a null pfn ends the table. The first match wins, so a derived class's row
        // hides its base's.
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
            if (e->nMessage != nMessage)
                continue;
            // Code and id range count only for WM_COMMAND; other messages match by number alone.
            // Both ends of the range are included.
            if (nMessage == WM_COMMAND && (e->nCode != nCode || nID < e->nID || nID > e->nLastID))
                continue;
            return e;
        }
        if (map->pfnGetBaseMap == nullptr)
            break;
    }
    return nullptr;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::HasCommandHandler(UINT nID) const
{
    return AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, CN_COMMAND, nID) != nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    const UINT code = static_cast<UINT>(nCode);
    if (code == CN_UPDATE_COMMAND_UI) {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        if (const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, CN_UPDATE_COMMAND_UI, nID)) {
            e->pfn(this, nID, 0, reinterpret_cast<LPARAM>(pCmdUI));
            return TRUE;
        }
        // A command row with no update row: the command is available.
        if (HasCommandHandler(nID)) {
            pCmdUI->Enable(TRUE);
            return TRUE;
        }
        return FALSE;
    }
    // A handler that returns zero leaves the command reported as not taken, even though it ran.
    if (const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, CN_COMMAND, nID))
        return e->pfn(this, nID, 0, 0) != 0;
    return FALSE;
}
