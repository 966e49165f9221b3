// The framework's message box: on a screen it carries the application's
// icon; with nobody to answer it writes its text on the error stream and
// takes the answer that changes nothing, and a dialog is cancelled unshown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "platform/dialog/MessageBox.h"
#include "platform/dialog/Unattended.h"
#include "platform/framework/Dialog.h"
#include "platform/print/DialogRunner.h"
#include "platform/resource/QtImages.h"
#include "tests/support/ResourceEditing.h"

namespace {

// Nobody can answer while it lives.
class ScopedNoOneToAnswer {
public:
    // The flag is not tied to this object: it holds for every box and dialog until the destructor
    // clears it.
    ScopedNoOneToAnswer() { platform::dialog::SetNoOneCanAnswer(true); }
    // This sets false instead of restoring an earlier value, so two of these must not be nested.
    // Copies are deleted for the same reason: the first one destroyed would end the state for the
    // other.
    ~ScopedNoOneToAnswer() { platform::dialog::SetNoOneCanAnswer(false); }
    ScopedNoOneToAnswer(const ScopedNoOneToAnswer&) = delete;
    ScopedNoOneToAnswer& operator=(const ScopedNoOneToAnswer&) = delete;
};

TEST(MessageBox, CarriesTheApplicationsIcon)
{
    test_support::ScopedResources resources;
    const QImage expected = platform::res::LoadIcon(128).pixmap(32, 32).toImage();
    // Without this check a missing icon could pass, because two null images compare equal.
    ASSERT_FALSE(expected.isNull());
    QImage shown;
    QString caption;
    // AfxMessageBox does not return until the box is answered, so the look at it is queued
    // beforehand and runs inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->windowIcon().pixmap(32, 32).toImage();
        caption = box->windowTitle();
        // Ends the modal loop; icon and title are already copied out, so the checks below do not
        // need the box.
        box->done(QMessageBox::Ok);
    });
    AfxMessageBox("A message", MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(caption, "Quelmar");
    EXPECT_EQ(shown, expected);
}

TEST(MessageBox, WithNobodyToAnswerItWritesItsTextAndTakesTheSafeAnswer)
{
    test_support::ScopedResources resources;
    const ScopedNoOneToAnswer noOne;
    struct Case {
        UINT type;
        int answer;
        const char* said;  // after the text; empty for a box with one button
    };
    // Cancel is taken wherever the box offers it, No for a yes/no box with or without
    // MB_DEFBUTTON2, and Abort where neither exists. A lone OK leaves nothing to choose, so no
    // answer is reported.
    const Case cases[] = {
        {MB_OK, IDOK, ""},
        {MB_OKCANCEL, IDCANCEL, "answered Cancel"},
        {MB_YESNO | MB_ICONQUESTION, IDNO, "answered No"},
        {MB_YESNO | MB_DEFBUTTON2, IDNO, "answered No"},
        {MB_YESNOCANCEL, IDCANCEL, "answered Cancel"},
        {MB_RETRYCANCEL, IDCANCEL, "answered Cancel"},
        {MB_ABORTRETRYIGNORE, IDABORT, "answered Abort"},
    };
    for (const Case& c : cases) {
        // A box that reached the screen would never be answered here.
        QTimer watchdog;
        bool shown = false;
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                shown = true;
                box->close();
            }
        });
        // The timer repeats and needs a running event loop, which a box on the screen would
        // provide; it then closes the box so that the test fails instead of hanging.
        watchdog.start(50);
        ::testing::internal::CaptureStderr();
        const int answer = AfxMessageBox("The file cannot be written.", c.type);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(shown) << c.type;
        EXPECT_EQ(answer, c.answer) << c.type;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(errors.rfind("quelmar: The file cannot be written.\n", 0), 0u) << errors;
        if (*c.said)
            EXPECT_NE(errors.find(c.said), std::string::npos) << errors;
        else
            EXPECT_EQ(errors, "quelmar: The file cannot be written.\n");
    }
}

TEST(MessageBox, WithNobodyToAnswerDialogsAreCancelledUnshown)
{
    test_support::ScopedResources resources;
    const ScopedNoOneToAnswer noOne;
    bool observed = false;
    // If DoModal got as far as the observer, the dialog would end with IDOK; both the answer and
    // the flag would then show it.
    platform::dialog::SetModalDialogObserver([&](CDialog& dialog) {
        observed = true;
        dialog.EndDialog(IDOK);
    });
    ::testing::internal::CaptureStderr();
    CDialog about(100);
    EXPECT_EQ(about.DoModal(), IDCANCEL);
    QDialog printing;
    printing.setWindowTitle("Print");
    bool shown = false;
    // A dialog that ran would be accepted by this, and seen.
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        shown = printing.isVisible();
        printing.accept();
    });
    // The timer is already due when RunDialog starts, so an event loop inside it would accept the
    // dialog and return Accepted instead of Rejected.
    answer.start(0);
    EXPECT_EQ(platform::print::RunDialog(printing), QDialog::Rejected);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // The observer refers to a local variable and must be gone before the test returns.
    platform::dialog::SetModalDialogObserver(nullptr);
    EXPECT_FALSE(observed);
    EXPECT_FALSE(shown);
    EXPECT_NE(errors.find("the dialog \"About Quelmar\" is cancelled"), std::string::npos) << errors;
    EXPECT_NE(errors.find("the dialog \"Print\" is cancelled"), std::string::npos) << errors;
}

}  // namespace
