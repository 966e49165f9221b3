// An exception's ReportError goes to the reporter that the dialogs register
// at start, a message box; without one its text goes to the error stream and
// the answer is 0, since nobody answered.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/CommandIds.h"
#include "platform/core/ErrorReports.h"
#include "platform/core/Exception.h"
#include "platform/core/Styles.h"
#include "platform/dialog/ExceptionReports.h"
#include "platform/file/FileException.h"
#include "platform/seams/MessageBoxAnswers.h"

namespace {

using platform::core::ErrorReporter;

// Installs a reporter for its life, then puts back the one it replaced.
class ScopedErrorReporter {
public:
    // SetErrorReporter hands back the reporter it replaces, so installing the new one and
    // remembering the old one are a single step; nullptr is accepted and means no reporter.
    explicit ScopedErrorReporter(ErrorReporter reporter) : m_previous(platform::core::SetErrorReporter(reporter)) {}
    ~ScopedErrorReporter() { platform::core::SetErrorReporter(m_previous); }
    ScopedErrorReporter(const ScopedErrorReporter&) = delete;
    ScopedErrorReporter& operator=(const ScopedErrorReporter&) = delete;

private:
    ErrorReporter m_previous;
};

const CFileException& DiskFull()
{
    // Static, so the reference returned stays valid; each test copies it before calling
    // ReportError.
    static const CFileException full(CFileException::diskFull, -1, "/tmp/picture.bmp");
    return full;
}

TEST(ExceptionReports, WithoutAReporterTheTextGoesToTheErrorStream)
{
    const ScopedErrorReporter none(nullptr);
    CException plain;
    CFileException full = DiskFull();
    struct Case {
        CException* exception;
        std::string said;
    };
    // Both exceptions are reported through a CException pointer, and the expected line is the
    // exception's message between "quelmar: " and a newline.
    const Case cases[] = {
        {&plain, "quelmar: An unsupported operation was attempted.\n"},
        {&full, "quelmar: " + DiskFull().GetErrorMessage().Str() + "\n"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        // Kept in a variable so that the capture is ended before the answer is checked; the next
        // round starts a new capture.
        const int answer = c.exception->ReportError();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
        EXPECT_EQ(answer, 0) << c.said;
    }
}

// A plain function can capture nothing, so Recording leaves what it was given in these globals.
std::string g_reported;
UINT g_reportedType = 0;

int Recording(const char* text, UINT type)
{
    g_reported = text;
    g_reportedType = type;
    // Differs from the 0 given without a reporter, so the test can tell that this answer is passed
    // back.
    return IDCANCEL;
}

TEST(ExceptionReports, TheRegisteredReporterShowsTheTextAndGivesTheAnswer)
{
    const ScopedErrorReporter recording(&Recording);
    CFileException full = DiskFull();
    EXPECT_EQ(full.ReportError(MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(g_reported, DiskFull().GetErrorMessage().Str());
    EXPECT_EQ(g_reportedType, static_cast<UINT>(MB_OKCANCEL));
}

TEST(ExceptionReports, TheDialogsRegisterTheMessageBox)
{
    // Besides clearing the reporter first, this undoes the registration made below when the test
    // ends.
    const ScopedErrorReporter none(nullptr);
    platform::dialog::RegisterMessageBoxReports();
    platform::seams::MessageBoxRequest shown;
    // Answers in place of a window and keeps the request; IDOK is again distinct from 0.
    const platform::seams::ScopedMessageBoxResponder boxes([&](const platform::seams::MessageBoxRequest& request) {
        shown = request;
        return IDOK;
    });
    CException plain;
    EXPECT_EQ(plain.ReportError(), IDOK);
    EXPECT_EQ(shown.text, "An unsupported operation was attempted.");
    // ReportError was called without a type, so this is its default.
    EXPECT_EQ(shown.type, static_cast<UINT>(MB_ICONEXCLAMATION));
}

}  // namespace
