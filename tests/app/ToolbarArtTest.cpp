// The toolbar's art stays readable on light and dark palettes: the outlines
// stand out from the button face, and a disabled button's picture is plainly
// fainter than an enabled one's.
#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/core/CommandIds.h"
#include "platform/framework/BarWidgets.h"
#include "platform/framework/ToolBar.h"
#include "platform/framework/ToolbarImages.h"
#include "tests/support/AppFixture.h"

namespace app_test {
namespace {

constexpr int kToolbarId = 128;
// The same size is used to load the art and to draw the icons, so the two can be compared pixel by
// pixel.
constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 15;

// The loop gives all three colour groups the same values. The disabled text colours are set after
// it because the loop would otherwise turn them white again.
QPalette DarkPalette()
{
    QPalette palette;
    const QColor face(53, 53, 53);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::Base, QColor(35, 35, 35));
        palette.setColor(group, QPalette::WindowText, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::white);
        palette.setColor(group, QPalette::ButtonText, Qt::white);
        palette.setColor(group, QPalette::Light, QColor(80, 80, 80));
        palette.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        palette.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        palette.setColor(group, QPalette::Dark, QColor(30, 30, 30));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    return palette;
}

// How far a picture's pixels lie from the face, on average over what it draws.
double MeanContrast(const QImage& picture, QColor face)
{
    // Converted so that each pixel's colour and alpha can be read separately, whatever format the
    // icon came in.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Each difference counts in proportion to the pixel's opacity. On a face of grey 53,
            // an opaque pixel of grey 253 adds 200 with weight 1, and one of grey 153 with alpha
            // 51 adds 20 with weight 0.2. The mean is 220 / 1.2, about 183.
            sum += std::abs(qGray(pixel) - qGray(face.rgb())) * qAlpha(pixel) / 255.0;
            weight += qAlpha(pixel) / 255.0;
        }
    }
    // A wholly transparent picture has no weight and counts as no contrast, which avoids dividing
    // by zero.
    return weight > 0 ? sum / weight : 0;
}

struct PaletteCase {
    const char* name;
    // A function and not a finished palette, so the palette is built in SetUp when the case runs
    // and not when the cases are listed.
    QPalette (*palette)();
};

class ToolbarArt : public AppFixture, public ::testing::WithParamInterface<PaletteCase> {
protected:
    // The style and palette are set before the program starts, so the toolbar is created under
    // them. The idle pass then updates the buttons' states, which the case on disabled buttons
    // relies on.
    void SetUp() override
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(GetParam().palette());
        ASSERT_TRUE(StartApp());
        toolbar_ = dynamic_cast<CToolBar*>(Frame()->GetControlBar(AFX_IDW_TOOLBAR));
        ASSERT_NE(toolbar_, nullptr);
        theApp.OnIdle(0);
    }
    void TearDown() override
    {
        // The program is closed first, and then the palette is put back so that later tests don't
        // inherit this one.
        AppFixture::TearDown();
        QApplication::setPalette(QPalette());
    }

    // The ratio of 1.0 makes one image pixel per unit of size, even on a display with a higher
    // scale. Any mode can be asked for, whatever state the button is in.
    QImage Picture(QAction* action, QIcon::Mode mode) const
    {
        return action->icon().pixmap(QSize(kButtonWidth, kButtonHeight), 1.0, mode).toImage();
    }

    CToolBar* toolbar_ = nullptr;
};

TEST_P(ToolbarArt, TheOutlinesStandOutFromTheButtonFace)
{
    const std::optional<std::vector<QImage>> art = platform::LoadToolbarButtonImages(kToolbarId, kButtonWidth,
                                                                                     kButtonHeight, 8);
    ASSERT_TRUE(art);
    const QColor face = QApplication::palette().color(QPalette::Button);
    // Counts pictures separately from toolbar items, because the art has none for an item without
    // an action. If item 2 has no action, item 3 takes picture 2.
    std::size_t button = 0;
    int outlines = 0;
    for (int i = 0; i < toolbar_->GetCount(); ++i) {
        QAction* action = platform::ButtonAction(*toolbar_, i);
        if (!action)
            continue;
        SCOPED_TRACE(toolbar_->GetItemID(i));
        const QImage source = (*art)[button++];
        const QImage shown = Picture(action, QIcon::Normal);
        ASSERT_EQ(shown.size(), source.size());
        // The art's black pixels are its outlines: the faintest of them counts.
        int faintest = 255;
        // Finds the outline in the loaded art and measures the same place in the drawn icon. The
        // drawn colour may differ from black, as it has to on a dark face. Transparent pixels are
        // skipped, since their colour bits may be zero as well.
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                if (qAlpha(source.pixel(x, y)) == 0 || (source.pixel(x, y) & 0x00FFFFFFu) != 0)
                    continue;
                ++outlines;
                faintest = std::min(faintest, std::abs(qGray(shown.pixel(x, y)) - qGray(face.rgb())));
            }
        }
        // On the dark face of grey 53 an outline must be drawn at grey 181 or lighter, as nothing
        // darker can be 128 away.
        EXPECT_GE(faintest, 128);
    }
    // A button without black pixels keeps 255 and passes the check above, so this makes sure that
    // outlines were really found.
    EXPECT_GT(outlines, 100);
}

TEST_P(ToolbarArt, DisabledButtonsArePlainlyFainter)
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    int disabled = 0;
    for (int i = 0; i < toolbar_->GetCount(); ++i) {
        QAction* action = platform::ButtonAction(*toolbar_, i);
        const UINT id = toolbar_->GetItemID(i);
        // Only Copy and Paste are looked at; the assertion below confirms that both are disabled
        // in the program as started.
        if (!action || (id != ID_EDIT_COPY && id != ID_EDIT_PASTE))
            continue;
        SCOPED_TRACE(id);
        ASSERT_FALSE(action->isEnabled());
        ++disabled;
        // Both pictures come from the same action's icon, so the mode is the only difference
        // between them.
        const double enabledContrast = MeanContrast(Picture(action, QIcon::Normal), face);
        const double disabledContrast = MeanContrast(Picture(action, QIcon::Disabled), face);
        EXPECT_GT(enabledContrast, 60);
        // Still there, but at most half as far from the face.
        EXPECT_GT(disabledContrast, 5);
        // An enabled contrast of 120, for example, allows a disabled one above 5 and up to 60.
        EXPECT_LE(disabledContrast, enabledContrast / 2);
    }
    // If the loop skipped either button it would check too little and still pass, so both must
    // have been seen.
    EXPECT_EQ(disabled, 2);
}

// The palette comes from a style object made just for this and freed on return; the palette is
// returned by value and outlives it.
QPalette LightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// The lambda makes "light" and "dark" the endings of the test names in place of numbers.
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Palettes, ToolbarArt,
                         ::testing::Values(PaletteCase{"light", &LightPalette}, PaletteCase{"dark", &DarkPalette}),
                         [](const ::testing::TestParamInfo<PaletteCase>& info) { return info.param.name; });

}  // namespace
}  // namespace app_test
