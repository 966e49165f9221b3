#include "tests/real_wayland/WestonDesktop.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <array>

#include "platform/framework/WndWidget.h"
#include "tests/support/RealInput.h"

namespace real_wayland {

namespace {

constexpr QRgb kColour = 0xFFFFFF;

// A few of the part's pixels, spread over it, tried at each place before the
// whole part is compared: most places fail on the first of them.
std::array<QPoint, 9> Probes(QSize size)
{
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    return {QPoint(right / 2, bottom / 2),
            QPoint(0, 0),
            QPoint(right, 0),
            QPoint(0, bottom),
            QPoint(right, bottom),
            QPoint(right / 4, bottom / 3),
            QPoint(3 * right / 4, bottom / 3),
            QPoint(right / 3, 2 * bottom / 3),
            QPoint(2 * right / 3, bottom)};
}

bool WholeAt(const QImage& screen, const QImage& part, QPoint at)
{
    for (int y = 0; y < part.height(); ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(screen.constScanLine(at.y() + y)) + at.x();
        const auto* drawn = reinterpret_cast<const QRgb*>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x) {
            if ((shown[x] & kColour) != (drawn[x] & kColour))
                return false;
        }
    }
    return true;
}

}  // namespace

QImage Screen()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.png"));
    if (!folder.isValid() || !real_input::Screenshot(path))
        return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

std::optional<QPoint> Find(const QImage& screen, const QImage& part)
{
    if (screen.isNull() || part.isNull() || part.width() > screen.width() || part.height() > screen.height())
        return std::nullopt;
    const QImage drawn = part.convertToFormat(QImage::Format_RGB32);
    const std::array<QPoint, 9> probes = Probes(drawn.size());
    for (int y = 0; y + drawn.height() <= screen.height(); ++y) {
        for (int x = 0; x + drawn.width() <= screen.width(); ++x) {
            bool candidate = true;
            for (const QPoint& probe : probes) {
                if ((screen.pixel(x + probe.x(), y + probe.y()) & kColour) != (drawn.pixel(probe) & kColour)) {
                    candidate = false;
                    break;
                }
            }
            if (candidate && WholeAt(screen, drawn, QPoint(x, y)))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

std::optional<QRect> OnScreen(QWidget* widget, int milliseconds)
{
    // The pointer rests over the panel's empty middle meanwhile: over a
    // widget, its image and the widget's hover drawing are not the widget's
    // drawing alone.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !PointerTo(QPoint(screen->geometry().width() / 2, 8)))
        return std::nullopt;
    std::optional<QRect> found;
    real_input::WaitUntil(
        [&] {
            if (!widget->isVisible())
                return false;
            // Drawn as it is now, just before the screen is taken: what the
            // compositor shows is the last frame the widget drew.
            const QImage drawn = widget->grab().toImage();
            const std::optional<QPoint> at = Find(Screen(), drawn);
            if (at)
                found = QRect(*at, drawn.size());
            return found.has_value();
        },
        milliseconds);
    return found;
}

bool PointerTo(QPoint screen)
{
    // (Without --sync, which waits for ever where the pointer is already;
    // the X server hands on each input in the order sent.)
    return real_input::Xdotool({QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y())});
}

bool DoubleClickAt(QPoint screen)
{
    return PointerTo(screen) &&
           real_input::Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

bool DragAlong(QPoint from, QPoint to, int steps)
{
    if (!PointerTo(from) || !real_input::Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
        return false;
    bool moved = true;
    for (int step = 1; step <= steps && moved; ++step)
        moved = PointerTo(from + (to - from) * step / steps);
    // Released even after a failed move, so that no button stays held.
    const bool released = real_input::Release();
    return moved && released;
}

QString SaveScreen(const QImage& screen, const QString& name)
{
    const QString folder = QStringLiteral(QUELMAR_BINARY_DIR "/Testing/real_wayland");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    screen.save(path);
    return path;
}

BOOL WestonDesktop::StartApp()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        ADD_FAILURE() << "no Wayland compositor here (Qt's platform is "
                      << QGuiApplication::platformName().toStdString() << ")";
        return FALSE;
    }
    if (!AppFixture::StartApp())
        return FALSE;
    QWidget* window = Window();
    if (!window) {
        ADD_FAILURE() << "the program started without a frame";
        return FALSE;
    }
    const bool ready = real_input::WaitUntil(
        [window] {
            return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed() &&
                   window->isActiveWindow();
        },
        20000);
    EXPECT_TRUE(ready) << "the frame never showed with the keyboard";
    return ready ? TRUE : FALSE;
}

QWidget* WestonDesktop::Window() const { return Frame() ? platform::WidgetOf(Frame()) : nullptr; }

}  // namespace real_wayland
