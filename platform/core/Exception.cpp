/*
 * Sends one fixed text with nType to ReportErrorText, ignoring the second argument.
 */
#include "platform/core/Exception.h"

#include "platform/core/ErrorReports.h"

IMPLEMENT_DYNAMIC(CException, CObject)

int CException::ReportError(UINT nType, UINT)
{
    return platform::core::ReportErrorText("An unsupported operation was attempted.", nType);
}
