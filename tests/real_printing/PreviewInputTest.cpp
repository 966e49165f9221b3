// Print Preview under real input: Escape leaves it, Zoom In and Zoom Out
// move through whole page, larger and actual size with each button grey
// where it does not apply, and at every zoom the wire sphere is drawn in
// whole lines, not dots. From the keyboard, each button answers to a
// letter of its own and the page takes the arrows and Page Up and Down as
// soon as it shows and after every zoom.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QToolBar>
#include <set>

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
    static QAbstractScrollArea* Page(PreviewPane* pane) { return pane->Surface()->findChild<QAbstractScrollArea*>(); }
    // The page has the keyboard: a key press scrolls it, as far as it can go
    // that way.
    static bool HasKeys(PreviewPane* pane) { return QApplication::focusWidget() == Page(pane); }
};

// The letter marked with '&' in a text, lower case; 0 when there is none.
QChar AccessLetter(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

TEST_F(PreviewInput, EveryButtonHasALetterNoOtherButtonOrMenuHas)
{
    PreviewPane* pane = OpenPreview();
    ASSERT_NE(pane, nullptr);
    std::set<QChar> taken;
    for (QAction* menu : qobject_cast<QMainWindow*>(Window())->menuBar()->actions())
        taken.insert(AccessLetter(menu->text()));
    ASSERT_FALSE(taken.empty());
    for (QAction* action : pane->ToolBar()->actions()) {
        auto* button = qobject_cast<QAbstractButton*>(pane->ToolBar()->widgetForAction(action));
        ASSERT_NE(button, nullptr) << action->text().toStdString();
        const QChar letter = AccessLetter(button->text());
        if (letter.isNull())
            ADD_FAILURE() << button->text().toStdString() << " has no letter";
        else
            EXPECT_TRUE(taken.insert(letter).second) << button->text().toStdString() << " shares its letter";
    }
    // Zoom in and out by their letters, and leave by Close's.
    ASSERT_TRUE(Key(QStringLiteral("alt+i")));
    EXPECT_TRUE(WaitUntil([pane] { return pane->Zoom() == PreviewZoom::Larger; }));
    ASSERT_TRUE(PreviewSettled(pane));
    ASSERT_TRUE(Key(QStringLiteral("alt+o")));
    EXPECT_TRUE(WaitUntil([pane] { return pane->Zoom() == PreviewZoom::WholePage; }));
    ASSERT_TRUE(PreviewSettled(pane));
    ASSERT_TRUE(Key(QStringLiteral("alt+c")));
    EXPECT_TRUE(WaitUntil([this] { return !Frame()->IsInPreviewMode(); }));
    // Back at the picture, the keys are the view's again.
    EXPECT_TRUE(WaitUntil([this] { return QApplication::focusWidget() == platform::WidgetOf(View()); }));
}

struct ScrollStep {
    const char* name;
    Command pressed;  // by a click on its button, or by its letter
    bool byLetter;
    PreviewZoom zoom;
    const char* key;  // what a person presses to read on down the page
};

TEST_F(PreviewInput, PageTakesTheScrollKeysAtOnceAfterEachZoom)
{
    PreviewPane* pane = OpenPreview();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(WaitUntil([pane] { return HasKeys(pane); })) << "the page does not have the keys as it opens";
    QScrollBar* down = Page(pane)->verticalScrollBar();
    const ScrollStep steps[] = {
        {"clicked Zoom In", Command::ZoomIn, false, PreviewZoom::Larger, "Next"},
        {"Zoom Out by its letter", Command::ZoomOut, true, PreviewZoom::WholePage, nullptr},
        {"Zoom In by its letter", Command::ZoomIn, true, PreviewZoom::Larger, "Down"},
        // Zoom In goes grey at actual size: the keys stay with the page.
        {"Zoom In by its letter to actual size", Command::ZoomIn, true, PreviewZoom::ActualSize, "Next"},
        {"clicked Zoom Out", Command::ZoomOut, false, PreviewZoom::Larger, "Down"},
    };
    for (const ScrollStep& step : steps) {
        if (step.byLetter) {
            const QChar letter = AccessLetter(Button(pane, step.pressed)->property("text").toString());
            ASSERT_TRUE(Key(QStringLiteral("alt+") + letter)) << step.name;
        } else {
            ASSERT_TRUE(ClickOn(Button(pane, step.pressed))) << step.name;
        }
        ASSERT_TRUE(WaitUntil([&] { return pane->Zoom() == step.zoom; })) << step.name;
        ASSERT_TRUE(PreviewSettled(pane)) << step.name;
        EXPECT_TRUE(WaitUntil([pane] { return HasKeys(pane); })) << step.name << ": the page has not the keys";
        if (!step.key)
            continue;
        down->setValue(down->minimum());
        ASSERT_LT(down->minimum(), down->maximum()) << step.name << ": the page does not scroll at this zoom";
        ASSERT_TRUE(Key(QString::fromUtf8(step.key))) << step.name;
        EXPECT_TRUE(WaitUntil([down] { return down->value() > down->minimum(); }))
            << step.name << ": " << step.key << " did not scroll the page";
    }
}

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
