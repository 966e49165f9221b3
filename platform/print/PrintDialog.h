// The print dialog of a print job, and the printer the job prints on: Qt's
// print dialog over a QPrinter that starts as the chosen or default printer.
#pragma once

#include <memory>

#include "platform/core/String.h"

class QPrinter;
class CWnd;

class CPrintDialog {
public:
    explicit CPrintDialog(CWnd* pParentWnd = nullptr);
    ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // Shows the print dialog for the printer; IDOK when the user prints,
    // IDCANCEL otherwise. The printer keeps what the user chose.
    int DoModal();
    // Makes the printer the one named, or else the one chosen in Print Setup,
    // or else the system's default, without a dialog. FALSE when that printer
    // cannot be had.
    BOOL GetDefaults(LPCTSTR lpszPrinterName = nullptr);
    // The printer's name as the system knows it; the output file for the
    // PDF-file printer.
    CString GetDeviceName() const;

    QPrinter& Printer() { return *m_printer; }

private:
    std::unique_ptr<QPrinter> m_printer;
    CWnd* m_pParentWnd;
};
