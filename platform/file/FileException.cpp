/*
 * Turns the system's error numbers into causes, and causes into sentences for the user.
 * ThrowOsError maps a number and throws through AfxThrowFileException; GetErrorMessage later
 * builds the text from the cause, the name, the system's own words and the fate of an earlier
 * file. The number is kept beside the cause because several numbers share one cause, and some of
 * them need a sentence of their own. The buffer form and ReportError both use that same text.
 */
#include "platform/file/FileException.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/ErrorReports.h"

IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

// "%1" stands for the file's name.
const char* CauseText(int cause)
{
    // Each text must contain %1, since GetErrorMessage replaces it without checking that it was
    // found.
    switch (cause) {
    case CFileException::none: return "No error was reported for %1.";
    case CFileException::fileNotFound: return "The file %1 does not exist.";
    case CFileException::badPath: return "The path %1 is not valid.";
    case CFileException::tooManyOpenFiles: return "%1 could not be opened: too many files are open.";
    case CFileException::accessDenied: return "%1 cannot be accessed: access was refused.";
    case CFileException::invalidFile: return "%1 is not an open file.";
    case CFileException::removeCurrentDir: return "%1 is the current folder and cannot be removed.";
    case CFileException::directoryFull: return "The folder has no room for %1.";
    case CFileException::badSeek: return "The position in %1 could not be changed.";
    case CFileException::hardIO: return "The device reported an error while %1 was accessed.";
    case CFileException::sharingViolation: return "%1 is in use and cannot be accessed.";
    case CFileException::lockViolation: return "A locked part of %1 was accessed.";
    case CFileException::diskFull: return "The disk is full: %1 could not be written.";
    case CFileException::endOfFile: return "The end of %1 was reached unexpectedly.";
    default: return "An unexpected error occurred while %1 was accessed.";
    }
}

// The file layer refuses a target that is not a regular file (a FIFO, a
// socket, a block device) with ENXIO, the system's own answer for such a
// name; the system's words for it, "No such device or address", would only
// mislead.
bool IsNotARegularFile(int cause, LONG lOsError) { return cause == CFileException::accessDenied && lOsError == ENXIO; }

constexpr char kNotARegularFileText[] = "%1 is not a regular file, so it cannot hold a picture.";

// A write beyond the process's file-size limit fails with EFBIG, which the
// system calls "File too large" and the cause table would call a full disk.
constexpr char kBeyondSizeLimitText[] = "%1 could not be written: the file would be larger than this system allows.";

// What became of the file a failed save was to replace.
std::string EarlierFileText(int earlier)
{
    // An empty result makes GetErrorMessage leave this paragraph out.
    switch (earlier) {
    case CFileException::earlierFileKept: return "The old file was kept as it was.";
    case CFileException::earlierFileOverwritten:
        return "The old file could not be kept: part of it was written over before the failure.";
    default: return std::string();
    }
}

}  // namespace

// m_bCreating and m_nEarlierFile are not arguments: CFile sets them on the finished object where
// they apply.
CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName)
{
}

CString CFileException::GetErrorMessage() const
{
    const std::string name = m_strFileName.IsEmpty() ? std::string("an unnamed file") : m_strFileName.Str();
    // Comes before the cause texts, which speak of a file that exists. ENOENT for /tmp/x/a.bmp
    // reads "/tmp/x/a.bmp could not be created: No such file or directory."
    if (m_bCreating && m_lOsError > 0)
        return CString(name + " could not be created: " + std::strerror(m_lOsError) + ".");
    const bool notARegularFile = IsNotARegularFile(m_cause, m_lOsError);
    // Tested by number, because the cause is diskFull for EFBIG and ENOSPC alike.
    const bool beyondSizeLimit = m_lOsError == EFBIG;
    std::string text = notARegularFile   ? kNotARegularFileText
                       : beyondSizeLimit ? kBeyondSizeLimitText
                                         : CauseText(m_cause);
    // Replaced once and not searched again, so a file name that itself contains "%1" comes out
    // unchanged.
    text.replace(text.find("%1"), 2, name);
    // The system's words follow as a second paragraph: EACCES adds "Permission denied." below the
    // sentence for accessDenied. The two special sentences go without them, as they would
    // contradict or blur what was just said.
    if (m_lOsError > 0 && !notARegularFile && !beyondSizeLimit) {
        text += "\n\n";
        text += std::strerror(m_lOsError);
        text += '.';
    }
    const std::string earlier = EarlierFileText(m_nEarlierFile);
    if (!earlier.empty())
        text += "\n\n" + earlier;
    return CString(std::move(text));
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const
{
    // Set to 0 even when the call then returns FALSE for want of a buffer.
    if (pnHelpContext)
        *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0)
        return FALSE;
    const CString text = GetErrorMessage();
    // nMaxError counts the closing zero: a buffer of 10 takes at most 9 bytes of text. The test
    // for 0 above keeps the subtraction from wrapping round.
    const std::size_t length = std::min<std::size_t>(text.Str().size(), nMaxError - 1);
    std::memcpy(lpszError, text.Str().data(), length);
    lpszError[length] = '\0';
    return TRUE;
}

int CFileException::ReportError(UINT nType, UINT) { return platform::core::ReportErrorText(GetErrorMessage(), nType); }

// A number not listed becomes generic; the exception still carries it, so the message can give the
// system's words. GetErrorMessage relies on ENXIO giving accessDenied to recognise a target that
// is not a regular file.
int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENXIO:
    case ETXTBSY: return accessDenied;
    case EBADF: return invalidFile;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    case EBUSY: return sharingViolation;
    case ENOLCK: return lockViolation;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return diskFull;
    default: return generic;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    // Thrown as a pointer, so a handler must catch CFileException* or a pointer to a base class.
    throw new CFileException(cause, lOsError, lpszFileName);
}
