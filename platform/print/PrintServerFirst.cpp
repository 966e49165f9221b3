#include "platform/print/PrintServerFirst.h"

#include <optional>

#include "platform/core/CommandIds.h"
#include "platform/core/Messages.h"
#include "platform/framework/Frame.h"
#include "platform/print/PrintServer.h"
#include "platform/print/PrintServerCheck.h"

namespace platform::print {

namespace {

// A server that answers at all answers within this; the user does not notice
// the wait.
constexpr int kPatienceMilliseconds = 250;

struct WaitingCommand {
    HWND window;
    UINT command;
};

// The command to run once the answer is in: the last one the user gave, so
// that a key pressed twice while waiting runs its command once.
std::optional<WaitingCommand>& Waiting()
{
    static std::optional<WaitingCommand> waiting;
    return waiting;
}

CFrameWnd* FrameOf(CWnd* window)
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(window))
        return frame;
    return window ? window->GetParentFrame() : nullptr;
}

void RunWaitingCommand()
{
    const std::optional<WaitingCommand> waiting = Waiting();
    Waiting().reset();
    // The window may have closed while the server was asked.
    CWnd* window = waiting ? CWnd::FromHandle(waiting->window) : nullptr;
    if (!window)
        return;
    if (CFrameWnd* frame = FrameOf(window))
        frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    window->SendMessage(WM_COMMAND, waiting->command, 0);
}

}  // namespace

bool PrintServerAnsweredFor(CWnd& window, UINT command)
{
    // A view with no window of its own shows nothing that could go on
    // answering, and nothing could bring the command to it again.
    if (!window.GetSafeHwnd()) {
        AwaitPrintServerAnswer();
        return true;
    }
    const bool alreadyAsking = Waiting().has_value();
    Waiting() = WaitingCommand{window.GetSafeHwnd(), command};
    if (alreadyAsking)
        return false;
    if (AskPrintServer(kPatienceMilliseconds, RunWaitingCommand)) {
        Waiting().reset();
        return true;
    }
    if (CFrameWnd* frame = FrameOf(&window)) {
        const std::string text = "Asking the print server " + PrintServerAddress() + "...";
        frame->SetMessageText(text.c_str());
    }
    return false;
}

}  // namespace platform::print
