// How the framework's exceptions show themselves to the user: in a message
// box. The exceptions are declared below the dialogs (a file's error is the
// file layer's), so the one member of theirs that needs a dialog lives here.
#include "platform/core/Exception.h"
#include "platform/dialog/MessageBox.h"
#include "platform/file/FileException.h"

int CException::ReportError(UINT nType, UINT)
{
    return AfxMessageBox("An unsupported operation was attempted.", nType);
}

int CFileException::ReportError(UINT nType, UINT) { return AfxMessageBox(GetErrorMessage(), nType); }
