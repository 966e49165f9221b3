// The framework's file dialog: Open or Save, on Qt's own (non-native) file
// dialog, with the framework's overwrite and create prompts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/CommandIds.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/dialog/OpenFileName.h"

class CWnd;

class CFileDialog : public CObject {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter is in the framework's form: "Name|*.ext|Other|*.a;*.b||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    OPENFILENAME m_ofn;

    // IDOK when a file was chosen (and, unless OFN_NOCHANGEDIR, the current
    // directory is then the chosen file's folder), IDCANCEL otherwise.
    virtual int DoModal();

    CString GetPathName() const;   // the full path
    CString GetFileName() const;   // name and extension
    CString GetFileTitle() const;  // name without folder and extension
    CString GetFileExt() const;    // extension without its dot; empty when none

protected:
    BOOL m_bOpenFileDialog;

private:
    std::string m_strFilter;  // the NUL-separated form of the constructor's filter
    std::vector<char> m_fileBuffer;
    CWnd* m_pParentWnd;
};

namespace platform::dialog {

// The pairs of a NUL-separated filter.
std::vector<std::pair<std::string, std::string>> ParseFilter(LPCTSTR filter);

}  // namespace platform::dialog
