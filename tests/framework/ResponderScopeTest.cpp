// A responder answers for its scope only: leaving the scope, however it is
// left, gives the answers back to the responder before it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <stdexcept>

#include "platform/dialog/MessageBox.h"
#include "platform/framework/FileDialog.h"
#include "platform/seams/FileDialogAnswers.h"
#include "platform/seams/MessageBoxAnswers.h"

namespace {

using platform::seams::FileDialogAnswer;
using platform::seams::FileDialogRequest;
using platform::seams::MessageBoxRequest;
using platform::seams::ScopedFileDialogResponder;
using platform::seams::ScopedMessageBoxResponder;

int Ask() { return AfxMessageBox("Replace it?", MB_YESNOCANCEL); }

// A box or dialog that reaches the screen, as it does when a responder is
// not given back, is closed at once: the test then sees a wrong answer
// instead of waiting for a user who is not there.
class ScreenDismisser {
public:
    ScreenDismisser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};

TEST(ResponderScope, AMessageBoxResponderEndsWithItsScopeEvenWhenAnExceptionLeavesIt)
{
    const ScreenDismisser dismisser;
    const ScopedMessageBoxResponder outer([](const MessageBoxRequest&) { return IDNO; });
    {
        const ScopedMessageBoxResponder inner([](const MessageBoxRequest&) { return IDYES; });
        EXPECT_EQ(Ask(), IDYES);
    }
    EXPECT_EQ(Ask(), IDNO);
    try {
        const ScopedMessageBoxResponder inner([](const MessageBoxRequest&) { return IDCANCEL; });
        EXPECT_EQ(Ask(), IDCANCEL);
        throw std::runtime_error("a failed step");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Ask(), IDNO);
}

TEST(ResponderScope, AFileDialogResponderEndsWithItsScopeEvenWhenAnExceptionLeavesIt)
{
    const ScreenDismisser dismisser;
    int outerAsked = 0;
    int innerAsked = 0;
    const ScopedFileDialogResponder outer([&](const FileDialogRequest&) {
        ++outerAsked;
        return FileDialogAnswer{};
    });
    try {
        const ScopedFileDialogResponder inner([&](const FileDialogRequest&) {
            ++innerAsked;
            return FileDialogAnswer{};
        });
        CFileDialog dialog(FALSE);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        throw std::runtime_error("a failed step");
    } catch (const std::runtime_error&) {
    }
    CFileDialog dialog(FALSE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(innerAsked, 1);
    EXPECT_EQ(outerAsked, 1);
}

}  // namespace
