#include "platform/frame/PromptingMenu.h"

#include <QEvent>

namespace platform::frame {

PromptingMenu::PromptingMenu(const QString& title, QWidget* parent, std::function<void(QAction*)> highlighted)
    : QMenu(title, parent), highlighted_(std::move(highlighted))
{
    // Qt says so when it moves the highlight itself (the pointer, the keys,
    // a program's setActiveAction), for greyed items too where the style
    // lets them be highlighted.
    connect(this, &QMenu::hovered, this, [this](QAction* action) { Report(action); });
}

bool PromptingMenu::event(QEvent* event)
{
    // Whatever else moves the highlight does it while the menu handles an
    // event (its showing and hiding among them): it is looked at after.
    const bool handled = QMenu::event(event);
    Report(isVisible() ? activeAction() : nullptr);
    return handled;
}

void PromptingMenu::Report(QAction* now)
{
    if (now == last_)
        return;
    last_ = now;
    if (highlighted_)
        highlighted_(now);
}

}  // namespace platform::frame
