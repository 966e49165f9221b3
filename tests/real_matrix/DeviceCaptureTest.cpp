// The picture the view captures after each paint (what Save writes) is the
// view's device pixels exactly, on a desktop Qt scales by any factor (this
// suite's CMakeLists.txt runs it at several, QUELMAR_TEST_SCALE_FACTOR): as
// wide as the frame's inside, which the view spans, and pixel for pixel what
// the X server shows there.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>

#include "platform/framework/WndWidget.h"
#include "tests/support/DesktopAppFixture.h"
#include "tests/support/RealInput.h"
#include "view/QuelmarView.h"

namespace app_test {
namespace {

using namespace real_input;

// The window's inside as the X server shows it, in device pixels.
QImage ShownInside(WId window, const QString& path)
{
    QProcess import;
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QString::number(window), path});
    if (!import.waitForFinished(10000) || import.exitCode() != 0)
        return QImage();
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Where in `shown` the picture stands pixel for pixel, searched near `near`;
// null when nowhere.
std::optional<QPoint> FindPicture(const QImage& shown, const CDibImage& dib, QPoint near)
{
    int width = 0;
    int height = 0;
    dib.GetSize(width, height);
    const auto* bits = static_cast<const std::uint32_t*>(dib.m_pBits);
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint at = near + QPoint(dx, dy);
            if (!shown.rect().contains(QRect(at, QSize(width, height))))
                continue;
            bool same = true;
            for (int y = 0; y < height && same; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(at.y() + y)) + at.x();
                const std::uint32_t* picture = bits + std::size_t(height - 1 - y) * std::size_t(width);
                for (int x = 0; x < width; ++x) {
                    if ((row[x] & 0xFFFFFF) != (picture[x] & 0xFFFFFF)) {
                        same = false;
                        break;
                    }
                }
            }
            if (same)
                return at;
        }
    }
    return std::nullopt;
}

using DeviceCapture = DesktopAppFixture;

TEST_F(DeviceCapture, TheCapturedPictureIsTheViewsDevicePixels)
{
    ASSERT_TRUE(StartApp());
    QWidget* window = platform::WidgetOf(Frame());
    auto* view = dynamic_cast<CQuelmarView*>(View());
    ASSERT_NE(view, nullptr);
    QWidget* widget = platform::WidgetOf(view);
    const qreal ratio = widget->devicePixelRatioF();
    const QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("inside.png"));

    const QSize first = window->size() * ratio;
    // As placed, then made narrower and lower one device pixel at a time by
    // the X server (as a person's resizing does), which puts the view's
    // edges at every fraction of a logical pixel.
    for (int less = 0; less <= 3; ++less) {
        SCOPED_TRACE(less);
        if (less > 0) {
            const QSize asked = first - QSize(less, less);
            ASSERT_TRUE(Xdotool({QStringLiteral("windowsize"), QString::number(window->winId()),
                                 QString::number(asked.width()), QString::number(asked.height())}));
        }
        // Once the view has painted what it captured: the picture stands in
        // the shown inside, whole, and is as wide as the inside it spans.
        QImage shown;
        std::optional<QPoint> at;
        QPoint near;
        WaitUntil(
            [&] {
                shown = ShownInside(window->winId(), path);
                near = widget->mapTo(window, QPoint()) * ratio;
                at = shown.isNull() || !view->m_dib.m_pBits ? std::nullopt : FindPicture(shown, view->m_dib, near);
                return at.has_value();
            },
            10000);
        int width = 0;
        int height = 0;
        view->m_dib.GetSize(width, height);
        const QString keep = qEnvironmentVariable("QUELMAR_SCREENSHOT_DIR");
        if (!at && !keep.isEmpty() && view->m_dib.m_pBits) {
            // Both pictures, for a person to compare.
            shown.save(keep + QStringLiteral("/capture-shown.png"));
            QImage(static_cast<const uchar*>(view->m_dib.m_pBits), width, height, width * 4, QImage::Format_RGB32)
                .mirrored()
                .save(keep + QStringLiteral("/capture-picture.png"));
        }
        ASSERT_TRUE(at.has_value()) << "a " << width << " x " << height << " picture is nowhere near " << near.x()
                                    << "," << near.y() << " in the " << shown.width() << " x " << shown.height()
                                    << " inside at scale " << ratio;
        EXPECT_EQ(at->x(), 0);
        EXPECT_EQ(width, shown.width()) << "at scale " << ratio;
    }
}

}  // namespace
}  // namespace app_test
