#include "platform/frame/FrameMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/framework/App.h"
#include "platform/framework/CommandStrings.h"
#include "platform/framework/Frame.h"
#include "platform/resource/MenuTemplate.h"

namespace platform::frame {

FrameMenus::FrameMenus(QMainWindow* window, const res::MenuTemplate& menu, CFrameWnd* frame) : frame_(frame)
{
    QMenuBar* bar = window->menuBar();
    bar->clear();
    for (const res::MenuItem& item : menu.items) {
        if (item.IsPopup()) {
            QMenu* popup = bar->addMenu(QString::fromStdString(item.text));
            popups_.push_back(popup);
            AddItems(popup, item.children);
        } else if (!item.IsSeparator()) {
            // A command right on the menu bar.
            QAction* action = bar->addAction(QString::fromStdString(item.text));
            action->setData(static_cast<uint>(item.id));
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, bar, [this, id] { frame_->RunCommand(id); });
            commandActions_.push_back(action);
        }
    }
}

FrameMenus::~FrameMenus() = default;

void FrameMenus::AddItems(QMenu* menu, const std::vector<res::MenuItem>& items)
{
    for (const res::MenuItem& item : items) {
        if (item.IsPopup()) {
            QMenu* popup = menu->addMenu(QString::fromStdString(item.text));
            popups_.push_back(popup);
            AddItems(popup, item.children);
            continue;
        }
        if (item.IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        // The text after a tab is the key's name: Qt shows it in the
        // right-hand column; the keys themselves are the accelerators'.
        QAction* action = menu->addAction(QString::fromStdString(item.text));
        action->setData(static_cast<uint>(item.id));
        action->setEnabled(!item.IsGrayed());
        action->setStatusTip(QString::fromStdString(LoadCommandStrings(item.id).prompt));
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, menu, [this, id] { frame_->RunCommand(id); });
        commandActions_.push_back(action);
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { UpdatePopup(menu); });
}

QAction* FrameMenus::FindAction(UINT nID) const
{
    for (QAction* action : commandActions_) {
        if (action->data().toUInt() == nID)
            return action;
    }
    return nullptr;
}

void FrameMenus::UpdatePopup(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        if (std::find(recentFileActions_.begin(), recentFileActions_.end(), action) != recentFileActions_.end())
            continue;
        const UINT id = action->data().toUInt();
        if (id == ID_FILE_MRU_FILE1) {
            UpdateRecentFiles(menu, action);
            continue;
        }
        const CommandState state = frame_->QueryCommandState(id);
        action->setEnabled(state.enabled);
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
    }
}

void FrameMenus::UpdateRecentFiles(QMenu* menu, QAction* placeholder)
{
    for (QAction* action : recentFileActions_) {
        menu->removeAction(action);
        delete action;
    }
    recentFileActions_.clear();

    CWinApp* app = AfxGetApp();
    const std::vector<std::string> files = app ? app->GetRecentFiles() : std::vector<std::string>();
    // An empty list keeps the placeholder's text, grayed.
    placeholder->setVisible(files.empty());
    placeholder->setEnabled(false);
    const QString prompt = QString::fromStdString(LoadCommandStrings(ID_FILE_MRU_FILE1).prompt);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const UINT id = ID_FILE_MRU_FILE1 + static_cast<UINT>(i);
        QString name = QString::fromStdString(files[i]);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), menu);
        action->setData(id);
        action->setStatusTip(prompt);
        QObject::connect(action, &QAction::triggered, menu, [this, id] { frame_->RunCommand(id); });
        menu->insertAction(placeholder, action);
        recentFileActions_.push_back(action);
    }
}

}  // namespace platform::frame
