// The application's recent-file list: adding an opened or saved file, and
// the File menu's entries that open one again.
#include "platform/framework/App.h"
#include "platform/framework/CmdTarget.h"
#include "platform/framework/RecentFileList.h"

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (!m_recentFiles || !lpszPathName)
        return;
    m_recentFiles->Add(lpszPathName);
    SaveStdProfileSettings();
}

std::vector<std::string> CWinApp::GetRecentFiles() const
{
    return m_recentFiles ? m_recentFiles->Entries() : std::vector<std::string>();
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    const std::size_t index = nID - ID_FILE_MRU_FILE1;
    if (!m_recentFiles || index >= m_recentFiles->Entries().size())
        return FALSE;
    const std::string path = m_recentFiles->Entries()[index];
    // A file that cannot be opened any more leaves the list.
    if (OpenDocumentFile(path.c_str()) == nullptr) {
        m_recentFiles->Remove(index);
        SaveStdProfileSettings();
    }
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    const std::size_t index = pCmdUI->m_nID - ID_FILE_MRU_FILE1;
    pCmdUI->Enable(m_recentFiles && index < m_recentFiles->Entries().size());
}
