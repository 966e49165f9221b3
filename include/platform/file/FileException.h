// The framework's file error. Like every framework exception it travels as a
// heap pointer: `throw new CFileException(...)` (AfxThrowFileException does
// this), and the handler that catches a CException* reports it if it wishes
// and then calls Delete on it.
#pragma once

#include "platform/core/Exception.h"
#include "platform/core/String.h"
#include "platform/core/Styles.h"

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = CFileException::none, LONG lOsError = -1, LPCTSTR lpszArchiveName = nullptr);

    int m_cause;
    LONG m_lOsError;  // the system's errno, -1 when there is none
    CString m_strFileName;
    // Set when the failure was making a file that was not there: the text
    // then says that it could not be created, and the system's reason.
    BOOL m_bCreating = FALSE;
    // What a failed save did to the file it was to replace, which the text
    // then tells: nothing was there, it was kept, or part of it was written over.
    enum EarlierFile { noEarlierFile, earlierFileKept, earlierFileOverwritten };
    int m_nEarlierFile = noEarlierFile;

    // The text that names the file and the system's reason.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) const;
    CString GetErrorMessage() const;
    // Shows that text in a message box; returns the box's answer.
    int ReportError(UINT nType = MB_ICONEXCLAMATION, UINT nMessageID = 0) override;

    // The cause that best describes a system error.
    static int OsErrorToException(LONG lOsError);
    [[noreturn]] static void ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);
