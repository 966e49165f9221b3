// The user's answers to message boxes and the file dialog, for the length of
// a scope: whatever way a test leaves it (a failed ASSERT included), the
// screen, or the answers before, come back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/dialog/MessageBox.h"
#include "platform/framework/FileDialog.h"
#include "platform/seams/FileDialogAnswers.h"
#include "platform/seams/MessageBoxAnswers.h"

namespace quelmar_test {

// Answers every message box, keeping what each one said.
class MessageBoxAnswers {
public:
    explicit MessageBoxAnswers(int answer = IDOK) : answer_(answer) {}
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

    // The texts shown, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& request : shown)
            texts.push_back(request.text);
        return texts;
    }

    std::vector<platform::seams::MessageBoxRequest> shown;

private:
    int answer_;
    platform::seams::ScopedMessageBoxResponder responder_{[this](const platform::seams::MessageBoxRequest& r) {
        shown.push_back(r);
        return answer_;
    }};
};

// Answers the file dialog with one choice, keeping each request; a second
// request is cancelled.
class FileDialogAnswers {
public:
    explicit FileDialogAnswers(platform::seams::FileDialogAnswer answer) : answer_(std::move(answer)) {}
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    std::vector<platform::seams::FileDialogRequest> requests;

private:
    platform::seams::FileDialogAnswer answer_;
    platform::seams::ScopedFileDialogResponder responder_{[this](const platform::seams::FileDialogRequest& r) {
        requests.push_back(r);
        return requests.size() == 1 ? answer_ : platform::seams::FileDialogAnswer{};
    }};
};

}  // namespace quelmar_test
