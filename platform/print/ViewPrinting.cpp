// The view's print commands: the print job on the printer the dialog, Print
// Setup, the command line or the system chose.
#include "platform/print/ViewPrinting.h"

#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <string>

#include "platform/core/CommandIds.h"
#include "platform/dialog/MessageBox.h"
#include "platform/dialog/Unattended.h"
#include "platform/framework/App.h"
#include "platform/framework/Document.h"
#include "platform/framework/View.h"
#include "platform/print/PageDc.h"
#include "platform/print/PainterDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrintPeers.h"
#include "platform/print/PrintServer.h"
#include "platform/print/PrintServerFirst.h"
#include "platform/print/PrinterChoice.h"

namespace {

// Print and print-without-dialog share the handler; the command that reached
// the view, directly or through its frame, tells which one runs.
bool IsDirectPrint(const CWnd& view)
{
    for (const CWnd* window = &view; window; window = window->GetParent()) {
        if (const UINT command = window->GetCurrentCommandID())
            return command == ID_FILE_PRINT_DIRECT;
    }
    return false;
}

// A print without a dialog runs with no window to show a message in (the
// command line's), so its failures go to the error stream and the exit status.
void ReportFailure(const CPrintInfo& info, const std::string& message)
{
    CWinApp* app = AfxGetApp();
    if (info.m_bDirect) {
        std::fprintf(stderr, "quelmar: %s\n", message.c_str());
        if (app)
            app->m_nExitCode = 1;
        return;
    }
    AfxMessageBox(message.c_str());
}

CString CommandLinePrinter()
{
    CWinApp* app = AfxGetApp();
    return app ? app->m_strCommandLinePrinter : CString();
}

// Why the printer in force cannot be had while the print server does not
// answer: the queue Print Setup chose, or the server's default.
std::string SilentServerMessage()
{
    const platform::print::PrinterChoice& choice = platform::print::ChosenPrinter();
    if (choice.kind == platform::print::PrinterChoice::Kind::SystemPrinter)
        return platform::print::NoSuchPrinterMessage(choice.printerName);
    return platform::print::NoDefaultPrinterMessage();
}

}  // namespace

std::unique_ptr<platform::ViewPrintingPeer> platform::print::MakeViewPrintingPeer(CView& view)
{
    return std::make_unique<ViewPrinting>(view);
}

BOOL platform::print::ViewPrinting::PreparePrinting(CPrintInfo& info)
{
    CPrintDialog& dialog = *info.m_pPD;
    if (info.m_bPreview || info.m_bDirect) {
        const CString named = info.m_bDirect ? CommandLinePrinter() : CString();
        if (dialog.GetDefaults(named))
            return TRUE;
        if (!named.IsEmpty()) {
            ReportFailure(info, platform::print::NoSuchPrinterMessage(named.Str()));
            return FALSE;
        }
        // The print dialog could offer none of the server's queues either:
        // the user is told why there is no printer instead.
        if (platform::print::PrintServerIsSilent()) {
            ReportFailure(info, SilentServerMessage());
            return FALSE;
        }
        // Nothing chosen and no default queue: the preview lays the page out
        // for the printer Print Setup and the print dialog show.
        if (info.m_bPreview && platform::print::ConfigurePrinter(dialog.Printer(), platform::print::PrinterInForce()))
            return TRUE;
        // With nobody to pick a printer the print cannot go on.
        if (platform::dialog::NoOneCanAnswer()) {
            ReportFailure(info, platform::print::NoDefaultPrinterMessage());
            return FALSE;
        }
        // No printer is available without asking: the user picks one.
        return dialog.DoModal() == IDOK ? TRUE : FALSE;
    }
    // The dialog offers what it can without the server: the user hears why.
    if (platform::print::PrintServerIsSilent())
        AfxMessageBox(platform::print::QueuesLeftOutMessage().c_str(), MB_ICONEXCLAMATION);
    // The dialog opens on the chosen or default printer, else on the one
    // Print Setup shows.
    if (!dialog.GetDefaults())
        platform::print::ConfigurePrinter(dialog.Printer(), platform::print::PrinterInForce());
    return dialog.DoModal() == IDOK ? TRUE : FALSE;
}

void platform::print::ViewPrinting::Print()
{
    const bool direct = IsDirectPrint(view_);
    // The printer and the print dialog ask the print server for its queues.
    // A print without a dialog has no window to keep answering: its printer
    // waits for the server's answer itself, a few seconds at most.
    if (!direct && !platform::print::PrintServerAnsweredFor(view_, ID_FILE_PRINT))
        return;
    CPrintInfo printInfo;
    printInfo.m_bDirect = direct ? TRUE : FALSE;
    if (!view_.OnPreparePrinting(&printInfo)) {
        if (printInfo.m_bDirect && AfxGetApp() && AfxGetApp()->m_nExitCode == 0)
            AfxGetApp()->m_nExitCode = 1;
        return;
    }

    QPrinter& printer = printInfo.m_pPD->Printer();
    if (CDocument* document = view_.GetDocument())
        printer.setDocName(QString::fromStdString(document->GetTitle().Str()));
    const std::string device = printInfo.m_pPD->GetDeviceName().Str();

    QPainter painter;
    if (!painter.begin(&printer)) {
        ReportFailure(printInfo, "the printer \"" + device + "\" could not start the page");
        return;
    }
    {
        platform::print::PageDc page(std::make_unique<platform::print::PainterDc>(
            HDC__::Kind::Printer, painter, platform::print::PainterDc::Colours::AsGiven));
        printInfo.m_rectDraw = {0, 0, printer.width(), printer.height()};
        view_.OnBeginPrinting(&page.Dc(), &printInfo);
        platform::print::PrintPages(view_, page.Dc(), printInfo, [&printer] { return printer.newPage(); });
        view_.OnEndPrinting(&page.Dc(), &printInfo);
    }
    // Ending the painter finishes the file or hands the job to the queue, so
    // the job is complete when the command returns.
    if (!painter.end())
        ReportFailure(printInfo, "the page could not be finished on \"" + device + "\"");
}
