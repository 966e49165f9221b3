// The modal windows of a test on a desktop: dialogs and message boxes. The
// program under test runs in the test's own process, and a modal window runs
// a loop of its own inside whatever input opened it: one that nobody answers
// holds the test there for ever. So a test's answers hold the windows they
// answer while they run, and a watch fails the test, within seconds and by
// the window's title, for every other modal window and for one an answer
// left open, and closes it, so that the test goes on to its end.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace real_input {

// How long a modal window may show with no answer holding it, and how long
// after its answer has ended it may take to close.
constexpr int kUnansweredModalMilliseconds = 2000;
constexpr int kAnsweredModalClosesMilliseconds = 3000;

// An answer's hold on the modal window it answers, for as long as the answer
// runs. When the hold ends, the window closes within seconds; where it does
// not (a failed assertion returned from the answer halfway, say), the test
// fails with the window's title and the window is closed.
class ModalHold {
public:
    explicit ModalHold(QWidget* modal);
    ~ModalHold();
    ModalHold(const ModalHold&) = delete;
    ModalHold& operator=(const ModalHold&) = delete;

    // True while an answer holds the window.
    static bool Held(const QWidget* window);

private:
    QPointer<QWidget> modal_;
    QString title_;
};

// While it lives, fails the test for each modal window that shows with no
// answer holding it for kUnansweredModalMilliseconds, and closes it. At its
// end, a modal window still open fails the test too, and is closed.
class ModalWatch {
public:
    ModalWatch();
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

private:
    void Look();

    struct Unheld {
        QPointer<QWidget> window;
        QElapsedTimer since;
    };
    QTimer look_;
    std::vector<Unheld> unheld_;
};

// Answers every modal window that shows while it lives, as a person who only
// wants it gone: once the window manager has given it the focus (one closed
// before that can leave no window with the focus at all), it is cancelled,
// or accepted. Each is held from when it shows; the titles are kept in order.
class AnswerEveryModal {
public:
    enum class By { Cancelling, Accepting };
    explicit AnswerEveryModal(By by = By::Cancelling);
    ~AnswerEveryModal();
    AnswerEveryModal(const AnswerEveryModal&) = delete;
    AnswerEveryModal& operator=(const AnswerEveryModal&) = delete;

    const std::vector<QString>& Titles() const { return titles_; }
    void ForgetTitles() { titles_.clear(); }

private:
    void Look();

    struct Answering {
        QPointer<QWidget> window;
        std::unique_ptr<ModalHold> hold;
        bool answered = false;
    };
    By by_;
    QTimer look_;
    std::vector<Answering> answering_;
    std::vector<QString> titles_;
};

// The dialogs and message boxes shown now, and any other window shown modal.
std::vector<QWidget*> ModalWindows();

// Closes a modal window as its Cancel or its close button would, or hides it
// where it will not close; true once it no longer shows.
bool CloseModal(QWidget* window);

// The top-level windows shown, by title, the modal ones marked: for messages.
std::string ShownWindows();

}  // namespace real_input
