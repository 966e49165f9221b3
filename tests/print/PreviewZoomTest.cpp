// The preview's zoom and buttons: whole page, larger, actual size, one step
// at a time, each button enabled only where it applies; pages side by side
// only with the whole page in view; and the page drawn again for each zoom,
// so that a wire picture shrunk onto the screen keeps every line.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QPrintPreviewWidget>

#include "platform/print/PreviewPane.h"
#include "platform/print/PrintInfo.h"
#include "tests/support/PageView.h"
#include "tests/support/PrintScratch.h"

namespace print_test {
namespace {

using platform::print::PreviewPane;
using platform::print::PreviewZoom;
using Command = PreviewPane::Command;

constexpr COLORREF kLine = RGB(48, 40, 90);
constexpr int kLineSpacing = 16;

// A view whose picture is thin dark vertical lines on white, as a wire
// sphere's are, and whose job has `pages` pages.
class LinesView : public PageView {
public:
    explicit LinesView(UINT pages) : pages_(pages)
    {
        constexpr int kWidth = 1000, kHeight = 750;
        m_dib.Create(kWidth, kHeight);
        auto* pixels = static_cast<std::uint32_t*>(m_dib.m_pBits);
        for (int row = 0; row < kHeight; ++row)
            for (int x = 0; x < kWidth; ++x)
                pixels[row * kWidth + x] = x % kLineSpacing == kLineSpacing / 2
                                               ? (GetRValue(kLine) << 16 | GetGValue(kLine) << 8 | GetBValue(kLine))
                                               : 0xFFFFFFu;
    }
    static int Lines() { return (1000 + kLineSpacing / 2) / kLineSpacing; }

    std::unique_ptr<CPrintInfo> PreparedJob() const
    {
        auto info = std::make_unique<CPrintInfo>();
        info->m_bPreview = TRUE;
        info->SetMaxPage(pages_);
        EXPECT_TRUE(info->m_pPD->GetDefaults());
        return info;
    }

private:
    UINT pages_;
};

bool Dark(QRgb pixel) { return qRed(pixel) < 110 && qGreen(pixel) < 110 && qBlue(pixel) < 140; }

// The most dark runs along any one row of the sheet: the lines of the
// picture that the screen shows apart from each other.
int MostLinesInARow(const QImage& image)
{
    const QRgb white = qRgb(255, 255, 255);
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        int runs = 0;
        bool inRun = false;
        bool onSheet = false;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Only within the sheet, not across its shadow.
            onSheet = onSheet || pixel == white;
            if (!onSheet)
                continue;
            const bool dark = Dark(pixel);
            runs += dark && !inRun ? 1 : 0;
            inRun = dark;
        }
        most = std::max(most, runs);
    }
    return most;
}

class PreviewZoomSteps : public ::testing::Test {
protected:
    void Open(UINT pages)
    {
        PrintScratch::ChoosePdfFile(scratch_.Path("zoom.pdf"));
        view_ = std::make_unique<LinesView>(pages);
        pane_ = std::make_unique<PreviewPane>(*view_, view_->PreparedJob());
        pane_->resize(700, 900);
        pane_->show();
        Settle();
    }
    // Lets the surface fit the page and the page be drawn for that zoom.
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void Press(Command command)
    {
        pane_->Action(command)->trigger();
        Settle();
    }
    bool Enabled(Command command) const { return pane_->Action(command)->isEnabled(); }

    PrintScratch scratch_;
    std::unique_ptr<LinesView> view_;
    std::unique_ptr<PreviewPane> pane_;
};

struct Step {
    const char* name;
    Command pressed;
    PreviewZoom zoom;
    bool zoomIn;
    bool zoomOut;
};

TEST_F(PreviewZoomSteps, GoWholePageLargerActualSizeAndBackOneStepAtATime)
{
    Open(1);
    QPrintPreviewWidget* surface = pane_->Surface();
    EXPECT_EQ(pane_->Zoom(), PreviewZoom::WholePage);
    EXPECT_EQ(surface->zoomMode(), QPrintPreviewWidget::FitInView);
    const double wholePage = surface->zoomFactor();
    ASSERT_LT(wholePage, 1.0);
    EXPECT_TRUE(Enabled(Command::ZoomIn));
    EXPECT_FALSE(Enabled(Command::ZoomOut));

    const double larger = (wholePage + 1.0) / 2;
    const Step steps[] = {
        {"in_to_larger", Command::ZoomIn, PreviewZoom::Larger, true, true},
        {"in_to_actual_size", Command::ZoomIn, PreviewZoom::ActualSize, false, true},
        {"in_again_stays", Command::ZoomIn, PreviewZoom::ActualSize, false, true},
        {"out_to_larger", Command::ZoomOut, PreviewZoom::Larger, true, true},
        {"out_to_whole_page", Command::ZoomOut, PreviewZoom::WholePage, true, false},
        {"out_again_stays", Command::ZoomOut, PreviewZoom::WholePage, true, false},
    };
    for (const Step& step : steps) {
        Press(step.pressed);
        EXPECT_EQ(pane_->Zoom(), step.zoom) << step.name;
        const double factor = step.zoom == PreviewZoom::WholePage ? wholePage
                              : step.zoom == PreviewZoom::Larger  ? larger
                                                                  : 1.0;
        EXPECT_NEAR(surface->zoomFactor(), factor, 1e-3) << step.name;
        EXPECT_EQ(Enabled(Command::ZoomIn), step.zoomIn) << step.name;
        EXPECT_EQ(Enabled(Command::ZoomOut), step.zoomOut) << step.name;
        // The page was drawn again for the zoom it is shown at.
        EXPECT_DOUBLE_EQ(pane_->DrawnScale(), pane_->ShownScale()) << step.name;
    }
    EXPECT_EQ(surface->zoomMode(), QPrintPreviewWidget::FitInView);
}

TEST_F(PreviewZoomSteps, ShowTwoPagesOnlyWithTheWholePageInView)
{
    Open(2);
    QPrintPreviewWidget* surface = pane_->Surface();
    ASSERT_EQ(surface->pageCount(), 2);
    EXPECT_TRUE(Enabled(Command::NextPage));
    EXPECT_TRUE(Enabled(Command::PageCount));
    Press(Command::PageCount);
    EXPECT_EQ(pane_->Action(Command::PageCount)->text(), QStringLiteral("One Pa&ge"));
    EXPECT_EQ(surface->viewMode(), QPrintPreviewWidget::FacingPagesView);

    Press(Command::ZoomIn);
    EXPECT_EQ(surface->viewMode(), QPrintPreviewWidget::SinglePageView);
    EXPECT_FALSE(Enabled(Command::PageCount));
    Press(Command::ZoomOut);
    EXPECT_EQ(surface->viewMode(), QPrintPreviewWidget::FacingPagesView);
    EXPECT_TRUE(Enabled(Command::PageCount));
    Press(Command::PageCount);
    EXPECT_EQ(surface->viewMode(), QPrintPreviewWidget::SinglePageView);
    EXPECT_EQ(pane_->Action(Command::PageCount)->text(), QStringLiteral("&Two Page"));
}

TEST_F(PreviewZoomSteps, KeepEveryLineOfAPictureShrunkOntoTheScreen)
{
    Open(1);
    const QImage shown = pane_->Surface()->grab().toImage();
    EXPECT_EQ(MostLinesInARow(shown), LinesView::Lines());
}

}  // namespace
}  // namespace print_test
