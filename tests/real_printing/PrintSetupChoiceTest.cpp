// The printer chosen in Print Setup is the one Print and Print Preview use,
// with the private CUPS queue and the PDF-file printer both on offer: the
// print dialog opens on it, the job lands there (the PDF file at the path
// typed, or the queue's output) at that printer's resolution, and the
// preview lays the page out for it.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "platform/core/CommandIds.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrinterChoice.h"
#include "tests/real_printing/DialogInput.h"
#include "tests/real_printing/PrintingDesktop.h"
#include "tests/real_printing/PrivateCups.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/RealInput.h"

namespace real_printing {
namespace {

using namespace real_input;

// How the print starts: a key, the toolbar's button, the File menu, or the
// print without a dialog that the command line sends (57608).
enum class Opening { CtrlP, ToolbarButton, FileMenu, WithoutDialog };
// How the print is accepted: the Print button clicked, Return, or Return
// with the focus moved by Tab onto the Properties button (Return still prints).
enum class Accepting { PrintButton, ReturnKey, ReturnOnProperties };

struct PrintCase {
    const char* name;
    Printer printer;  // chosen in Print Setup
    Opening opening;
    Accepting accepting;
    bool letterLandscape;
    int dpi;
    const char* pageSize;  // as pdfinfo says it; nullptr: the queue's own
    // Where set, the file is browsed for and named so: in Print Setup, or
    // in the print dialog, whose button beside its file field moves the job
    // to the PDF-file printer.
    const char* browsedInSetup = nullptr;
    const char* browsedInDialog = nullptr;
};

const PrintCase kPrintCases[] = {
    {"pdf_file_ctrl_p_print_button", Printer::PdfFile, Opening::CtrlP, Accepting::PrintButton, false, 600,
     "595 x 842 pts (A4)"},
    {"pdf_file_letter_landscape_toolbar_return", Printer::PdfFile, Opening::ToolbarButton, Accepting::ReturnKey, true,
     600, "792 x 612 pts (letter)"},
    {"queue_ctrl_p_print_button", Printer::Queue, Opening::CtrlP, Accepting::PrintButton, false, 300, nullptr},
    {"queue_file_menu_return", Printer::Queue, Opening::FileMenu, Accepting::ReturnKey, false, 300, nullptr},
    {"queue_return_on_properties", Printer::Queue, Opening::CtrlP, Accepting::ReturnOnProperties, false, 300, nullptr},
    {"pdf_file_without_dialog", Printer::PdfFile, Opening::WithoutDialog, Accepting::ReturnKey, true, 600,
     "792 x 612 pts (letter)"},
    {"queue_without_dialog", Printer::Queue, Opening::WithoutDialog, Accepting::ReturnKey, false, 300, nullptr},
    {"pdf_file_browsed_in_setup", Printer::PdfFile, Opening::CtrlP, Accepting::PrintButton, false, 600,
     "595 x 842 pts (A4)", "browsed"},
    {"pdf_file_browsed_in_print_dialog", Printer::PdfFile, Opening::CtrlP, Accepting::PrintButton, false, 600,
     "595 x 842 pts (A4)", nullptr, "browsed"},
    {"queue_then_file_browsed_in_print_dialog", Printer::Queue, Opening::CtrlP, Accepting::PrintButton, false, 600,
     nullptr, nullptr, "browsed"},
};

// Sets HOME, where the PDF-file printer's default file is, for a scope.
class ScopedHome {
public:
    explicit ScopedHome(const QString& home) : before_(qgetenv("HOME")) { qputenv("HOME", home.toLocal8Bit()); }
    ~ScopedHome() { qputenv("HOME", before_); }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    QByteArray before_;
};

class PrintOnTheChoice : public PrintingDesktop, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintOnTheChoice, TheDialogOpensOnItAndTheJobLandsThere)
{
    const PrintCase& c = GetParam();
    QTemporaryDir dir;
    // A queue's print dialog offers the default file, in the home folder.
    const ScopedHome home(dir.path());
    const QString typed = dir.filePath(QStringLiteral("chosen.pdf"));
    const char* browsed = c.browsedInSetup ? c.browsedInSetup : c.browsedInDialog;
    const QString pdf = browsed ? dir.filePath(QString::fromUtf8(browsed) + ".pdf") : typed;
    const Printer lands = c.browsedInDialog ? Printer::PdfFile : c.printer;
    ASSERT_NO_FATAL_FAILURE(ChooseInPrintSetup({c.printer, typed, c.letterLandscape,
                                                QString::fromUtf8(c.browsedInSetup ? c.browsedInSetup : "")},
                                               QStringLiteral("%1-setup").arg(c.name)));
    const QStringList queuedBefore = PrintedFiles();

    ModalAnswer answer([&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        ASSERT_NE(print, nullptr);
        // The dialog shows the chosen printer, and for the PDF-file printer
        // its file; a queue's file entry offers the PDF-file printer's default.
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* browse = print->findChild<QToolButton*>(QStringLiteral("fileBrowser"));
        ASSERT_NE(printers, nullptr);
        ASSERT_NE(file, nullptr);
        ASSERT_NE(browse, nullptr);
        if (c.printer == Printer::PdfFile) {
            EXPECT_EQ(printers->currentText().toStdString(), platform::print::kPdfPrinterName);
            EXPECT_EQ(file->text().toStdString(), (c.browsedInSetup ? pdf : typed).toStdString());
        } else {
            EXPECT_EQ(printers->currentText().toStdString(), kQueue);
            EXPECT_EQ(file->text().toStdString(), platform::print::DefaultPdfFile());
            EXPECT_EQ(file->text(), dir.filePath(QStringLiteral("Quelmar.pdf")));
        }
        Screenshot(ScreenshotPath(QStringLiteral("%1-print-dialog").arg(c.name)));
        if (c.browsedInDialog) {
            ASSERT_NO_FATAL_FAILURE(AnswerPdfFileDialog(QString::fromUtf8(c.browsedInDialog),
                                                        [browse] { return ClickOn(browse); }));
            EXPECT_TRUE(WaitUntil([&] { return file->text() == pdf; })) << file->text().toStdString();
            EXPECT_EQ(printers->currentText().toStdString(), platform::print::kPdfPrinterName);
            ASSERT_TRUE(WaitUntil([&dialog] { return dialog.isActiveWindow(); }));
        }
        if (c.accepting == Accepting::ReturnOnProperties) {
            constexpr int kMostTabs = 40;
            const auto onProperties = [] {
                QWidget* focus = QApplication::focusWidget();
                return focus && focus->objectName() == QLatin1String("properties");
            };
            for (int tab = 0; tab < kMostTabs && !onProperties(); ++tab) {
                QWidget* before = QApplication::focusWidget();
                ASSERT_TRUE(Key(QStringLiteral("Tab")));
                WaitUntil([before] { return QApplication::focusWidget() != before; }, 1000);
            }
            ASSERT_TRUE(onProperties()) << "Tab never reached Properties";
        }
        if (c.accepting != Accepting::PrintButton) {
            Key(QStringLiteral("Return"));
        } else {
            auto* buttons = print->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            ClickOn(buttons->button(QDialogButtonBox::Ok));
        }
        WaitUntil([&dialog] { return !dialog.isVisible(); });
    });
    switch (c.opening) {
    case Opening::CtrlP: ASSERT_TRUE(Key(QStringLiteral("ctrl+p"))); break;
    case Opening::ToolbarButton: ASSERT_TRUE(ClickToolbarButton(Window(), ID_FILE_PRINT)); break;
    case Opening::FileMenu: ASSERT_TRUE(ChooseMenuItem(Window(), QStringLiteral("&File"), ID_FILE_PRINT)); break;
    case Opening::WithoutDialog: View()->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0); break;
    }
    if (c.opening == Opening::WithoutDialog) {
        EXPECT_FALSE(answer.Answered()) << "a dialog showed";
    } else {
        ASSERT_TRUE(WaitUntil([&answer] { return answer.Answered(); }));
        EXPECT_EQ(answer.Title().toStdString(), "Print");
    }

    QString printed;
    if (lands == Printer::PdfFile) {
        ASSERT_TRUE(WaitUntil([&pdf] { return QFileInfo::exists(pdf); }, 20000)) << "no " << pdf.toStdString();
        printed = pdf;
        EXPECT_EQ(PrintedFiles(), queuedBefore) << "the queue printed too";
        if (pdf != typed) {
            EXPECT_FALSE(QFileInfo::exists(typed)) << "the file typed first was written too";
        }
    } else {
        const std::optional<QString> queued = NextPrintedFile(queuedBefore);
        ASSERT_TRUE(queued) << "the queue printed nothing";
        printed = *queued;
        EXPECT_FALSE(QFileInfo::exists(pdf)) << "a file was written too";
    }
    EXPECT_EQ(print_test::PageCount(printed.toStdString()), 1);
    if (c.pageSize) {
        EXPECT_EQ(print_test::PageSizeLine(printed.toStdString()), c.pageSize);
    }
    const std::optional<double> dpi = LargePictureDpi(printed);
    ASSERT_TRUE(dpi) << "no picture on the page";
    EXPECT_NEAR(*dpi, c.dpi, c.dpi * 0.02);
}

INSTANTIATE_TEST_SUITE_P(Choices, PrintOnTheChoice, ::testing::ValuesIn(kPrintCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PreviewCase {
    const char* name;
    Printer printer;
    int dpi;
    // Where the page's ink ends, as a share of the page's width: the large
    // picture is 2400 printer pixels wide, half an A4 page at 600 dpi and
    // nearly all of it at 300.
    double inkEndsBefore;
    double inkEndsAfter;
};

const PreviewCase kPreviewCases[] = {
    {"pdf_file", Printer::PdfFile, 600, 0.5, 0.2},
    {"queue", Printer::Queue, 300, 1.0, 0.5},
};

// The right edge of what is drawn on the sheet, as a share of its width.
double InkEnd(const QImage& shown)
{
    const QRgb white = qRgb(255, 255, 255);
    const int middle = shown.height() / 2;
    int left = 0, right = shown.width() - 1;
    while (left < shown.width() && shown.pixel(left, middle) != white)
        ++left;
    while (right > left && shown.pixel(right, middle) != white)
        --right;
    int top = 0, bottom = shown.height() - 1;
    while (top < shown.height() && shown.pixel(left + 1, top) != white)
        ++top;
    while (bottom > top && shown.pixel(left + 1, bottom) != white)
        --bottom;
    int inkRight = left;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const QRgb pixel = shown.pixel(x, y);
            if (std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 200)
                inkRight = std::max(inkRight, x);
        }
    return right > left ? double(inkRight - left) / double(right - left) : 0.0;
}

class PreviewOnTheChoice : public PrintingDesktop, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewOnTheChoice, LaysThePageOutForIt)
{
    const PreviewCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(ChooseInPrintSetup({c.printer, dir.filePath(QStringLiteral("preview.pdf")), false, {}},
                                               QStringLiteral("preview-%1-setup").arg(c.name)));
    platform::print::PreviewPane* pane = OpenPreview();
    ASSERT_NE(pane, nullptr);
    Screenshot(ScreenshotPath(QStringLiteral("preview-%1").arg(c.name)));
    EXPECT_EQ(pane->PrintInfo().m_pPD->Printer().resolution(), c.dpi);
    const double inkEnd = InkEnd(pane->Surface()->grab().toImage());
    EXPECT_LT(inkEnd, c.inkEndsBefore);
    EXPECT_GT(inkEnd, c.inkEndsAfter);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("preview.pdf")))) << "the preview printed";
}

INSTANTIATE_TEST_SUITE_P(Choices, PreviewOnTheChoice, ::testing::ValuesIn(kPreviewCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace real_printing
