// Print Preview inside the running application's frame: in the view's place
// with its own toolbar, the same page on every repaint, closed by its Close
// button or by closing the frame, and grey on a printer that prints in grey.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QPrintPreviewWidget>
#include <QToolBar>

#include "platform/Gdi.h"
#include "platform/framework/WndWidget.h"
#include "platform/gdi/GdiObject.h"
#include "platform/print/DialogRunner.h"
#include "platform/print/PreviewPane.h"
#include "platform/print/PrintPeers.h"
#include "platform/seams/PrintDialogRuns.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/PrintScratch.h"

namespace print_test {
namespace {

using platform::print::PreviewPane;

class Preview : public app_test::AppFixture {
protected:
    void SetUp() override
    {
        scratch_ = std::make_unique<PrintScratch>();
        pdf_ = scratch_->Path("page.pdf");
    }
    void TearDown() override
    {
        app_test::AppFixture::TearDown();
        scratch_.reset();
    }

    // Starts the program and opens the preview from its command.
    PreviewPane* OpenPreview(bool greyscale = false)
    {
        PrintScratch::ChoosePdfFile(pdf_, greyscale);
        if (!StartApp() || !Frame())
            return nullptr;
        // A screen paint leaves the window's picture for the page.
        View()->SendMessage(WM_PAINT);
        Frame()->RunCommand(ID_FILE_PRINT_PREVIEW);
        return platform::print::PreviewPaneOf(*Frame());
    }

    QMainWindow* Window() const { return static_cast<QMainWindow*>(platform::WidgetOf(Frame())); }

    bool ViewShows() const
    {
        return Window()->centralWidget() == platform::WidgetOf(View()) && platform::WidgetOf(View())->isVisible() &&
               platform::WidgetOf(Frame()->GetControlBar(AFX_IDW_TOOLBAR))->isVisible();
    }

    std::unique_ptr<PrintScratch> scratch_;
    std::string pdf_;
};

TEST_F(Preview, TakesTheViewsPlaceWithItsOwnToolbar)
{
    PreviewPane* pane = OpenPreview();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(Frame()->IsInPreviewMode());
    EXPECT_EQ(Window()->centralWidget(), pane);
    EXPECT_FALSE(platform::WidgetOf(View())->isVisible());
    EXPECT_FALSE(platform::WidgetOf(Frame()->GetControlBar(AFX_IDW_TOOLBAR))->isVisible());

    QStringList texts;
    for (QAction* action : pane->ToolBar()->actions())
        texts << action->text();
    EXPECT_EQ(texts,
              (QStringList{"&Print...", "&Next Page", "P&rev Page", "&Two Page", "Zoom &In", "Zoom &Out", "&Close"}));
    QAction* close = pane->Action(PreviewPane::Command::Close);
    EXPECT_EQ(close->toolTip(), QStringLiteral("Cancel Preview"));
    EXPECT_EQ(close->statusTip(), QStringLiteral("Close print preview mode"));
    // One page: there is no other page to go to, nor a second to show beside it.
    EXPECT_EQ(pane->Surface()->pageCount(), 1);
    EXPECT_FALSE(pane->Action(PreviewPane::Command::NextPage)->isEnabled());
    EXPECT_FALSE(pane->Action(PreviewPane::Command::PrevPage)->isEnabled());
    EXPECT_FALSE(pane->Action(PreviewPane::Command::PageCount)->isEnabled());
    pane->Action(PreviewPane::Command::PageCount)->trigger();
    EXPECT_EQ(pane->Action(PreviewPane::Command::PageCount)->text(), QStringLiteral("&Two Page"));
    EXPECT_EQ(pane->Surface()->viewMode(), QPrintPreviewWidget::SinglePageView);
}

TEST_F(Preview, ShowsTheSamePageOnEveryRepaint)
{
    PreviewPane* pane = OpenPreview();
    ASSERT_NE(pane, nullptr);
    // Once the page is drawn for the zoom it is shown at.
    QCoreApplication::processEvents();
    ASSERT_DOUBLE_EQ(pane->DrawnScale(), pane->ShownScale());
    const int drawnBefore = pane->PagesDrawn();
    EXPECT_GE(drawnBefore, 1);
    const QImage first = pane->Surface()->grab().toImage();
    const QImage repainted = pane->Surface()->grab().toImage();
    pane->Surface()->updatePreview();
    const QImage redrawn = pane->Surface()->grab().toImage();
    EXPECT_EQ(pane->PagesDrawn(), drawnBefore + 1);
    EXPECT_FALSE(first.isNull());
    EXPECT_TRUE(first == repainted);
    EXPECT_TRUE(first == redrawn);
}

enum class Closing { CloseButton, ClosingTheFrame };

class PreviewClosing : public Preview, public ::testing::WithParamInterface<Closing> {};

TEST_P(PreviewClosing, GivesTheViewItsPlaceBackAndTheFrameStays)
{
    ASSERT_NE(OpenPreview(), nullptr);
    if (GetParam() == Closing::CloseButton)
        platform::print::PreviewPaneOf(*Frame())->Action(PreviewPane::Command::Close)->trigger();
    else
        Frame()->SendMessage(WM_CLOSE);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_FALSE(Frame()->IsInPreviewMode());
    EXPECT_EQ(Frame()->GetPreviewPane(), nullptr);
    EXPECT_TRUE(ViewShows());
    // The program did not end: the frame closes for real the next time.
    Frame()->RunCommand(ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(Frame()->IsInPreviewMode());
}

INSTANTIATE_TEST_SUITE_P(Ways, PreviewClosing, ::testing::Values(Closing::CloseButton, Closing::ClosingTheFrame),
                         [](const auto& info) {
                             return std::string(info.param == Closing::CloseButton ? "CloseButton" : "ClosingTheFrame");
                         });

TEST_F(Preview, PrintButtonClosesThePreviewAndPrintsThroughTheDialog)
{
    int dialogsShown = 0;
    platform::seams::ScopedDialogRunner runner([&](QDialog&) {
        ++dialogsShown;
        return int(QDialog::Accepted);
    });
    PreviewPane* pane = OpenPreview();
    ASSERT_NE(pane, nullptr);
    pane->Action(PreviewPane::Command::Print)->trigger();
    EXPECT_FALSE(Frame()->IsInPreviewMode());
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(PageCount(pdf_), 1);
}

// The page within the preview: the white sheet around the preview's middle.
QRect PageArea(const QImage& image)
{
    const QRgb white = qRgb(255, 255, 255);
    const int midY = image.height() / 2;
    int left = 0, right = image.width() - 1;
    while (left < image.width() && image.pixel(left, midY) != white)
        ++left;
    while (right > left && image.pixel(right, midY) != white)
        --right;
    int top = 0, bottom = image.height() - 1;
    while (top < image.height() && image.pixel(left + 1, top) != white)
        ++top;
    while (bottom > top && image.pixel(left + 1, bottom) != white)
        --bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool AllGrey(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return false;
        }
    return true;
}

class PreviewColours : public Preview, public ::testing::WithParamInterface<bool> {};

TEST_P(PreviewColours, AreGreyOnlyOnAGreyPrinter)
{
    const bool greyscale = GetParam();
    PreviewPane* pane = OpenPreview(greyscale);
    ASSERT_NE(pane, nullptr);
    const QImage preview = pane->Surface()->grab().toImage();
    const QRect page = PageArea(preview);
    ASSERT_GT(page.width(), 100);
    ASSERT_GT(page.height(), 100);
    EXPECT_EQ(AllGrey(preview, page), greyscale);
}

INSTANTIATE_TEST_SUITE_P(Printers, PreviewColours, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "grey" : "colour"); });

}  // namespace
}  // namespace print_test

namespace print_test {
namespace {

// The program may end with the preview still open: the frame and its view go
// as they would without it, and no device context stays behind.
TEST_F(Preview, EndsWithTheFrameWhenTheProgramEndsDuringIt)
{
    const int liveBefore = platform::gdi::LiveObjectCount();
    ASSERT_NE(OpenPreview(), nullptr);
    theApp.DeleteDocTemplates();
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_LE(platform::gdi::LiveObjectCount(), liveBefore);
}

}  // namespace
}  // namespace print_test
