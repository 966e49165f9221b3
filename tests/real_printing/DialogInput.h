// What a person does with menus, drop-down lists, fields and modal dialogs,
// through the X server. An input that opens a modal dialog returns only
// once that dialog has closed, so a dialog is answered from inside its own
// loop: an answer set up before the input runs when the dialog shows.
#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

#include "platform/core/Types.h"

class QComboBox;
class QDialog;
class QWidget;

namespace real_printing {

// Answers the next modal dialog that shows and takes the focus (not the one
// open already, which an answer made inside another answer's dialog would
// find first): `answer` runs once, from inside the dialog's loop, and should
// close the dialog as a person would. A dialog it leaves open (a failed
// assertion returns from the answer halfway) fails the test by its title and
// is closed, so that a failed answer cannot hang the test.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QDialog&)> answer);
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool Answered() const { return answered_; }
    // The window title of the dialog answered.
    const QString& Title() const { return title_; }

private:
    void Poll();

    std::function<void(QDialog&)> answer_;
    QPointer<QWidget> openAlready_;
    QTimer timer_;
    bool answered_ = false;
    QString title_;
};

// Clicks the menu title `menu` ("&File") of the window's menu bar, then its
// item for `command`. False when either is not there or does not open.
bool ChooseMenuItem(QWidget* window, const QString& menu, UINT command);

// Clicks the toolbar button for `command` in the window's toolbar.
bool ClickToolbarButton(QWidget* window, UINT command);

// Opens the drop-down list with a click and clicks its item `index`.
bool ChooseInList(QComboBox* list, int index);

// Clicks the widget in its middle, once it can be clicked.
bool ClickOn(QWidget* widget);

// Where screenshots go: the folder QUELMAR_SCREENSHOTS names, else a
// scratch folder that ends with the run.
QString ScreenshotPath(const QString& name);

}  // namespace real_printing
