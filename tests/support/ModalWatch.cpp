/*
 * Finds modal windows by polling: timers look through the application's top-level windows, and
 * each modal one is answered, left alone while held, or reported as a test failure and closed.
 * Holds() is the state they share: an answer registers its window there through a ModalHold, and
 * ModalWatch::Look passes over what it finds in it. The watch's destructor does not ask about
 * holds, so answers must end before the watch does. The timers fire only while an event loop runs,
 * a modal window's own included.
 */
#include "tests/support/ModalWatch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <algorithm>

#include "tests/support/RealInput.h"

namespace real_input {
namespace {

constexpr int kLookMilliseconds = 100;

// The windows answers hold now, once for each hold.
std::vector<QPointer<QWidget>>& Holds()
{
    static std::vector<QPointer<QWidget>> holds;
    return holds;
}

std::string TitleOf(const QWidget* window)
{
    const QString title = window->windowTitle();
    if (title.isEmpty())
        return std::string("(untitled ") + window->metaObject()->className() + ")";
    std::string quoted = "\"";
    quoted += title.toStdString() + "\"";
    return quoted;
}

bool IsModalWindow(const QWidget* window)
{
    // A visible QDialog counts even when it is not modal; other widgets count only when they are.
    return window->isVisible() && (qobject_cast<const QDialog*>(window) || window->isModal());
}

}  // namespace

ModalHold::ModalHold(QWidget* modal) : modal_(modal), title_(modal ? modal->windowTitle() : QString())
{
    Holds().push_back(modal_);
}

ModalHold::~ModalHold()
{
    auto& holds = Holds();
    // The same window may be held more than once. With two holds the count is 2, so the first to
    // end skips the wait and leaves the check to the last, which counts 1.
    const bool heldElsewhere = modal_ && std::count_if(holds.begin(), holds.end(),
                                                       [this](const auto& h) { return h == modal_; }) > 1;
    // Still held while it is given the time to close, so that the watch does
    // not take it for one nobody expected.
    if (modal_ && !heldElsewhere &&
        !WaitUntil([this] { return !modal_ || !modal_->isVisible(); }, kAnsweredModalClosesMilliseconds)) {
        ADD_FAILURE() << "the answer to the dialog \"" << title_.toStdString() << "\" left it open ("
                      << kAnsweredModalClosesMilliseconds << " ms after the answer ended); closing it";
        CloseModal(modal_);
    }
    // Removes one entry, not all equal ones, so that other holds on the window stay. If the window
    // was destroyed, modal_ is null and matches the entry of some destroyed window, which is as
    // good as its own.
    const auto mine = std::find(holds.begin(), holds.end(), modal_);
    if (mine != holds.end())
        holds.erase(mine);
}

bool ModalHold::Held(const QWidget* window)
{
    const auto& holds = Holds();
    return std::any_of(holds.begin(), holds.end(), [window](const QPointer<QWidget>& held) { return held == window; });
}

ModalWatch::ModalWatch()
{
    QObject::connect(&look_, &QTimer::timeout, [this] { Look(); });
    look_.start(kLookMilliseconds);
}

ModalWatch::~ModalWatch()
{
    look_.stop();
    for (QWidget* window : ModalWindows()) {
        ADD_FAILURE() << "the dialog " << TitleOf(window) << " was still open when the test ended; closing it";
        CloseModal(window);
    }
}

void ModalWatch::Look()
{
    const std::vector<QWidget*> shown = ModalWindows();
    // Forget the windows that closed or that an answer took since.
    unheld_.erase(std::remove_if(unheld_.begin(), unheld_.end(),
                                 [&shown](const Unheld& u) {
                                     // The null test comes first: a destroyed window leaves a null
                                     // QPointer, and a new window at the same address must not
                                     // inherit its time.
                                     return !u.window || ModalHold::Held(u.window) ||
                                            std::find(shown.begin(), shown.end(), u.window.data()) == shown.end();
                                 }),
                  unheld_.end());
    for (QWidget* window : shown) {
        if (ModalHold::Held(window))
            continue;
        auto seen = std::find_if(unheld_.begin(), unheld_.end(),
                                 [window](const Unheld& u) { return u.window == window; });
        if (seen == unheld_.end()) {
            unheld_.push_back({window, {}});
            unheld_.back().since.start();
            continue;
        }
        // The clock started at the look that first saw the window, so with a look every 100 ms the
        // failure comes at the first one to find 2000 ms gone. A look that finds the window held
        // drops its entry, and the count then starts again from zero.
        if (seen->since.elapsed() < kUnansweredModalMilliseconds)
            continue;
        ADD_FAILURE() << "the dialog " << TitleOf(window) << " opened where the test expected none, and nobody "
                      << "answered it for " << seen->since.elapsed() << " ms; closing it";
        // Erased before closing, because closing can run the dialog's own handlers, and seen must
        // not be needed after them. A window that still shows is then timed afresh.
        unheld_.erase(seen);
        CloseModal(window);
    }
}

AnswerEveryModal::AnswerEveryModal(By by) : by_(by)
{
    QObject::connect(&look_, &QTimer::timeout, [this] { Look(); });
    look_.start(50);
}

AnswerEveryModal::~AnswerEveryModal()
{
    // No look may add to answering_ while its holds are ending.
    look_.stop();
    // Each hold's end checks that its window has closed.
    answering_.clear();
}

void AnswerEveryModal::Look()
{
    // The holds of the windows that have closed end here.
    answering_.erase(std::remove_if(answering_.begin(), answering_.end(),
                                    [](const Answering& a) { return !a.window || !a.window->isVisible(); }),
                     answering_.end());
    for (QWidget* window : ModalWindows()) {
        auto answering = std::find_if(answering_.begin(), answering_.end(),
                                      [window](const Answering& a) { return a.window == window; });
        if (answering == answering_.end()) {
            titles_.push_back(window->windowTitle());
            answering_.push_back({window, std::make_unique<ModalHold>(window), false});
            answering = std::prev(answering_.end());
        }
        // A window not yet active keeps its hold and is tried again at the next look, 50 ms later;
        // one already answered is not answered twice.
        if (answering->answered || !window->isActiveWindow())
            continue;
        answering->answered = true;
        // Queued, so that the dialog closes from the event loop after this look has returned, not
        // in the middle of the walk over the windows. The slot is found by name.
        QMetaObject::invokeMethod(window, by_ == By::Accepting ? "accept" : "reject", Qt::QueuedConnection);
    }
}

std::vector<QWidget*> ModalWindows()
{
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (IsModalWindow(window))
            windows.push_back(window);
    }
    return windows;
}

bool CloseModal(QWidget* window)
{
    // Rejecting or closing may delete the window, so each later step asks this pointer first; a
    // deleted window counts as closed.
    const QPointer<QWidget> closing(window);
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else if (closing)
        closing->close();
    // A message box with no button to cancel it refuses to close.
    if (closing && closing->isVisible())
        closing->hide();
    return !closing || !closing->isVisible();
}

std::string ShownWindows()
{
    std::string shown;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            continue;
        if (!shown.empty())
            shown += ", ";
        // A main window and a message box might read: "Editor", "Save changes?" (dialog).
        shown += TitleOf(window) + (IsModalWindow(window) ? " (dialog)" : "");
    }
    return shown.empty() ? std::string("none") : shown;
}

}  // namespace real_input
