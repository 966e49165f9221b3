#include "tests/real_burst/BurstInput.h"

#include <QString>
#include <QStringList>
#include <algorithm>

#include "tests/support/RealInput.h"

namespace burst {
namespace {

// A point off the screen's left or top edge (a window partly off the screen)
// is where the pointer stops, at the edge, as the server stops it on the
// right and bottom; xdotool would read a negative number as an option and
// skip the move.
QStringList At(Point point) { return {QString::number(std::max(point.x, 0)), QString::number(std::max(point.y, 0))}; }

// xdotool's sleep takes seconds: 30 becomes "0.030".
QString Seconds(int milliseconds) { return QString::number(milliseconds / 1000.0, 'f', 3); }

}  // namespace

void MovePointer(Point to) { real_input::Xdotool(QStringList{"mousemove"} + At(to)); }

void Click(Point at, int button, int count)
{
    real_input::Xdotool(QStringList{"mousemove"} + At(at) +
                        QStringList{"sleep", Seconds(30), "click", "--repeat", QString::number(count), "--delay", "90",
                                    QString::number(button)});
}

void Drag(Point from, Point to, int steps, int button)
{
    QStringList arguments = QStringList{"mousemove"} + At(from);
    arguments += QStringList{"sleep", Seconds(40), "mousedown", QString::number(button), "sleep", Seconds(60)};
    // At least one step, so the pointer reaches `to` before the button is released.
    steps = steps < 1 ? 1 : steps;
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing makes the last step land exactly on `to`: x from 10 to 25 in
        // 2 steps gives 17, then 25.
        const Point point{from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps};
        arguments += QStringList{"mousemove"} + At(point) + QStringList{"sleep", Seconds(30)};
    }
    arguments += QStringList{"sleep", Seconds(60), "mouseup", QString::number(button)};
    // A failed run may have ended between mousedown and mouseup, leaving the button held for later
    // actions.
    if (!real_input::Xdotool(arguments))
        ReleaseEverything();
}

void Wheel(Point at, bool away, int notches)
{
    // X11 reports the wheel as buttons 4 (up) and 5 (down), one click a notch.
    real_input::Xdotool(QStringList{"mousemove"} + At(at) +
                        QStringList{"sleep", Seconds(30), "click", "--repeat", QString::number(notches), "--delay",
                                    "40", away ? "4" : "5"});
}

void Key(const std::string& chord) { real_input::Xdotool({"key", "--delay", "40", QString::fromStdString(chord)}); }

void Type(const std::string& text, int delay)
{
    real_input::Xdotool({"type", "--delay", QString::number(delay), QString::fromStdString(text)});
}

void ReleaseEverything()
{
    real_input::Xdotool({"mouseup", "1", "mouseup", "2", "mouseup", "3", "keyup", "Shift_L", "Control_L", "Alt_L"});
}

}  // namespace burst
