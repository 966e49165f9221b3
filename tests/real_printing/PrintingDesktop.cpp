/*
 * Drives the program's Print Setup, Print to File and Print Preview through real keys and clicks,
 * and measures what was printed or drawn. The dialog helpers set up a ModalAnswer first and then
 * trigger the dialog, because the triggering input returns only after the dialog has closed. Print
 * Setup can hold a Print to File dialog, so one answer may run inside another. Assertions inside
 * an answer leave just that answer, so the helpers check the outcome again afterwards. The two
 * measuring functions at the end need no window: one works from a PDF's image placements, the
 * other from a grabbed preview image.
 */
#include "tests/real_printing/PrintingDesktop.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <queue>
#include <vector>

#include "platform/core/CommandIds.h"
#include "platform/dialog/NameOnlyIconProvider.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/PrintPeers.h"
#include "platform/print/PrintSetupDialog.h"
#include "platform/print/PrinterChoice.h"
#include "tests/real_printing/DialogInput.h"
#include "tests/real_printing/PrivateCups.h"
#include "tests/support/InputSync.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/RealInput.h"
#include "tests/support/Unavailable.h"
#include "view/QuelmarView.h"

namespace real_printing {

using namespace real_input;

namespace {

// Width of the large picture in printer pixels, so its width on paper gives the resolution: 4
// inches means 600 dpi, 8 inches means 300.
constexpr int kLargePicturePrinterPixels = 2400;
// This many line pixels joined together or more make a stroke, not a dot.
constexpr int kStrokePixels = 12;

}  // namespace

void PrintingDesktop::SetUp()
{
    if (!CupsSkipReason().isEmpty())
        SKIP_OR_FAIL_IN_CI("no private CUPS server here: " + CupsSkipReason().toStdString());
    ASSERT_TRUE(StartApp());
    // The window is painted, so the page has a picture.
    auto* view = dynamic_cast<CQuelmarView*>(View());
    ASSERT_NE(view, nullptr);
    // OpenPreview and the printing tests rely on this wait: the bits stay null until the view has
    // made its picture.
    ASSERT_TRUE(WaitUntil([view] { return view->m_dib.m_pBits != nullptr; })) << "the view never painted";
}

// May be called from inside another dialog's answer. The name goes in without an extension, and
// callers expect a file of that name plus ".pdf". A failed assertion returns from here alone, so
// callers wrap the call in ASSERT_NO_FATAL_FAILURE.
void AnswerPdfFileDialog(const QString& name, const std::function<bool()>& open)
{
    // Capturing by reference works because the answer runs during open(), while the arguments and
    // this frame are still alive.
    ModalAnswer answer([&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        // The framework's Save dialog, which tells types by name alone.
        EXPECT_NE(dynamic_cast<const platform::dialog::NameOnlyIconProvider*>(files->iconProvider()), nullptr);
        Screenshot(ScreenshotPath(QStringLiteral("print-to-file-") + name));
        // Ctrl+A selects the name already offered, so that typing replaces it instead of adding to
        // it.
        ASSERT_TRUE(Key(QStringLiteral("ctrl+a")) && Type(name) && Key(QStringLiteral("Return")));
        WaitUntil([&dialog] { return !dialog.isVisible(); });
    });
    ASSERT_TRUE(open());
    ASSERT_TRUE(WaitUntil([&answer] { return answer.Answered(); }));
    EXPECT_EQ(answer.Title().toStdString(), "Print to File");
}

QWidget* PrintingDesktop::Window() const { return platform::WidgetOf(Frame()); }

void PrintingDesktop::ChooseInPrintSetup(const SetupChoice& choice, const QString& shot)
{
    ModalAnswer answer([&](QDialog& dialog) {
        auto* setup = dynamic_cast<platform::print::PrintSetupDialog*>(&dialog);
        ASSERT_NE(setup, nullptr);
        QComboBox* printers = setup->PrinterBox();
        // Both printers are on offer: the queue first, the PDF-file printer last.
        ASSERT_GE(printers->count(), 2);
        // The PDF-file printer is found by position, the queue by its data. With two entries the
        // PDF-file printer is index 1; a missing queue gives -1, which the next assertion stops.
        const int index = choice.printer == Printer::PdfFile ? printers->count() - 1
                                                             : printers->findData(QString::fromUtf8(kQueue));
        ASSERT_GE(index, 0);
        ASSERT_TRUE(ChooseInList(printers, index));
        if (choice.printer == Printer::PdfFile) {
            // The label's key goes to the file's field.
            ASSERT_TRUE(Key(QStringLiteral("alt+f")));
            ASSERT_TRUE(WaitUntil([setup] { return setup->FileEdit()->hasFocus(); }))
                << "Alt+F did not reach the file field";
            ASSERT_TRUE(Key(QStringLiteral("ctrl+a")) && Type(choice.file));
            // Typing reaches the field through the event loop, so the text is awaited before the
            // browse dialog or OK can use it.
            ASSERT_TRUE(WaitUntil([&] { return setup->FileEdit()->text() == choice.file; }));
            if (!choice.browsedName.isEmpty()) {
                ASSERT_NO_FATAL_FAILURE(AnswerPdfFileDialog(choice.browsedName, [] { return Key("alt+b"); }));
                // The browsed file lands in the folder of the typed one: "chosen.pdf" typed and
                // "browsed" named gives "browsed.pdf" beside it.
                const QString browsed = QFileInfo(choice.file).dir().filePath(choice.browsedName + ".pdf");
                ASSERT_TRUE(WaitUntil([&] { return setup->FileEdit()->text() == browsed; }))
                    << setup->FileEdit()->text().toStdString();
            }
        }
        if (choice.letterLandscape) {
            QComboBox* papers = setup->PaperBox();
            ASSERT_TRUE(ChooseInList(papers, papers->findData(static_cast<int>(QPageSize::Letter))));
            ASSERT_TRUE(ClickOn(setup->LandscapeButton()));
            ASSERT_TRUE(WaitUntil([setup] { return setup->LandscapeButton()->isChecked(); }));
        }
        Screenshot(ScreenshotPath(shot));
        auto* buttons = setup->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        ASSERT_TRUE(ClickOn(buttons->button(QDialogButtonBox::Ok)));
        WaitUntil([&dialog] { return !dialog.isVisible(); });
    });
    ASSERT_TRUE(ChooseMenuItem(Window(), QStringLiteral("&File"), ID_FILE_PRINT_SETUP));
    ASSERT_TRUE(WaitUntil([&answer] { return answer.Answered(); }));
    ASSERT_EQ(answer.Title().toStdString(), "Print Setup");
    // A failed assertion in the answer ends the answer but not this function, so the failure is
    // picked up here. An earlier failure in the same test stops it too.
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(platform::print::ChosenPrinter().kind, choice.printer == Printer::PdfFile
                                                         ? platform::print::PrinterChoice::Kind::PdfFile
                                                         : platform::print::PrinterChoice::Kind::SystemPrinter);
    // Later shortcuts such as Ctrl+P go to the active window, so the main window has to be active
    // again before the caller sends keys.
    Window()->activateWindow();
    WaitUntil([this] { return Window()->isActiveWindow(); });
}

// Returns null when the menu, the preview or its first drawing fails, so callers test the pane
// before using it.
platform::print::PreviewPane* PrintingDesktop::OpenPreview()
{
    if (!ChooseMenuItem(Window(), QStringLiteral("&File"), ID_FILE_PRINT_PREVIEW)) {
        ADD_FAILURE() << "File > Print Preview could not be clicked";
        return nullptr;
    }
    if (!WaitUntil([this] { return Frame()->IsInPreviewMode() && Frame()->GetPreviewPane(); })) {
        ADD_FAILURE() << "the preview did not open";
        return nullptr;
    }
    platform::print::PreviewPane* pane = platform::print::PreviewPaneOf(*Frame());
    return PreviewSettled(pane) ? pane : nullptr;
}

bool PrintingDesktop::PreviewSettled(platform::print::PreviewPane* pane)
{
    // After a zoom the count of pages drawn is already above zero, so comparing the scales is what
    // waits for the redraw at the new zoom.
    const bool drawn = WaitUntil([pane] {
        return pane->isVisible() && pane->PagesDrawn() > 0 && pane->DrawnScale() == pane->ShownScale();
    });
    if (!drawn) {
        ADD_FAILURE() << "the preview shows no page drawn for its zoom: visible " << pane->isVisible() << ", drawn "
                      << pane->PagesDrawn() << " times, for " << pane->DrawnScale() << " where " << pane->ShownScale()
                      << " is shown";
    }
    return drawn && Synced();
}

// Empty when the PDF has no usable image. Otherwise the image laid out widest on paper decides the
// result, since the smallest value wins.
std::optional<double> LargePictureDpi(const QString& pdf)
{
    const std::vector<print_test::ImagePlacement> placements = print_test::ImagePlacements(pdf.toStdString());
    std::optional<double> dpi;
    for (const print_test::ImagePlacement& placement : placements) {
        // A zero width would divide by zero below, and a zero density would win the minimum with a
        // meaningless 0 dpi.
        if (placement.width <= 0 || placement.pixelsPerInch <= 0)
            continue;
        // The large picture puts the fewest pixels in an inch.
        const double laidOut = double(placement.pixelsPerInch) * kLargePicturePrinterPixels / placement.width;
        dpi = dpi ? std::min(*dpi, laidOut) : laidOut;
    }
    return dpi;
}

// Groups touching line pixels by flood fill and returns the share lying in groups of at least
// kStrokePixels. A group of 90 and ten lone dots give 90 / 100 = 0.9. With no line pixels the
// result is 0, so a blank preview fails a minimum share.
double ShareInStrokes(const QImage& preview)
{
    // Line pixels: blue above red and green, as the sphere's wire is, and
    // not the captions' full blue.
    auto isLine = [](QRgb pixel) {
        return qBlue(pixel) > std::max(qRed(pixel), qGreen(pixel)) + 25 && qBlue(pixel) < 235;
    };
    const int width = preview.width(), height = preview.height();
    std::vector<char> seen(static_cast<std::size_t>(width * height), 0);
    long long lines = 0, inStrokes = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (seen[static_cast<std::size_t>(y * width + x)] || !isLine(preview.pixel(x, y)))
                continue;
            // The pixels joined to this one, sideways or corner to corner.
            long long size = 0;
            std::queue<QPoint> pending;
            pending.push({x, y});
            // Pixels are marked when queued, not when taken out, so a pixel with several line
            // neighbours is counted once.
            seen[static_cast<std::size_t>(y * width + x)] = 1;
            while (!pending.empty()) {
                const QPoint p = pending.front();
                pending.pop();
                ++size;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        // The bounds check must come before the index is formed: x = -1 would
                        // otherwise land on the end of the row above.
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                            continue;
                        char& mark = seen[static_cast<std::size_t>(ny * width + nx)];
                        if (!mark && isLine(preview.pixel(nx, ny))) {
                            mark = 1;
                            pending.push({nx, ny});
                        }
                    }
            }
            lines += size;
            inStrokes += size >= kStrokePixels ? size : 0;
        }
    return lines ? double(inStrokes) / double(lines) : 0.0;
}

}  // namespace real_printing
