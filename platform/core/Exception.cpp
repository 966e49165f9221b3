#include "platform/core/Exception.h"

#include "platform/dialog/MessageBox.h"

IMPLEMENT_DYNAMIC(CException, CObject)

int CException::ReportError(UINT nType, UINT)
{
    return AfxMessageBox("An unsupported operation was attempted.", nType);
}
