#include "platform/dialog/DialogWindowRules.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <X11/Xlib.h>

#include "platform/dialog/OwnTitleBar.h"

namespace platform::dialog {

namespace {

// The Motif window manager hints, as the Motif documentation numbers them:
// which of the fields below are given, then the functions allowed, then the
// parts of the frame drawn.
constexpr long kHintsFunctions = 1L << 0;
constexpr long kHintsDecorations = 1L << 1;
constexpr long kFunctionMove = 1L << 2;
constexpr long kFunctionClose = 1L << 5;
constexpr long kDecorationBorder = 1L << 1;
constexpr long kDecorationTitle = 1L << 3;
constexpr long kDecorationMenu = 1L << 4;

Display* X11Display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Qt asks for resizing with every titled window and leaves a dialog's
// minimise and maximise to the manager's taste; a manager that takes no
// notice of the buttons asked for (openbox draws its own set on every
// dialog) still leaves out what the functions do not allow. Written just
// before the window maps, after Qt's own hints.
void AskForMoveAndClose(QDialog& dialog)
{
    Display* display = X11Display();
    if (!display)
        return;
    const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    // flags, functions, decorations, input mode, status
    long value[5] = {kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionClose,
                     kDecorationBorder | kDecorationTitle | kDecorationMenu, 0, 0};
    XChangeProperty(display, static_cast<::Window>(dialog.winId()), hints, hints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(value), 5);
    XFlush(display);
}

// A manager may minimise or maximise the dialog regardless (from its window
// menu, a key of its own, or a button it will not take away); the dialog
// comes back as it was, and so does its owner, which some managers minimise
// along with it.
void TakeBack(QDialog* dialog)
{
    if (QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr) {
        if (owner->isMinimized())
            owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
    }
    dialog->setWindowState(Qt::WindowNoState);
    dialog->raise();
    dialog->activateWindow();
}

constexpr Qt::WindowStates kRefused = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

class Rules : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::WindowStateChange)
            return false;
        auto* dialog = qobject_cast<QDialog*>(object);
        if (!dialog || !dialog->isWindow())
            return false;
        if (event->type() == QEvent::Show) {
            if (ProgramDecoratesWindows())
                GiveOwnTitleBar(*dialog);
            AskForMoveAndClose(*dialog);
        } else if (dialog->windowState() & kRefused) {
            // After the state change has been taken in, not inside it.
            QTimer::singleShot(0, dialog, [taken = QPointer<QDialog>(dialog)] {
                if (taken && taken->isVisible() && (taken->windowState() & kRefused))
                    TakeBack(taken);
            });
        }
        return false;
    }
};

}  // namespace

void InstallDialogWindowRules()
{
    // Once for each application object (a test may make several in turn).
    const QString name = QStringLiteral("quelmar-dialog-window-rules");
    if (!qApp || qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* rules = new Rules;
    rules->setObjectName(name);
    rules->setParent(qApp);
    qApp->installEventFilter(rules);
}

}  // namespace platform::dialog
