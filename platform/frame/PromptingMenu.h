// A popup of the frame's menu bar that says which item is highlighted, each
// time that changes, greyed items included, and that none is once it closes:
// the framework shows a prompt for every item the highlight is on, and Qt's
// own status tips do not follow the highlight closely enough for that (they
// are cleared when the pointer leaves the menu, the item staying highlighted).
#pragma once

#include <QMenu>
#include <QPointer>
#include <functional>

namespace platform::frame {

class PromptingMenu : public QMenu {
public:
    // `highlighted` hears of the item now highlighted, or of null when none is.
    PromptingMenu(const QString& title, QWidget* parent, std::function<void(QAction*)> highlighted);

    // From now on the menu tells no one (its listener is going away).
    void StopReporting() { highlighted_ = nullptr; }

protected:
    bool event(QEvent* event) override;

private:
    void Report(QAction* now);

    std::function<void(QAction*)> highlighted_;
    QPointer<QAction> last_;
};

}  // namespace platform::frame
