// File > Save and File > Save As: the last screen picture to a .bmp file.
#include <cstring>

#include "QuelmarView.h"
#include "platform/dialog/MessageBox.h"
#include "platform/framework/FileDialog.h"

void CQuelmarView::OnFileSave()
{
    CFileDialog dlg(FALSE, NULL, NULL, OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT, NULL, NULL);

    // One filter, in the system's NUL-separated form, and a spare byte.
    static const char szFilterText[24] = "DIB File(*.bmp)\0*.bmp\0\0";
    char szFilter[24];
    std::memcpy(szFilter, szFilterText, sizeof(szFilter));
    dlg.m_ofn.lpstrFilter = szFilter;
    dlg.m_ofn.lpstrTitle = "Save DIB File";

    if (dlg.DoModal() != IDOK)
        return;

    CString strExt = dlg.GetFileExt();
    CString strFileName = dlg.GetFileTitle() + ".";
    strFileName += strExt.IsEmpty() ? CString("bmp") : strExt;

    // The dialog asked about the name it returned; a name that only now
    // gained its extension may be an existing file nobody was asked about.
    CFileStatus status;
    if (strExt.IsEmpty() && CFile::GetStatus(strFileName, status)) {
        CString strPrompt = strFileName + " exists already.\nDo you want to replace it?";
        // As the dialog's own replace question, No unless the user says Yes.
        if (AfxMessageBox(strPrompt, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
            return;
    }

    CFile file;
    CFileException fe;
    if (!file.Open(strFileName, CFile::modeCreate | CFile::modeWrite, &fe)) {
        fe.ReportError();
        return;
    }
    m_dib.WriteBitmapFile(&file);
    file.Close();
}

void CQuelmarView::OnFileSaveAs() { OnFileSave(); }
