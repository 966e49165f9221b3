// Per-test state for printing: a scratch folder for output files, a Print
// Setup choice of the test's own (nothing chosen when it begins), and the
// application's exit status as it was.
#pragma once

#include <gtest/gtest.h>

#include "platform/framework/App.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/ScopedPrinterChoice.h"
#include "tests/support/Scratch.h"

namespace print_test {

class PrintScratch {
public:
    PrintScratch() = default;
    ~PrintScratch()
    {
        if (CWinApp* app = AfxGetApp()) {
            app->m_nExitCode = 0;
            app->m_strCommandLinePrinter = CString();
        }
    }

    std::string Path(const char* name) const { return folder_ / name; }

    // Print Setup chose the PDF-file printer writing to `path`.
    static void ChoosePdfFile(const std::string& path, bool greyscale = false)
    {
        platform::print::PrinterChoice choice;
        choice.kind = platform::print::PrinterChoice::Kind::PdfFile;
        choice.outputFile = path;
        choice.paper = QPageSize::A4;
        choice.greyscale = greyscale;
        platform::print::ChosenPrinter() = choice;
    }

private:
    quelmar_test::ScratchFolder folder_;
    platform::print::ScopedPrinterChoice choice_;
};

}  // namespace print_test
