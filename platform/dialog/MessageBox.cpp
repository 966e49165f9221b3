#include "platform/dialog/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <cstdio>

#include "platform/core/String.h"
#include "platform/dialog/OwnerFocus.h"
#include "platform/dialog/Unattended.h"
#include "platform/resource/QtImages.h"
#include "platform/seams/MessageBoxAnswers.h"

namespace platform::dialog {
namespace {

// The string resource that holds the application's name.
constexpr UINT kApplicationTitleId = 57344;
// The icon of the application's resource set, which its frame carries too.
constexpr std::uint16_t kApplicationIconId = 128;

using seams::MessageBoxRequest;

// A test's answers, when it gives them.
const seams::MessageBoxResponder& Responder() { return seams::InForce<seams::MessageBoxAnswers>(); }

QMessageBox::Icon IconFor(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<ButtonChoice> ButtonsFor(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

// Every box carries the application's icon, as the frame does.
QIcon ApplicationIcon() { return res::LoadIcon(kApplicationIconId); }

const char* ButtonName(int result)
{
    switch (result) {
    case IDCANCEL: return "Cancel";
    case IDNO: return "No";
    case IDABORT: return "Abort";
    default: return "OK";
    }
}

// With nobody to answer, the text goes where a script or its log sees it,
// and the box takes the answer that changes nothing.
int AnswerOnErrorStream(const MessageBoxRequest& request)
{
    const int answer = SafeAnswer(request.type);
    std::fprintf(stderr, "quelmar: %s\n", request.text.c_str());
    if (ButtonsFor(request.type).size() > 1)
        std::fprintf(stderr, "quelmar: answered %s: there is no screen to ask on\n", ButtonName(answer));
    std::fflush(stderr);
    return answer;
}

// The window the box answers: the dialog or window in use, else the
// program's own visible window. Owned by it, the box is transient for it and
// centred over it; a box without an owner would belong to the toolkit's
// hidden group leader and open in the middle of the screen.
QWidget* OwnerForBox()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && !window->isMinimized() && (type == Qt::Window || type == Qt::Dialog))
            return window;
    }
    return nullptr;
}

int ShowOnScreen(const MessageBoxRequest& request)
{
    QWidget* owner = OwnerForBox();
    QMessageBox box(IconFor(request.type), QString::fromStdString(request.caption),
                    QString::fromStdString(request.text), QMessageBox::NoButton, owner);
    box.setWindowIcon(ApplicationIcon());
    const std::vector<ButtonChoice> choices = ButtonsFor(request.type);
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button);
    const std::size_t defaultIndex = (request.type & MB_DEFBUTTON2) && choices.size() > 1 ? 1 : 0;
    box.setDefaultButton(choices[defaultIndex].button);
    {
        const OwnerFocus backToOwner(owner);
        box.exec();
    }
    const auto pressed = box.standardButton(box.clickedButton());
    for (const ButtonChoice& choice : choices) {
        if (choice.button == pressed)
            return choice.result;
    }
    // Closed without a button: the box's cancel answer, or its only button.
    for (const ButtonChoice& choice : choices) {
        if (choice.result == IDCANCEL)
            return IDCANCEL;
    }
    return choices.size() == 1 ? choices.front().result : IDCANCEL;
}

}  // namespace

std::string ApplicationTitle()
{
    CString title;
    if (title.LoadString(kApplicationTitleId))
        return title.Str();
    return "Quelmar";
}

}  // namespace platform::dialog

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    using namespace platform::dialog;
    const MessageBoxRequest request{ApplicationTitle(), lpszText ? lpszText : "", nType};
    if (Responder())
        return Responder()(request);
    if (NoOneCanAnswer())
        return AnswerOnErrorStream(request);
    return ShowOnScreen(request);
}
