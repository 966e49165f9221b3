#include "platform/frame/MenuBarKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace platform::frame {

void ToggleMenuBarSelection(QMenuBar* bar)
{
    QWidget* watched = bar ? bar->parentWidget() : nullptr;
    if (!watched || !bar->isVisible())
        return;
    // The menu bar takes a bare Alt from the events of the window it sits
    // in: Alt going down alone, then coming up. Qt offers no other way into
    // the bar's keyboard mode, so F10 says the same to it, event for event.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(watched, &override);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(watched, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(watched, &up);
}

void AddMenuBarKey(QMainWindow* window)
{
    auto* f10 = new QAction(window);
    f10->setObjectName(QStringLiteral("select-menu-bar"));
    f10->setShortcut(QKeySequence(Qt::Key_F10));
    f10->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(f10, &QAction::triggered, window, [window] { ToggleMenuBarSelection(window->menuBar()); });
    window->addAction(f10);
}

}  // namespace platform::frame
