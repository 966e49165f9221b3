// Commands travel view, document, frame, application: the first map with a
// row for the id handles it. A command nobody handles is disabled in menus
// and on the toolbar, and its key does nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "platform/Framework.h"
#include "platform/framework/WndWidget.h"
#include "tests/support/ResourceEditing.h"

namespace {

// A small application, document, view and frame are joined by a CSingleDocTemplate, and their
// handlers only raise counters in g_calls, so a test can tell which class received a command.
// Commands enter through RunCommand on the frame or through a triggered key action, while the menu
// test reads the enabled states that the same route produces. The fixture clears the counters and
// opens a new document before each test, which creates the frame, and closes that frame
// afterwards.
constexpr UINT kViewCommand = 0x8001;
constexpr UINT kDocumentCommand = 0x8002;
constexpr UINT kFrameCommand = 0x8003;
constexpr UINT kAppCommand = 0x8004;
constexpr UINT kEverywhereCommand = 0x8005;  // every class has a row: the view's wins

// Plain int members let a test name the counter it expects by a pointer to member.
// disabledByUpdate counts runs of the Cut handler and has to stay 0.
struct Calls {
    int view = 0;
    int document = 0;
    int frame = 0;
    int app = 0;
    int newFile = 0;
    int disabledByUpdate = 0;
};
// Global because the template creates the document, view and frame itself, so the tests have no
// objects of their own to ask.
Calls g_calls;

class RouteApp : public CWinApp {
public:
    RouteApp() : CWinApp("RouteTest") {}
    void OnApp() { ++g_calls.app; }
    void OnEverywhere() { ++g_calls.app; }
    void OnNew() { ++g_calls.newFile; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(RouteApp, CWinApp)
    ON_COMMAND(kAppCommand, OnApp)
    ON_COMMAND(kEverywhereCommand, OnEverywhere)
    ON_COMMAND(ID_FILE_NEW, OnNew)
END_MESSAGE_MAP()
RouteApp theRouteApp;

// The template makes this class, the view and the frame from their runtime classes, which is why
// all three carry the DYNCREATE macros.
class RouteDoc : public CDocument {
    DECLARE_DYNCREATE(RouteDoc)
public:
    void OnDocument() { ++g_calls.document; }
    void OnEverywhere() { ++g_calls.document; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteDoc, CDocument)
BEGIN_MESSAGE_MAP(RouteDoc, CDocument)
    ON_COMMAND(kDocumentCommand, OnDocument)
    ON_COMMAND(kEverywhereCommand, OnEverywhere)
END_MESSAGE_MAP()

class RouteView : public CView {
    DECLARE_DYNCREATE(RouteView)
public:
    // Nothing is painted, since the tests look only at routing.
    void OnDraw(CDC*) override {}
    void OnView() { ++g_calls.view; }
    void OnEverywhere() { ++g_calls.view; }
    // Cut has a handler here, but its update handler keeps it disabled.
    void OnCut() { ++g_calls.disabledByUpdate; }
    void OnUpdateCut(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteView, CView)
BEGIN_MESSAGE_MAP(RouteView, CView)
    ON_COMMAND(kViewCommand, OnView)
    ON_COMMAND(kEverywhereCommand, OnEverywhere)
    ON_COMMAND(ID_EDIT_CUT, OnCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateCut)
END_MESSAGE_MAP()

class RouteFrame : public CFrameWnd {
    DECLARE_DYNCREATE(RouteFrame)
public:
    void OnFrame() { ++g_calls.frame; }
    void OnEverywhere() { ++g_calls.frame; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RouteFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(RouteFrame, CFrameWnd)
    ON_COMMAND(kFrameCommand, OnFrame)
    ON_COMMAND(kEverywhereCommand, OnEverywhere)
END_MESSAGE_MAP()

class Routing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The template below is built on resource 128, so setup stops here if the resources are
        // not in place.
        ASSERT_TRUE(resources_.Installed());
        g_calls = {};
        docTemplate_ = new CSingleDocTemplate(128, RUNTIME_CLASS(RouteDoc), RUNTIME_CLASS(RouteFrame),
                                              RUNTIME_CLASS(RouteView));
        theRouteApp.AddDocTemplate(docTemplate_);
        // A null path asks for a new, untitled document, and FALSE keeps its window hidden. The
        // main window read on the next lines exists only after this call.
        ASSERT_NE(docTemplate_->OpenDocumentFile(nullptr, FALSE), nullptr);
        frame_ = dynamic_cast<CFrameWnd*>(theRouteApp.m_pMainWnd);
        ASSERT_NE(frame_, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when there may be no window. SendMessage
        // returns only once the close is handled, so the pointer can be checked straight away and
        // the next test starts without a window.
        if (theRouteApp.m_pMainWnd)
            theRouteApp.m_pMainWnd->SendMessage(WM_CLOSE);
        EXPECT_EQ(theRouteApp.m_pMainWnd, nullptr);
    }

    // Actions on the frame's widget carry their command id as data. Only one that also has a
    // shortcut counts as a key; null means that the id has none.
    QAction* AcceleratorFor(UINT id) const
    {
        for (QAction* action : platform::WidgetOf(frame_)->actions()) {
            if (action->data().toUInt() == id && !action->shortcut().isEmpty())
                return action;
        }
        return nullptr;
    }

    // As a member this outlives TearDown, so the resources are still there while the window
    // closes.
    test_support::ScopedResources resources_;
    CSingleDocTemplate* docTemplate_ = nullptr;
    CFrameWnd* frame_ = nullptr;
};

TEST_F(Routing, EachCommandReachesExactlyItsHandler)
{
    struct Case {
        UINT id;
        int Calls::*counter;
    };
    const Case cases[] = {
        {kViewCommand, &Calls::view}, {kDocumentCommand, &Calls::document}, {kFrameCommand, &Calls::frame},
        {kAppCommand, &Calls::app},   {kEverywhereCommand, &Calls::view},
    };
    for (const Case& c : cases) {
        // Cleared for each row so that the sum below belongs to one command. For
        // kEverywhereCommand four classes have a row, yet view must be 1 and the sum 1, which
        // shows that routing stops at the first handler.
        g_calls = {};
        EXPECT_TRUE(frame_->RunCommand(c.id)) << c.id;
        EXPECT_EQ(g_calls.*c.counter, 1) << c.id;
        EXPECT_EQ(g_calls.view + g_calls.document + g_calls.frame + g_calls.app, 1) << c.id;
    }
}

TEST_F(Routing, UnhandledCommandsAreDisabledAndDoNothing)
{
    // None of the four maps above has a row for these ids, and the last one is not used anywhere
    // else in the test.
    for (UINT id : {static_cast<UINT>(ID_EDIT_COPY), static_cast<UINT>(ID_EDIT_PASTE), 0x8FFFu}) {
        EXPECT_FALSE(frame_->QueryCommandState(id).enabled) << id;
        EXPECT_FALSE(frame_->RunCommand(id)) << id;
    }
    // The counterpart: a command handled only at the end of the route still counts as enabled.
    EXPECT_TRUE(frame_->QueryCommandState(kAppCommand).enabled);
}

TEST_F(Routing, KeysRunOnlyEnabledCommands)
{
    QAction* ctrlN = AcceleratorFor(ID_FILE_NEW);
    QAction* ctrlX = AcceleratorFor(ID_EDIT_CUT);
    ASSERT_NE(ctrlN, nullptr);
    ASSERT_NE(ctrlX, nullptr);
    EXPECT_EQ(ctrlN->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    ctrlN->trigger();
    EXPECT_EQ(g_calls.newFile, 1);
    // The view handles Cut but its update handler disables it: the key is ignored.
    ctrlX->trigger();
    EXPECT_EQ(g_calls.disabledByUpdate, 0);
}

TEST_F(Routing, MenusShowWhatTheRouteHandles)
{
    auto* window = qobject_cast<QMainWindow*>(platform::WidgetOf(frame_));
    ASSERT_NE(window, nullptr);
    std::map<UINT, QAction*> items;
    for (QAction* top : window->menuBar()->actions()) {
        QMenu* menu = top->menu();
        ASSERT_NE(menu, nullptr);
        // Qt sends this signal when a menu is about to open; sending it by hand brings the items
        // up to date without showing anything.
        emit menu->aboutToShow();
        for (QAction* item : menu->actions())
            items[item->data().toUInt()] = item;
    }
    // Checked before use because operator[] on the map would insert a null pointer for a missing
    // id, and the lines below would follow it.
    ASSERT_TRUE(items.count(ID_FILE_NEW) && items.count(ID_EDIT_CUT) && items.count(ID_EDIT_UNDO) &&
                items.count(ID_VIEW_TOOLBAR) && items.count(ID_APP_EXIT));
    EXPECT_TRUE(items[ID_FILE_NEW]->isEnabled());
    // No class here has a row for this id, so the handler comes from a framework base class.
    EXPECT_TRUE(items[ID_APP_EXIT]->isEnabled());
    EXPECT_FALSE(items[ID_EDIT_CUT]->isEnabled());
    EXPECT_FALSE(items[ID_EDIT_UNDO]->isEnabled());
    // No toolbar was made by this frame: its View item has nothing to show.
    EXPECT_FALSE(items[ID_VIEW_TOOLBAR]->isEnabled());
}

}  // namespace
