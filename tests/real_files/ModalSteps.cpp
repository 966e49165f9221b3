#include "tests/real_files/ModalSteps.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "tests/support/ModalWatch.h"
#include "tests/support/RealInput.h"

namespace real_files {

ModalSteps::ModalSteps(std::vector<Step> steps) : waiting_(steps.begin(), steps.end())
{
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(50);
}

ModalSteps::~ModalSteps() { poll_.stop(); }

void ModalSteps::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (std::find(seen_.begin(), seen_.end(), QPointer<QWidget>(modal)) != seen_.end())
        return;
    seen_.emplace_back(modal);
    if (waiting_.empty()) {
        unexpected_.push_back(modal->windowTitle());
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        return;
    }
    Step step = std::move(waiting_.front());
    waiting_.pop_front();
    ++running_;
    // Held from now: a step that leaves its window open (a failed assertion
    // returns from it halfway) fails the test by the window's title, and the
    // window is closed instead of holding the test in its loop.
    auto hold = std::make_shared<real_input::ModalHold>(modal);
    // The poll timer's own slot must end: Qt runs no timer's slot inside
    // itself, and a modal this step opens needs the poll to find it.
    QTimer::singleShot(0, &poll_, [this, step = std::move(step), window = QPointer<QWidget>(modal), hold]() mutable {
        if (window && real_input::WaitUntil([&window] { return !window || window->isActiveWindow(); }) && window)
            step(*window);
        hold.reset();
        --running_;
    });
}

std::string BoxText(QWidget& modal)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box ? box->text().toStdString() : std::string();
}

std::string DefaultButtonText(QWidget& modal)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    QPushButton* button = box ? box->defaultButton() : nullptr;
    return button ? button->text().remove(QLatin1Char('&')).toStdString() : std::string();
}

}  // namespace real_files
