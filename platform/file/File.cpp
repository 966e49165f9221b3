/*
 * Reads and writes files through a descriptor, with two ways of opening one. A truncating create
 * with write access goes through a CreatedFile, which keeps the new contents apart from an
 * existing regular file until Close commits them; other opens work on the file directly. m_hFile
 * belongs to m_pCreated when that is set and to the CFile otherwise, so Close and Abort look at
 * m_pCreated to decide how to let it go. Open reports a failure through its return value and
 * pError, while reads, writes and Close throw.
 */
#include "platform/file/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/file/OpenWithoutBlocking.h"
#include "platform/file/SafeReplacement.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

constexpr UINT kAccessMask = 0x0003;

// Opens an existing file for reading or writing, never waiting on a FIFO;
// only regular files and character devices are files here.
int OpenExisting(const char* path, int flags, platform::file::UniqueFd& fd)
{
    struct stat info {};
    return platform::file::OpenWithoutBlocking(path, flags, platform::file::FileKinds::FilesAndDevices, fd, info);
}

// The name made absolute against the current directory, as the file's
// errors report it: a bare name would not say where the file was.
CString FullPath(const char* name)
{
    // With an error_code, absolute does not throw when the current directory cannot be found, and
    // the name is then reported as given. A null or empty name stays empty.
    std::error_code error;
    const std::filesystem::path path = name && *name ? std::filesystem::absolute(name, error) : std::filesystem::path();
    // Normalised as text, without following links: "x/../a.bmp" opened in /tmp is reported as
    // "/tmp/a.bmp".
    return CString(error ? std::string(name) : path.lexically_normal().string());
}

int EarlierFileOf(const platform::file::CreatedFile& created)
{
    using Earlier = platform::file::CreatedFile::Earlier;
    switch (created.EarlierFile()) {
    case Earlier::Kept: return CFileException::earlierFileKept;
    case Earlier::PartlyOverwritten: return CFileException::earlierFileOverwritten;
    case Earlier::None: break;
    }
    return CFileException::noEarlierFile;
}

}  // namespace

CFile::CFile() = default;

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    // A failed Open leaves m_hFile unset, so nothing leaks although the destructor does not run
    // when a constructor throws.
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw new CFileException(error);
}

// Ending without Close drops a pending replacement instead of committing it, so an exception
// halfway through a save leaves the old file in place.
CFile::~CFile()
{
    if (m_hFile != hFileNull)
        Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // An object that is still open is aborted, not closed: its uncommitted contents are lost.
    if (m_hFile != hFileNull)
        Abort();
    m_strFileName = FullPath(lpszFileName);

    const UINT access = nOpenFlags & kAccessMask;
    const int accessFlags = access == modeWrite ? O_WRONLY : access == modeReadWrite ? O_RDWR : O_RDONLY;
    const bool creating = (nOpenFlags & modeCreate) != 0;
    const std::string path = lpszFileName ? lpszFileName : "";

    int error = 0;
    // With modeNoTruncate the existing bytes must stay in reach, and a read-only create writes
    // nothing, so both take the plain open with O_CREAT.
    if (creating && !(nOpenFlags & modeNoTruncate) && access != modeRead) {
        auto created = std::make_unique<platform::file::CreatedFile>();
        error = platform::file::CreatedFile::Open(path, access == modeReadWrite, *created);
        if (!error) {
            // The descriptor is only lent: the CreatedFile still needs it for Commit and closes it
            // itself.
            m_hFile = created->Fd();
            m_pCreated = std::move(created);
        }
    } else {
        platform::file::UniqueFd fd;
        error = OpenExisting(path.c_str(), accessFlags | (creating ? O_CREAT : 0), fd);
        if (!error)
            m_hFile = fd.Release();
    }

    if (error) {
        if (pError) {
            // A name that was not there could not be made: its folder is
            // missing or cannot take it, whatever the error says of "no file".
            struct stat existing {};
            // lstat does not follow links, so a dangling link counts as a name already there.
            // Where the folder is missing lstat fails as well, and ENOENT becomes badPath.
            const bool madeNew = creating && ::lstat(path.c_str(), &existing) != 0;
            pError->m_cause = madeNew && error == ENOENT ? CFileException::badPath
                                                         : CFileException::OsErrorToException(error);
            pError->m_lOsError = error;
            pError->m_strFileName = m_strFileName;
            pError->m_bCreating = madeNew;
        }
        return FALSE;
    }
    return TRUE;
}

// Repeats short reads until nCount bytes are in or the file ends, so a smaller result means the
// end was reached. Asked for 100 bytes of a 60-byte file, it gets 60, then 0, and returns 60.
UINT CFile::Read(void* lpBuf, UINT nCount)
{
    auto* out = static_cast<char*>(lpBuf);
    UINT done = 0;
    while (done < nCount) {
        const ssize_t got = ::read(m_hFile, out + done, nCount - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowLastError(errno);
        if (got == 0)
            break;
        done += static_cast<UINT>(got);
    }
    return done;
}

// Returns only when all nCount bytes are written; a partial write is continued from where it
// stopped.
void CFile::Write(const void* lpBuf, UINT nCount)
{
    const auto* in = static_cast<const char*>(lpBuf);
    UINT done = 0;
    while (done < nCount) {
        const ssize_t put = ::write(m_hFile, in + done, nCount - done);
        if (put < 0 && errno == EINTR)
            continue;
        // A write that takes nothing and gives no error would repeat for ever, so it counts as a
        // full disk.
        const int error = put < 0 ? errno : put == 0 ? ENOSPC : 0;
        if (error && m_pCreated)
            ThrowCreatedFileError(error, EarlierFileOf(*m_pCreated));
        if (error)
            ThrowLastError(error);
        done += static_cast<UINT>(put);
    }
}

// The result is counted from the start of the file whatever nFrom says; a value other than current
// or end seeks from the start.
LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    const int whence = nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : SEEK_SET;
    const off_t position = ::lseek(m_hFile, lOff, whence);
    if (position < 0)
        ThrowLastError(errno);
    return static_cast<LONG>(position);
}

// EINVAL means that the descriptor cannot be synced, as with some devices, and is no failure. For
// a pending replacement this syncs the new contents only; the target changes at Close.
void CFile::Flush()
{
    if (m_hFile != hFileNull && ::fsync(m_hFile) != 0 && errno != EINVAL)
        ThrowLastError(errno);
}

void CFile::Close()
{
    if (m_hFile == hFileNull)
        return;
    int error = 0;
    int earlierFile = CFileException::noEarlierFile;
    if (m_pCreated) {
        error = m_pCreated->Commit();
        // Asked after Commit, which may have begun to write over the old file, and before the
        // reset that destroys the answer.
        earlierFile = EarlierFileOf(*m_pCreated);
        m_pCreated.reset();
    } else {
        error = ::close(m_hFile) == 0 ? 0 : errno;
    }
    // Cleared before the throw, so that the destructor does not abort a file whose descriptor is
    // already gone.
    m_hFile = hFileNull;
    if (error)
        ThrowCreatedFileError(error, earlierFile);
}

// Throws nothing, which lets the destructor call it. Bytes written through a plain descriptor stay
// in the file; only a CreatedFile has contents to discard.
void CFile::Abort()
{
    if (m_hFile == hFileNull)
        return;
    if (m_pCreated) {
        m_pCreated->Discard();
        m_pCreated.reset();
    } else {
        ::close(m_hFile);
    }
    m_hFile = hFileNull;
}

// For a pending replacement this is the length of the new contents so far, not that of the old
// file.
DWORD CFile::GetLength() const
{
    struct stat st {};
    if (::fstat(m_hFile, &st) != 0)
        ThrowLastError(errno);
    return static_cast<DWORD>(st.st_size);
}

BOOL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    struct stat st {};
    if (!lpszFileName || ::stat(lpszFileName, &st) != 0)
        return FALSE;
    // Files (regular ones and character devices, which are written
    // directly) and folders; a FIFO, a socket or a block device is none of
    // them, and no CFile opens one.
    if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode) && !S_ISDIR(st.st_mode))
        return FALSE;
    rStatus.m_size = static_cast<unsigned long long>(st.st_size);
    // 0x10 marks a folder and 0x01 a name the process may not write, so a read-only folder gets
    // 0x11.
    rStatus.m_attribute = static_cast<BYTE>((S_ISDIR(st.st_mode) ? 0x10 : 0) |
                                            (::access(lpszFileName, W_OK) != 0 ? 0x01 : 0));
    std::error_code error;
    rStatus.m_strFullName = CString(std::filesystem::absolute(lpszFileName, error).string());
    return TRUE;
}

CString CFile::GetFileName() const { return CString(std::filesystem::path(m_strFileName.Str()).filename().string()); }

void CFile::ThrowLastError(int error) const { CFileException::ThrowOsError(error, m_strFileName); }

void CFile::ThrowCreatedFileError(int error, int earlierFile) const
{
    auto* exception = new CFileException(CFileException::OsErrorToException(error), error, m_strFileName);
    exception->m_nEarlierFile = earlierFile;
    throw exception;
}
