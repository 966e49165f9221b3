// Closing or replacing a modified document asks whether to save it, under the
// document's title: Yes saves (asking for a name when it has none), No drops
// the changes, Cancel keeps it. The program never marks its document
// modified, so it never asks; these cases mark it by hand.
#include <filesystem>
#include <fstream>

#include "platform/dialog/MessageBox.h"
#include "platform/framework/FileDialog.h"
#include "platform/seams/FileDialogAnswers.h"
#include "tests/support/AppFixture.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/Scratch.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using platform::seams::FileDialogAnswer;
using quelmar_test::FileDialogAnswers;
using quelmar_test::MessageBoxAnswers;

class SaveModified : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartApp());
        document_ = View()->GetDocument();
        ASSERT_NE(document_, nullptr);
    }

    // The document opened from a file of the scratch folder holding `text`.
    void OpenFile(const char* name, const char* text)
    {
        std::ofstream(folder_ / name) << text;
        ASSERT_NE(theApp.OpenDocumentFile((folder_ / name).c_str()), nullptr);
    }

    quelmar_test::ScratchFolder folder_;
    CDocument* document_ = nullptr;
    // A case that leaves its document modified is asked again when the
    // fixture closes the program; this answers that question, No.
    MessageBoxAnswers atClose_{IDNO};
};

enum class Dialog { NotAsked, Chooses, Cancelled, ChoosesANameTooLong };

struct SaveCase {
    const char* name;
    bool modified;
    bool fromFile;  // opened from "kept.qlm" rather than new
    int answer;     // to the question, when asked
    Dialog dialog;
    BOOL result;
    bool modifiedAfter;
    // What the folder holds afterwards: "kept.qlm" with its earlier text or
    // rewritten (the document writes no bytes), and whether "chosen.qlm" is there.
    bool keptRewritten;
    bool chosenWritten;
};

const SaveCase kSaveCases[] = {
    {"unmodified_asks_nothing", false, true, IDCANCEL, Dialog::NotAsked, TRUE, false, false, false},
    {"cancel_keeps_it", true, true, IDCANCEL, Dialog::NotAsked, FALSE, true, false, false},
    {"no_drops_the_changes", true, true, IDNO, Dialog::NotAsked, TRUE, true, false, false},
    {"yes_writes_its_file", true, true, IDYES, Dialog::NotAsked, TRUE, false, true, false},
    {"yes_asks_a_new_one_for_a_name", true, false, IDYES, Dialog::Chooses, TRUE, false, false, true},
    {"yes_then_cancelling_the_dialog_keeps_it", true, false, IDYES, Dialog::Cancelled, FALSE, true, false, false},
    {"yes_with_a_name_that_cannot_be_made_is_reported", true, false, IDYES, Dialog::ChoosesANameTooLong, FALSE, true,
     false, false},
};

class SaveModifiedCases : public SaveModified, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveModifiedCases, AsksUnderTheTitleAndDoesWhatTheAnswerSays)
{
    const SaveCase& c = GetParam();
    if (c.fromFile)
        OpenFile("kept.qlm", "earlier");
    const std::string title = document_->GetTitle().Str();
    ASSERT_EQ(title, c.fromFile ? "kept.qlm" : "Untitled");
    document_->SetModifiedFlag(c.modified);

    MessageBoxAnswers boxes(c.answer);
    // A name longer than a folder entry can hold cannot be created.
    const std::string tooLong = std::string(300, 'n') + ".qlm";
    const std::string chosen = folder_ / (c.dialog == Dialog::ChoosesANameTooLong ? tooLong : "chosen.qlm");
    FileDialogAnswers dialog(c.dialog == Dialog::Cancelled ? FileDialogAnswer{} : FileDialogAnswer{IDOK, chosen});

    EXPECT_EQ(document_->SaveModified(), c.result);

    const std::vector<std::string> shown = boxes.Texts();
    if (c.modified) {
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), "Save changes to " + title + "?");
        EXPECT_EQ(boxes.shown.front().type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
    }
    EXPECT_EQ(shown.size(), !c.modified ? 0u : c.dialog == Dialog::ChoosesANameTooLong ? 2u : 1u);
    if (c.dialog == Dialog::ChoosesANameTooLong && shown.size() == 2) {
        EXPECT_NE(shown[1].find(tooLong), std::string::npos) << shown[1];
    }
    EXPECT_EQ(dialog.requests.size(), c.dialog == Dialog::NotAsked ? 0u : 1u);
    if (!dialog.requests.empty()) {
        EXPECT_FALSE(dialog.requests[0].openFile);
        EXPECT_EQ(dialog.requests[0].initialName, title);
    }
    EXPECT_EQ(document_->IsModified() != FALSE, c.modifiedAfter);
    if (c.fromFile) {
        EXPECT_EQ(fs::file_size(folder_ / "kept.qlm"), c.keptRewritten ? 0u : 7u);
    }
    EXPECT_EQ(fs::exists(folder_ / "chosen.qlm"), c.chosenWritten);
    if (c.chosenWritten) {
        EXPECT_EQ(document_->GetPathName().Str(), folder_ / "chosen.qlm");
        EXPECT_EQ(Frame()->GetWindowText().Str(), "chosen.qlm - Quelmar");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveModifiedCases, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Through the program's own commands: Cancel keeps the window and the
// document; No lets the window close and New replace the document.
TEST_F(SaveModified, CancelKeepsTheWindowAndTheDocumentNoLetsThemGo)
{
    document_->SetModifiedFlag();
    {
        MessageBoxAnswers cancel(IDCANCEL);
        Frame()->SendMessage(WM_CLOSE);
        ASSERT_NE(theApp.m_pMainWnd, nullptr);
        Frame()->RunCommand(ID_FILE_NEW);
        EXPECT_EQ(cancel.Texts(), (std::vector<std::string>{"Save changes to Untitled?", "Save changes to Untitled?"}));
        EXPECT_TRUE(document_->IsModified());
    }
    {
        MessageBoxAnswers no(IDNO);
        Frame()->RunCommand(ID_FILE_NEW);
        EXPECT_EQ(no.Texts(), std::vector<std::string>{"Save changes to Untitled?"});
        EXPECT_FALSE(document_->IsModified());  // the new document
        document_->SetModifiedFlag();
        Frame()->SendMessage(WM_CLOSE);
        EXPECT_EQ(theApp.m_pMainWnd, nullptr);
        EXPECT_EQ(no.shown.size(), 2u);
    }
}

}  // namespace
}  // namespace app_test
