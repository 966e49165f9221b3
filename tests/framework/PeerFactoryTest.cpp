// A framework class gets what only an upper layer can make from the factory
// that layer registered: made once, when first needed, and handed the
// class's calls. With no factory the program says which one is missing and
// ends, instead of going on without a printer or a menu.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Framework.h"
#include "platform/framework/FrameWindowPeer.h"
#include "platform/framework/PrintSetupPeer.h"
#include "platform/framework/ViewPrintingPeer.h"
#include "platform/print/PrintInfo.h"

namespace {

// Checks that a view creates its printing peer late and just once, and that a class lacking its
// factory ends the program with a message naming what is missing. A PeerView sends itself print
// commands through its message map; the CView handlers reach a peer built by
// MakeRecordingPrinting, which notes its calls in g_peer for the test to compare. The recording
// factory must be registered before the view first needs its peer. The second test instead
// unregisters factories inside death tests.
class PeerView : public CView {
public:
    void OnDraw(CDC*) override {}
    BOOL Print() { return OnCmdMsg(ID_FILE_PRINT, CN_COMMAND, nullptr); }
    BOOL Preview() { return OnCmdMsg(ID_FILE_PRINT_PREVIEW, CN_COMMAND, nullptr); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PeerView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

struct PeerCalls {
    int made = 0;
    CView* madeFor = nullptr;
    std::vector<std::string> calls;
};
// The peer is handed over as a unique_ptr, so the test reads this record rather than the peer
// itself. It outlives a test and has to be cleared before use.
PeerCalls g_peer;

class RecordingPrinting final : public platform::ViewPrintingPeer {
public:
    BOOL PreparePrinting(CPrintInfo& info) override
    {
        g_peer.calls.emplace_back(info.m_bPreview ? "prepare preview" : "prepare");
        return TRUE;
    }
    void Print() override { g_peer.calls.emplace_back("print"); }
    void PrintPreview() override { g_peer.calls.emplace_back("preview"); }
};

std::unique_ptr<platform::ViewPrintingPeer> MakeRecordingPrinting(CView& view)
{
    ++g_peer.made;
    g_peer.madeFor = &view;
    return std::make_unique<RecordingPrinting>();
}

// The factory the suite's main registered is back when the test ends.
class ScopedViewPrintingFactory {
public:
    // Register hands back the factory it replaces, which the destructor registers again.
    explicit ScopedViewPrintingFactory(platform::ViewPrintingPeerFactory::Make make)
        : before_(platform::ViewPrintingPeerFactory::Register(make))
    {
    }
    ~ScopedViewPrintingFactory() { platform::ViewPrintingPeerFactory::Register(before_); }
    // A copy would put the old factory back a second time, possibly while another scope's factory
    // is in force.
    ScopedViewPrintingFactory(const ScopedViewPrintingFactory&) = delete;
    ScopedViewPrintingFactory& operator=(const ScopedViewPrintingFactory&) = delete;

private:
    platform::ViewPrintingPeerFactory::Make before_;
};

}  // namespace

TEST(PeerFactory, MakesAViewsPeerOnceAtItsFirstPrintCommandAndHandsItEachOne)
{
    g_peer = {};
    const ScopedViewPrintingFactory factory(&MakeRecordingPrinting);
    PeerView view;
    EXPECT_EQ(g_peer.made, 0);  // a view that never prints needs no printing
    CPrintInfo info;
    EXPECT_TRUE(view.DoPreparePrinting(&info));
    EXPECT_TRUE(view.Print());
    // The same info is used again with the flag set, so the existing peer records this call as
    // "prepare preview".
    info.m_bPreview = TRUE;
    EXPECT_TRUE(view.DoPreparePrinting(&info));
    EXPECT_TRUE(view.Preview());
    EXPECT_EQ(g_peer.made, 1);
    EXPECT_EQ(g_peer.madeFor, &view);
    EXPECT_EQ(g_peer.calls, (std::vector<std::string>{"prepare", "print", "prepare preview", "preview"}));
}

TEST(PeerFactory, WithoutItsFactoryAClassSaysWhichIsMissingAndEnds)
{
    // This style runs the test binary again for each death test, so a factory set to nullptr there
    // stays registered in the parent process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* peer;
        std::function<void()> use;
    };
    const std::vector<Case> cases = {
        {"main window of a frame",
         [] {
             platform::FrameWindowPeerFactory::Register(nullptr);
             auto* frame = new CFrameWnd;
             frame->CreateEx(0, nullptr, "Frame", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, 0, nullptr);
         }},
        {"application's Print Setup",
         [] {
             platform::PrintSetupPeerFactory::Register(nullptr);
             CWinApp* app = AfxGetApp();
             ASSERT_NE(app, nullptr);
             app->OnFilePrintSetup();
         }},
        {"printing of a view",
         [] {
             platform::ViewPrintingPeerFactory::Register(nullptr);
             PeerView view;
             view.Print();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peer);
        // The name is both the trace label and the end of the expected message, so it has to
        // follow the program's wording exactly.
        EXPECT_DEATH(c.use(), std::string("no factory is registered for the ") + c.peer);
    }
}
