// The framework's file: an operating-system file opened by name. Open
// reports failure by returning FALSE and filling a CFileException record;
// the other calls raise CFileException (thrown as a heap pointer, see
// FileException.h). Creating a file (modeCreate without modeNoTruncate)
// writes a replacement that takes the old file's place only at Close, so a
// failed write leaves an existing file as it was (the error says so); the destructor closes an
// open file, and discards such a replacement when Close was never reached.
#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/file/FileException.h"

namespace platform::file {
class CreatedFile;
}

// What GetStatus reports of a file.
struct CFileStatus {
    unsigned long long m_size = 0;
    BYTE m_attribute = 0;   // 0x01 read-only, 0x10 directory
    CString m_strFullName;  // the path made absolute
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
    static constexpr int hFileNull = -1;

    CFile();
    // Opens the file or raises CFileException.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    int m_hFile = hFileNull;

    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual LONG Seek(LONG lOff, UINT nFrom);
    virtual void Flush();
    virtual void Close();
    // Closes without raising anything; a replacement is discarded.
    virtual void Abort();

    // TRUE when the name is a file or a folder, with what is known of it;
    // FALSE for anything else (a FIFO, a socket, a block device).
    static BOOL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);

    DWORD GetLength() const;
    CString GetFilePath() const { return m_strFileName; }
    CString GetFileName() const;

protected:
    CString m_strFileName;

private:
    [[noreturn]] void ThrowLastError(int error) const;
    // Raises a failure of writing a created file, which tells what became of
    // the file it was to replace.
    [[noreturn]] void ThrowCreatedFileError(int error, int earlierFile) const;
    std::unique_ptr<platform::file::CreatedFile> m_pCreated;  // set while a created file is open
};
