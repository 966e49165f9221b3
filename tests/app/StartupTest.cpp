// Start-up: the order of InitInstance, the frame that the template makes from
// resource set 128, and a clean end when a step of the frame's creation fails.
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "platform/framework/WndWidget.h"
#include "platform/resource/ResourceTypes.h"
#include "platform/resource/StringTable.h"
#include "platform/seams/CallTrace.h"
#include "platform/window/WindowHandle.h"
#include "tests/support/AppFixture.h"

namespace app_test {
namespace {

using Startup = AppFixture;

TEST_F(Startup, RunsInOrder)
{
    // Made before StartApp, so the first call of the start is recorded too.
    platform::seams::ScopedCallTrace tracing;
    ASSERT_TRUE(StartApp());
    const std::vector<std::string> trace = tracing.Take();
    const std::vector<std::string> expectedStart = {
        "AfxEnableControlContainer", "Enable3dControls", "SetRegistryKey Local AppWizard-Generated Applications",
        "LoadStdProfileSettings 4",  "AddDocTemplate",   "ParseCommandLine",
        "ProcessShellCommand",
    };
    // Seven expected calls plus the final two make nine. Stopping here when there are fewer keeps
    // the iterators and the index below inside the trace.
    ASSERT_GE(trace.size(), expectedStart.size() + 2);
    // Only the first seven entries are compared. Whatever is recorded between them and the last
    // two is left open.
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 7), expectedStart);
    // Step 7: shown, then painted at once; nothing after.
    EXPECT_EQ(trace[trace.size() - 2], "ShowWindow 5");
    // Being the last entry, it also shows that nothing traced follows the first paint.
    EXPECT_EQ(trace.back(), "UpdateWindow");
}

TEST_F(Startup, TheTemplateBindsResourceSet128)
{
    ASSERT_TRUE(StartApp());
    // The template is asked for its resource id, and the checks below then look at what was made
    // from it: the frame, view and document classes, the title, the icon and the menus.
    CDocTemplate* docTemplate = theApp.GetFirstDocTemplate();
    ASSERT_NE(docTemplate, nullptr);
    EXPECT_EQ(docTemplate->GetResourceID(), 128u);
    CMainFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CMainFrame)));
    ASSERT_NE(View(), nullptr);
    // Compared by the class name in the runtime information, so the exact class is required and a
    // derived one would fail.
    EXPECT_STREQ(View()->GetRuntimeClass()->m_lpszClassName, "CQuelmarView");
    EXPECT_STREQ(View()->GetDocument()->GetRuntimeClass()->m_lpszClassName, "CQuelmarDoc");
    EXPECT_EQ(frame->GetWindowText().Str(), "Untitled - Quelmar");

    // The cast gives null if the frame's widget is of another kind, so it is checked before use.
    auto* window = qobject_cast<QMainWindow*>(platform::WidgetOf(frame));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->windowIcon().isNull());
    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "&Help"}));
}

TEST_F(Startup, TheStatusBarHasFourPanesInOrderAndTheToolbarSitsAtTheTop)
{
    ASSERT_TRUE(StartApp());
    auto* statusBar = dynamic_cast<CStatusBar*>(Frame()->GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(statusBar, nullptr);
    ASSERT_EQ(statusBar->GetCount(), 4);
    // The separator comes first and is the pane that shows messages, here "Ready". The three key
    // indicators follow it.
    const UINT expected[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(statusBar->GetItemID(i), expected[i]) << i;
    EXPECT_EQ(statusBar->GetPaneText(0).Str(), "Ready");
    // Valid indexes run from 0 to 3, so 4 and -1 are the nearest ones outside and both must be
    // refused.
    EXPECT_FALSE(statusBar->SetPaneText(4, "past the last pane"));
    EXPECT_FALSE(statusBar->SetPaneText(-1, "before the first"));
    auto* toolbar = dynamic_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->GetCount(), 10);
    // Made along the top, its own style kept and tool tips, fly-by prompts
    // and dynamic size added; docked there.
    EXPECT_EQ(toolbar->GetBarStyle() & (CBRS_ALIGN_ANY | 0x34u), CBRS_ALIGN_TOP | 0x34u);
    // The style bits above only say what was asked for. Here Qt is asked where the toolbar really
    // sits.
    auto* window = qobject_cast<QMainWindow*>(platform::WidgetOf(Frame()));
    auto* bar = qobject_cast<QToolBar*>(platform::WidgetOf(toolbar));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(window->toolBarArea(bar), Qt::TopToolBarArea);
}

// Each round takes one resource away, so the start fails at a different step of building the
// frame. Every round must end the same way: StartApp reports failure, and neither a main window
// nor any listed window is left.
TEST_F(Startup, EndsCleanlyWhenTheFrameCannotBeMade)
{
    using namespace platform::res;
    struct Case {
        const char* missing;
        std::uint16_t type;
        std::uint16_t id;
    };
    // Strings are stored in blocks of sixteen, so one string can't be removed alone. The id of the
    // block is worked out from the string's id; string 16, for example, lies in block 2.
    const Case cases[] = {
        {"toolbar 128", kTypeToolbar, 128},
        {"bitmap 128", kTypeBitmap, 128},
        {"the indicator strings", kTypeString, StringBlockName(ID_INDICATOR_CAPS)},
        {"menu 128", kTypeMenu, 128},
        {"accelerators 128", kTypeAccelerator, 128},
    };
    for (const Case& c : cases) {
        // Lives for one round, so the full set is back before the next resource is taken away.
        test_support::ScopedResources broken(test_support::EmbeddedResourcesWithout(c.type, c.id));
        // Without this check a replacement that never took effect would be mistaken for a fault in
        // the start.
        ASSERT_TRUE(broken.Installed()) << c.missing;
        EXPECT_FALSE(StartApp()) << c.missing;
        EXPECT_EQ(theApp.m_pMainWnd, nullptr) << c.missing;
        EXPECT_TRUE(platform::ChildWindows(nullptr).empty()) << c.missing;
        // Called after a failed start as well, so that the next round begins from an ended
        // program.
        EndApp();
    }
}

}  // namespace
}  // namespace app_test
