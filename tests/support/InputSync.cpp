#include "tests/support/InputSync.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

#include "tests/support/RealInput.h"

namespace real_input {
namespace {

// Marks sent through the server to a window of the test's own connection:
// the server queues a mark behind every event it made before, and Qt reads
// the connection's events in order, so once a mark comes back, everything
// before it has reached Qt.
class SyncMarks : public QAbstractNativeEventFilter {
public:
    // The marks of Qt's own connection; none where Qt does not run on X11.
    static SyncMarks* OfThisConnection()
    {
        static std::unique_ptr<SyncMarks> marks = [] {
            auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
            return x11 && x11->connection() ? std::make_unique<SyncMarks>(x11->connection())
                                            : std::unique_ptr<SyncMarks>();
        }();
        return marks.get();
    }

    explicit SyncMarks(xcb_connection_t* connection) : connection_(connection)
    {
        const char name[] = "QUELMAR_TEST_SYNC";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
        if (atom) {
            type_ = atom->atom;
            std::free(atom);
        }
        // An input-only window nobody maps: events sent to it with no mask
        // go to the connection that made it, this one, and no one else.
        window_ = xcb_generate_id(connection_);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_flush(connection_);
        qApp->installNativeEventFilter(this);
    }
    ~SyncMarks() override
    {
        if (qApp)
            qApp->removeNativeEventFilter(this);
    }
    SyncMarks(const SyncMarks&) = delete;
    SyncMarks& operator=(const SyncMarks&) = delete;

    std::uint32_t Send()
    {
        xcb_client_message_event_t mark{};
        mark.response_type = XCB_CLIENT_MESSAGE;
        mark.format = 32;
        mark.window = window_;
        mark.type = type_;
        mark.data.data32[0] = ++sent_;
        xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&mark));
        xcb_flush(connection_);
        return sent_;
    }

    std::uint32_t Seen() const { return seen_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* mark = static_cast<const xcb_client_message_event_t*>(message);
        if (mark->window != window_ || mark->type != type_)
            return false;
        seen_ = std::max(seen_, mark->data.data32[0]);
        return true;
    }

private:
    xcb_connection_t* connection_;
    xcb_atom_t type_ = XCB_ATOM_NONE;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    std::uint32_t sent_ = 0;
    std::uint32_t seen_ = 0;
};

}  // namespace

bool Synced(int milliseconds)
{
    SyncMarks* marks = SyncMarks::OfThisConnection();
    if (!marks) {
        QApplication::processEvents();
        return true;
    }
    const std::uint32_t mark = marks->Send();
    if (!WaitUntil([marks, mark] { return marks->Seen() >= mark; }, milliseconds))
        return false;
    // Qt has taken in the events before the mark; what they turned into
    // (mouse and key events, paints, posted calls) is delivered here.
    QApplication::processEvents();
    QApplication::processEvents();
    return true;
}

}  // namespace real_input
