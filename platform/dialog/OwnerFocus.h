// The keyboard goes back to the window that opened a modal window, as soon
// as the modal ends. Left to the window manager, the focus goes where it
// chooses; when a question and then its dialog end in quick succession it
// can name a window already gone and leave the program with no focus at all,
// so that the next key does nothing until a click.
#pragma once

#include <QPointer>
#include <QWidget>

namespace platform::dialog {

// Held over a modal window's run: its end activates and raises the owner's
// window, when that window is still shown.
class OwnerFocus {
public:
    // `owner` is any widget of the window that opens the modal; none means
    // the window active now.
    explicit OwnerFocus(QWidget* owner);
    ~OwnerFocus();
    OwnerFocus(const OwnerFocus&) = delete;
    OwnerFocus& operator=(const OwnerFocus&) = delete;

private:
    QPointer<QWidget> owner_;
};

}  // namespace platform::dialog
