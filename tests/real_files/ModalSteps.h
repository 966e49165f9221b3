// Answers the modal windows a command opens, one step for each, in the order
// they open: the dialog, then the question it asks, then the message after.
// A step runs in the modal's own event loop once the window has the focus,
// so the real input it sends (through the X server) reaches that window; a
// modal that opens inside a step gets the next step. A modal that no step is
// left for is rejected and noted, and one that its step left open fails the
// test and is closed, so that a test never waits on it.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace real_files {

class ModalSteps {
public:
    using Step = std::function<void(QWidget& modal)>;

    explicit ModalSteps(std::vector<Step> steps);
    ~ModalSteps();
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

    // True once every step has run to its end.
    bool Done() const { return waiting_.empty() && running_ == 0; }
    // The titles of the modals no step was left for.
    const std::vector<QString>& Unexpected() const { return unexpected_; }

private:
    void Poll();

    QTimer poll_;
    std::deque<Step> waiting_;
    std::vector<QPointer<QWidget>> seen_;
    std::vector<QString> unexpected_;
    int running_ = 0;
};

// The text a message box shows, and the text of its default button.
std::string BoxText(QWidget& modal);
std::string DefaultButtonText(QWidget& modal);

}  // namespace real_files
