#include "platform/print/PrintServerCheck.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <cups/cups.h>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace platform::print {

namespace {

using Clock = std::chrono::steady_clock;

// How long an answer stands: long enough for one command's dialogs and
// printer, short enough that a server that comes back is soon used again.
constexpr auto kAnswerStands = std::chrono::seconds(10);
// The probe's own limits, and a little more for starting its thread and for
// a host name that takes long to look up.
constexpr auto kTimeForAnAnswer = std::chrono::milliseconds(5000);
constexpr int kPollMilliseconds = 50;

// A path through a file: no server can ever listen there, and a connection
// to it fails at once.
constexpr char kNoServer[] = "/dev/null/no-print-server";

struct Answered {
    PrintServerLocation server;
    PrintServerAnswer answer;
    Clock::time_point when;
};

struct Question {
    PrintServerLocation server;
    std::shared_future<PrintServerAnswer> answer;
    Clock::time_point deadline;
    std::vector<std::function<void()>> then;
};

// All on the user-interface thread, whose CUPS client is the one pointed
// away; the probe's thread has a client of its own.
struct CheckState {
    std::optional<Answered> last;
    // The server the client was pointed away from.
    std::optional<PrintServerLocation> pointedAwayFrom;
    std::optional<Question> question;
};

CheckState& State()
{
    static CheckState state;
    return state;
}

std::shared_future<PrintServerAnswer> ProbeInBackground(const PrintServerLocation& server)
{
    std::packaged_task<PrintServerAnswer()> probe([server] { return ProbePrintServer(server); });
    std::shared_future<PrintServerAnswer> answer = probe.get_future().share();
    try {
        // Left to end by itself: a probe that outlasts its deadline (a name
        // lookup that hangs) is simply no longer waited for.
        std::thread(std::move(probe)).detach();
    } catch (const std::system_error&) {
        // No thread to be had: asked here, within the probe's own limits.
        std::promise<PrintServerAnswer> here;
        here.set_value(ProbePrintServer(server));
        return here.get_future().share();
    }
    return answer;
}

// Points this thread's CUPS client away from a server that did not answer,
// or back at one that does.
void FollowAnswer(const PrintServerLocation& server, PrintServerAnswer answer)
{
    CheckState& state = State();
    if (answer == PrintServerAnswer::Answers) {
        if (state.pointedAwayFrom) {
            state.pointedAwayFrom.reset();
            cupsSetServer(server.Address().c_str());
            cupsSetEncryption(static_cast<http_encryption_t>(server.encryption));
        }
        return;
    }
    if (!state.pointedAwayFrom) {
        state.pointedAwayFrom = server;
        cupsSetServer(kNoServer);
    }
}

PrintServerAnswer Settle(Question& question)
{
    const bool in = question.answer.valid() &&
                    question.answer.wait_until(question.deadline) == std::future_status::ready;
    const PrintServerAnswer answer = in ? question.answer.get() : PrintServerAnswer::DoesNotAnswer;
    State().last = Answered{question.server, answer, Clock::now()};
    FollowAnswer(question.server, answer);
    return answer;
}

void RunLater(std::vector<std::function<void()>> then)
{
    if (then.empty() || !QCoreApplication::instance())
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [then = std::move(then)] {
        for (const std::function<void()>& next : then)
            next();
    });
}

// Turned by the event loop while a question is under way.
void Poll()
{
    CheckState& state = State();
    if (!state.question)
        return;
    Question& question = *state.question;
    const bool in = question.answer.valid() &&
                    question.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!in && Clock::now() < question.deadline) {
        QTimer::singleShot(kPollMilliseconds, QCoreApplication::instance(), [] { Poll(); });
        return;
    }
    Settle(question);
    std::vector<std::function<void()>> then = std::move(question.then);
    state.question.reset();
    for (const std::function<void()>& next : then)
        next();
}

Question& QuestionFor(const PrintServerLocation& server)
{
    CheckState& state = State();
    if (!state.question || !(state.question->server == server)) {
        // A question about another server answers nothing about this one;
        // whoever waited on it is told it is over.
        if (state.question) {
            std::vector<std::function<void()>> then = std::move(state.question->then);
            state.question.reset();
            RunLater(std::move(then));
        }
        state.question = Question{server, ProbeInBackground(server), Clock::now() + kTimeForAnAnswer, {}};
    }
    return *state.question;
}

}  // namespace

PrintServerLocation ConfiguredPrintServer()
{
    CheckState& state = State();
    const char* server = cupsServer();
    if (state.pointedAwayFrom && server && std::strcmp(server, kNoServer) == 0)
        return *state.pointedAwayFrom;
    // The client was pointed elsewhere since: that is the server now.
    state.pointedAwayFrom.reset();
    return {server ? server : "", ippPort(), static_cast<int>(cupsEncryption())};
}

std::optional<PrintServerAnswer> RecentPrintServerAnswer()
{
    const CheckState& state = State();
    if (!state.last || Clock::now() - state.last->when > kAnswerStands ||
        !(state.last->server == ConfiguredPrintServer()))
        return std::nullopt;
    return state.last->answer;
}

std::optional<PrintServerAnswer> AskPrintServer(int patienceMilliseconds, std::function<void()> then)
{
    if (const std::optional<PrintServerAnswer> recent = RecentPrintServerAnswer())
        return recent;
    CheckState& state = State();
    const bool underWay = state.question.has_value();
    Question& question = QuestionFor(ConfiguredPrintServer());
    const auto patience = std::min(Clock::now() + std::chrono::milliseconds(patienceMilliseconds), question.deadline);
    if (question.answer.valid() && question.answer.wait_until(patience) != std::future_status::ready &&
        QCoreApplication::instance()) {
        question.then.push_back(std::move(then));
        if (!underWay)
            QTimer::singleShot(kPollMilliseconds, QCoreApplication::instance(), [] { Poll(); });
        return std::nullopt;
    }
    const PrintServerAnswer answer = Settle(question);
    std::vector<std::function<void()>> waiting = std::move(question.then);
    state.question.reset();
    RunLater(std::move(waiting));
    return answer;
}

PrintServerAnswer AwaitPrintServerAnswer()
{
    if (const std::optional<PrintServerAnswer> recent = RecentPrintServerAnswer())
        return *recent;
    CheckState& state = State();
    Question& question = QuestionFor(ConfiguredPrintServer());
    const PrintServerAnswer answer = Settle(question);
    // Whoever waited in the background hears of it from the event loop.
    std::vector<std::function<void()>> waiting = std::move(question.then);
    state.question.reset();
    RunLater(std::move(waiting));
    return answer;
}

}  // namespace platform::print
