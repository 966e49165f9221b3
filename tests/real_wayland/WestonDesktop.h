// The real application as a Wayland client of weston, driven by real input.
// A client there can neither place its windows nor learn where they are: the
// compositor alone knows. So the tests find a window the way a person does,
// by looking: a widget is where the screen (a screenshot of the X server
// weston draws into) shows exactly the pixels the widget draws.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

#include "tests/support/AppFixture.h"
#include "tests/support/ModalWatch.h"
#include "tests/support/TestBound.h"

class QWidget;

namespace real_wayland {

// The whole screen as a person sees it; a null image when it could not be
// taken.
QImage Screen();

// Where `part` lies whole in `screen`, pixel for pixel (alpha aside): its top
// left corner on the screen; none when it is not there whole.
std::optional<QPoint> Find(const QImage& screen, const QImage& part);

// Where a widget shows on the screen, as it draws itself now: looked for
// until it is found or the time is up, with the pointer moved out of the
// way, over the panel.
std::optional<QRect> OnScreen(QWidget* widget, int milliseconds = 5000);

// The pointer's moves, clicks and drags on the screen through the X server.
// Unlike real_input's, they never take Qt's record of the pointer for where
// it is: on Wayland that record is in coordinates of the program's own.
bool PointerTo(QPoint screen);
bool DoubleClickAt(QPoint screen);
bool DragAlong(QPoint from, QPoint to, int steps = 8);

// Writes the screen where the suite keeps its screenshots, by this name.
QString SaveScreen(const QImage& screen, const QString& name);

class WestonDesktop : public app_test::AppFixture {
protected:
    // Starts the program and waits until its frame shows, has the keyboard
    // and has come to rest at the size the compositor gave it.
    BOOL StartApp();
    QWidget* Window() const;

private:
    real_input::TestBound bound_{std::chrono::seconds(60)};
    real_input::ModalWatch modals_;
};

}  // namespace real_wayland
