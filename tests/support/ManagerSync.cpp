#include "tests/support/ManagerSync.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

#include "platform/window/FrameExtentsRequest.h"
#include "tests/support/InputSync.h"
#include "tests/support/RealInput.h"

namespace real_input {
namespace {

// A window of the test's own, never mapped, on Qt's connection. The window
// manager redirects every change of size asked for a window on the root (it
// must, to place the ones it takes in); for one it does not manage it makes
// the change as asked, in its turn.
class ProbeWindow {
public:
    // None where Qt does not run on X11.
    static ProbeWindow* OfThisConnection()
    {
        static std::unique_ptr<ProbeWindow> probe = [] {
            auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
            return x11 && x11->connection() ? std::make_unique<ProbeWindow>(x11->connection())
                                            : std::unique_ptr<ProbeWindow>();
        }();
        return probe.get();
    }

    explicit ProbeWindow(xcb_connection_t* connection) : connection_(connection)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_flush(connection_);
    }
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    // Asks for another width than the last; the answer is the window having it.
    void Ask()
    {
        asked_ = asked_ % kWidths + 1;
        const std::uint32_t width = asked_;
        xcb_configure_window(connection_, window_, XCB_CONFIG_WINDOW_WIDTH, &width);
        xcb_flush(connection_);
    }

    bool Answered() const
    {
        xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_),
                                                                 nullptr);
        const bool answered = reply && reply->width == asked_;
        std::free(reply);
        return answered;
    }

private:
    static constexpr std::uint16_t kWidths = 50;
    xcb_connection_t* connection_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    std::uint16_t asked_ = 1;
};

}  // namespace

bool ManagerSynced(int milliseconds)
{
    ProbeWindow* probe = ProbeWindow::OfThisConnection();
    if (probe && platform::WindowManagerRuns()) {
        probe->Ask();
        if (!WaitUntil([probe] { return probe->Answered(); }, milliseconds))
            return false;
    }
    return Synced(milliseconds);
}

}  // namespace real_input
