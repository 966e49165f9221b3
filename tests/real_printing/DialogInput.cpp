/*
 * Finds the program's own widgets through Qt, then works them with real mouse input at their
 * screen positions. A ModalAnswer has to exist before the input that opens its dialog: its timer
 * keeps ticking inside the dialog's event loop, so the answer runs while the code that opened the
 * dialog is still waiting. The menu, toolbar and list helpers return false when a widget is
 * missing or a step fails, so callers must check the result.
 */
#include "tests/real_printing/DialogInput.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "tests/support/InputSync.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/RealInput.h"

namespace real_printing {

using namespace real_input;

namespace {

constexpr int kPollMilliseconds = 50;
constexpr int kActivationMilliseconds = 3000;
constexpr int kMenuOpenMilliseconds = 5000;

// Actions without data are passed over, since toUInt() on an empty variant gives 0 and would match
// a command of 0.
QAction* ActionFor(const QList<QAction*>& actions, UINT command)
{
    for (QAction* action : actions) {
        if (action->data().isValid() && action->data().toUInt() == command)
            return action;
    }
    return nullptr;
}

}  // namespace

// Remembers the modal widget already up, so that an answer created inside another one, as for a
// message box over the Save dialog, waits for the new dialog.
ModalAnswer::ModalAnswer(std::function<void(QDialog&)> answer)
    : answer_(std::move(answer)), openAlready_(QApplication::activeModalWidget())
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(kPollMilliseconds);
}

void ModalAnswer::Poll()
{
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible() || dialog == openAlready_)
        return;
    // Stopped before the waits below, which let events through: another tick would answer the same
    // dialog twice. answered_ therefore means the dialog was found, not that the answer has
    // finished.
    timer_.stop();
    answered_ = true;
    title_ = dialog->windowTitle();
    // Where the answer leaves the dialog open, its end says so and closes it.
    const real_input::ModalHold hold(dialog);
    // The window manager gives the new dialog the focus, as a person sees it.
    WaitUntil([&dialog] { return !dialog || dialog->isActiveWindow(); }, kActivationMilliseconds);
    Synced();
    // The QPointer is null if the dialog was destroyed during the waits; the answer is then
    // skipped.
    if (dialog)
        answer_(*dialog);
}

bool ChooseMenuItem(QWidget* window, const QString& menu, UINT command)
{
    auto* bar = window->findChild<QMenuBar*>();
    if (!bar)
        return false;
    QAction* title = nullptr;
    for (QAction* action : bar->actions()) {
        // The text is compared with its mnemonic mark, so "&File" matches and "File" does not.
        if (action->text() == menu)
            title = action;
    }
    if (!title || !title->menu()) {
        ADD_FAILURE() << "no menu " << menu.toStdString();
        return false;
    }
    QMenu* items = title->menu();
    const QPoint at = OnScreen(bar, bar->actionGeometry(title).center());
    if (!Click(at) || !WaitUntil([items] { return items->isVisible(); }, kMenuOpenMilliseconds)) {
        ADD_FAILURE() << "the menu " << menu.toStdString() << " did not open on a click at " << at.x() << "," << at.y()
                      << " (window active " << window->isActiveWindow() << ", at " << window->geometry().x() << ","
                      << window->geometry().y() << ", frame at " << window->frameGeometry().x() << ","
                      << window->frameGeometry().y() << ")";
        Screenshot(ScreenshotPath(QStringLiteral("menu-did-not-open")));
        return false;
    }
    if (!AwaitShown(items)) {
        ADD_FAILURE() << "the menu " << menu.toStdString() << " did not show on the screen";
        return false;
    }
    QAction* item = ActionFor(items->actions(), command);
    // A command missing from the menu gives false with the menu left open.
    return item && Click(OnScreen(items, items->actionGeometry(item).center()));
}

bool ClickToolbarButton(QWidget* window, UINT command)
{
    for (auto* bar : window->findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        if (QAction* action = ActionFor(bar->actions(), command)) {
            QWidget* button = bar->widgetForAction(action);
            return button && ClickOn(button);
        }
    }
    return false;
}

bool ChooseInList(QComboBox* list, int index)
{
    if (!ClickOn(list))
        return false;
    QAbstractItemView* items = list->view();
    if (!WaitUntil([items] { return items->isVisible(); }) || !AwaitShown(items))
        return false;
    const QModelIndex item = list->model()->index(index, list->modelColumn(), list->rootModelIndex());
    // Scrolling comes first because visualRect() is relative to the viewport, and a row out of
    // view would put the click outside it.
    items->scrollTo(item);
    if (!Click(OnScreen(items->viewport(), items->visualRect(item).center())))
        return false;
    // The index alone proves nothing when that row was already current, so the list must also have
    // closed.
    return WaitUntil([list, items, index] { return list->currentIndex() == index && !items->isVisible(); });
}

bool ClickOn(QWidget* widget)
{
    return widget && WaitUntil([widget] { return widget->isVisible() && widget->isEnabled(); }) &&
           Click(CentreOf(widget));
}

QString ScreenshotPath(const QString& name)
{
    static const QString folder = [] {
        const QString chosen = qEnvironmentVariable("QUELMAR_SCREENSHOTS");
        if (!chosen.isEmpty()) {
            QDir().mkpath(chosen);
            return chosen;
        }
        // Static so the folder lasts until the program exits; QTemporaryDir deletes it when
        // destroyed.
        static QTemporaryDir scratch;
        return scratch.path();
    }();
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

}  // namespace real_printing
