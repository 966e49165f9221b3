// Saving a document: the question before it is closed or replaced, the Save
// dialog for a document without a file, and the write through Serialize.
#include <string>

#include "platform/dialog/MessageBox.h"
#include "platform/file/File.h"
#include "platform/framework/Document.h"
#include "platform/framework/FileDialog.h"

namespace {

// The document string names no file type: every file is offered.
constexpr char kAllFiles[] = "All Files (*.*)|*.*||";

}  // namespace

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    const std::string name = m_strTitle.IsEmpty() ? std::string("Untitled") : m_strTitle.Str();
    const std::string prompt = "Save changes to " + name + "?";
    switch (AfxMessageBox(prompt.c_str(), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return DoFileSave();
    case IDNO: return TRUE;
    default: return FALSE;  // Cancel, or the box closed without an answer
    }
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.Str().c_str()); }

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    std::string path = lpszPathName ? lpszPathName : "";
    if (path.empty()) {
        CFileDialog dialog(FALSE, nullptr, m_strTitle.Str().c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kAllFiles);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        path = dialog.GetPathName().Str();
    }
    if (!OnSaveDocument(path.c_str()))
        return FALSE;
    if (bReplace)
        SetPathName(path.c_str());
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CFileException error;
    CFile file;
    if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeWrite, &error)) {
        error.ReportError();
        return FALSE;
    }
    try {
        CArchive archive(&file, CArchive::store);
        Serialize(archive);
        file.Close();
    } catch (CException* e) {
        file.Abort();
        e->ReportError();
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}
