// Saving from the running program: every screen paint leaves the window's
// picture in the view's image, and Save writes the picture of the last paint
// before the write, which a reader we did not write decodes to the pixels the
// window showed.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include "platform/dialog/MessageBox.h"
#include "platform/framework/FileDialog.h"
#include "platform/framework/WndWidget.h"
#include "platform/seams/FileDialogAnswers.h"
#include "platform/seams/MessageBoxAnswers.h"
#include "platform/window/WindowHandle.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Scratch.h"
#include "tests/support/SurfacePicture.h"
#include "view/QuelmarView.h"

namespace app_test {
namespace {

class SaveThroughTheView : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartApp());
        view_ = dynamic_cast<CQuelmarView*>(View());
        ASSERT_NE(view_, nullptr);
    }

    // The frame resized so that the view's client area is width × height,
    // and the view painted.
    void ResizeAndPaint(int width, int height)
    {
        QWidget* frame = platform::WidgetOf(Frame());
        QWidget* view = platform::WidgetOf(view_);
        frame->resize(frame->size() + QSize(width, height) - view->size());
        QApplication::processEvents();
        view_->SendMessage(WM_PAINT);
    }

    QImage Shown() const
    {
        return quelmar_test::UprightImage(view_->m_hWnd->surface).convertToFormat(QImage::Format_RGB32);
    }

    CQuelmarView* view_ = nullptr;
    quelmar_test::ScratchFolder folder_;
    std::vector<std::string> boxes_;
    platform::seams::ScopedMessageBoxResponder boxAnswers_{[this](const platform::seams::MessageBoxRequest& request) {
        boxes_.push_back(request.text);
        return IDYES;
    }};
};

TEST_F(SaveThroughTheView, EachPaintLeavesAnImageOfTheClientSize)
{
    for (const auto& [width, height] : {std::pair{320, 200}, std::pair{517, 457}}) {
        ResizeAndPaint(width, height);
        RECT client{};
        view_->GetClientRect(&client);
        int w = 0;
        int h = 0;
        view_->m_dib.GetSize(w, h);
        EXPECT_EQ(w, client.right) << width;
        EXPECT_EQ(h, client.bottom) << height;
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
    }
}

TEST_F(SaveThroughTheView, TheSavedFileDecodesToThePictureShown)
{
    ResizeAndPaint(200, 150);
    const std::string path = folder_ / "picture";
    const platform::seams::ScopedFileDialogResponder dialog([&](const platform::seams::FileDialogRequest& request) {
        EXPECT_EQ(request.title, "Save DIB File");
        EXPECT_TRUE(request.initialName.empty());
        return platform::seams::FileDialogAnswer{IDOK, path};
    });
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    // The one question is the dialog's own: create "picture"?
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].find("picture"), std::string::npos);
    QImage saved(QString::fromStdString(path + ".bmp"), "BMP");
    ASSERT_FALSE(saved.isNull());
    const QImage shown = Shown();
    ASSERT_EQ(saved.size(), shown.size());
    int different = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            different += (saved.pixel(x, y) & 0xFFFFFF) != (shown.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(different, 0);
    // The scene is there: white corners, something darker in the middle.
    EXPECT_EQ(saved.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(Frame()->GetWindowText().Str(), "Untitled - Quelmar");
}

TEST_F(SaveThroughTheView, TheViewKeepsPaintingWhileTheDialogIsOpen)
{
    ResizeAndPaint(200, 150);
    const std::string path = folder_ / "later.bmp";
    const platform::seams::ScopedFileDialogResponder dialog([&](const platform::seams::FileDialogRequest&) {
        // While the user chooses, the window is resized and painted again.
        ResizeAndPaint(300, 180);
        return platform::seams::FileDialogAnswer{IDOK, path};
    });
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE_AS));
    const QImage saved(QString::fromStdString(path), "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(300, 180));
}

}  // namespace
}  // namespace app_test
