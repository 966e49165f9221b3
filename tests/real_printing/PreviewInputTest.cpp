// Print Preview under real input: Escape leaves it, Zoom In and Zoom Out
// move through whole page, larger and actual size with each button grey
// where it does not apply, and at every zoom the wire sphere is drawn in
// whole lines, not dots.
#include <QAction>
#include <QPrintPreviewWidget>
#include <QToolBar>

#include "platform/print/PreviewPane.h"
#include "tests/real_printing/DialogInput.h"
#include "tests/real_printing/PrintingDesktop.h"
#include "tests/support/RealInput.h"

namespace real_printing {
namespace {

using namespace real_input;
using platform::print::PreviewPane;
using platform::print::PreviewZoom;
using Command = PreviewPane::Command;

// The least share of the sphere's line pixels that must hang together in
// strokes: sampled pixel by pixel it falls apart into dots far below this.
constexpr double kWholeLines = 0.95;

class PreviewInput : public PrintingDesktop {
protected:
    QWidget* Button(PreviewPane* pane, Command command) const
    {
        return pane->ToolBar()->widgetForAction(pane->Action(command));
    }
};

TEST_F(PreviewInput, EscapeLeavesIt)
{
    PreviewPane* pane = OpenPreview();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(Key(QStringLiteral("Escape")));
    EXPECT_TRUE(WaitUntil([this] { return !Frame()->IsInPreviewMode(); }));
    EXPECT_TRUE(WaitUntil([this] { return platform::WidgetOf(View())->isVisible(); }));
    // The program goes on: the frame is there and the preview opens again.
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NE(OpenPreview(), nullptr);
    ASSERT_TRUE(Key(QStringLiteral("Escape")));
    EXPECT_TRUE(WaitUntil([this] { return !Frame()->IsInPreviewMode(); }));
}

struct ZoomStep {
    const char* name;
    Command pressed;
    PreviewZoom zoom;
    bool zoomIn;
    bool zoomOut;
};

TEST_F(PreviewInput, ZoomsInTheFrameworksStepsWithButtonsGreyWhereTheyDoNotApply)
{
    PreviewPane* pane = OpenPreview();
    ASSERT_NE(pane, nullptr);
    Screenshot(ScreenshotPath(QStringLiteral("zoom-0-whole-page")));
    EXPECT_EQ(pane->Zoom(), PreviewZoom::WholePage);
    EXPECT_TRUE(pane->Action(Command::ZoomIn)->isEnabled());
    EXPECT_FALSE(pane->Action(Command::ZoomOut)->isEnabled());
    // One page: no other page, none to put beside it.
    EXPECT_FALSE(pane->Action(Command::NextPage)->isEnabled());
    EXPECT_FALSE(pane->Action(Command::PrevPage)->isEnabled());
    EXPECT_FALSE(pane->Action(Command::PageCount)->isEnabled());
    EXPECT_TRUE(pane->Action(Command::Print)->isEnabled());
    EXPECT_TRUE(pane->Action(Command::Close)->isEnabled());
    const double whole = ShareInStrokes(pane->Surface()->grab().toImage());
    EXPECT_GT(whole, kWholeLines) << "whole page";

    const ZoomStep steps[] = {
        {"zoom-1-larger", Command::ZoomIn, PreviewZoom::Larger, true, true},
        {"zoom-2-actual-size", Command::ZoomIn, PreviewZoom::ActualSize, false, true},
        {"zoom-3-larger", Command::ZoomOut, PreviewZoom::Larger, true, true},
        {"zoom-4-whole-page", Command::ZoomOut, PreviewZoom::WholePage, true, false},
    };
    double factor = pane->Surface()->zoomFactor();
    for (const ZoomStep& step : steps) {
        ASSERT_TRUE(ClickOn(Button(pane, step.pressed))) << step.name;
        ASSERT_TRUE(WaitUntil([&] { return pane->Zoom() == step.zoom; })) << step.name;
        ASSERT_TRUE(PreviewSettled(pane)) << step.name;
        Screenshot(ScreenshotPath(QString::fromUtf8(step.name)));
        const double now = pane->Surface()->zoomFactor();
        // Each step is a real step, not a tenth.
        EXPECT_GT(std::abs(now / factor - 1.0), 0.15) << step.name;
        factor = now;
        EXPECT_EQ(pane->Action(Command::ZoomIn)->isEnabled(), step.zoomIn) << step.name;
        EXPECT_EQ(pane->Action(Command::ZoomOut)->isEnabled(), step.zoomOut) << step.name;
        EXPECT_EQ(Button(pane, Command::ZoomIn)->isEnabled(), step.zoomIn) << step.name;
        EXPECT_GT(ShareInStrokes(pane->Surface()->grab().toImage()), kWholeLines) << step.name;
        if (step.zoom == PreviewZoom::ActualSize) {
            EXPECT_NEAR(now, 1.0, 1e-3);
            // The grey button does nothing when clicked.
            // The click has been handled when Click returns.
            ASSERT_TRUE(Click(CentreOf(Button(pane, Command::ZoomIn))));
            EXPECT_EQ(pane->Zoom(), PreviewZoom::ActualSize);
        }
    }
    // Back at the whole page, the grey Zoom Out does nothing either.
    ASSERT_TRUE(Click(CentreOf(Button(pane, Command::ZoomOut))));
    EXPECT_EQ(pane->Zoom(), PreviewZoom::WholePage);
    EXPECT_EQ(pane->Surface()->zoomMode(), QPrintPreviewWidget::FitInView);
}

}  // namespace
}  // namespace real_printing
