// The frame's menu bar, built from its menu resource. Before a popup opens,
// every item is enabled exactly when the frame's command route handles it,
// and the recent-file entries take the place of their placeholder.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "platform/core/Types.h"

class CFrameWnd;
class QAction;
class QMainWindow;
class QMenu;
class QStyle;
class QWidget;

namespace platform::res {
struct MenuTemplate;
struct MenuItem;
}  // namespace platform::res

namespace platform::frame {

class PromptingMenu;

class FrameMenus {
public:
    FrameMenus(QMainWindow* window, const res::MenuTemplate& menu, CFrameWnd* frame);
    ~FrameMenus();
    FrameMenus(const FrameMenus&) = delete;
    FrameMenus& operator=(const FrameMenus&) = delete;

    // Brings a popup's items up to date, as just before it opens.
    void UpdatePopup(QMenu* menu);
    // Enables and checks a popup's command items as their commands' state
    // says; the recent-file entries stay as they are.
    void UpdateItemStates(QMenu* menu);
    // The action of command nID (the first one), or null.
    QAction* FindAction(UINT nID) const;
    // The text of command nID's item as a name: no mnemonic, no key; empty
    // when no item has the command.
    QString ItemName(UINT nID) const;
    // The menu a right click on a bar opens: one entry for each of the
    // frame's bars that an item shows and hides, with that item's text, in
    // the menus' order, checked while its bar shows. The caller owns it.
    QMenu* CreateBarsMenu(QWidget* parent) const;

private:
    QMenu* AddPopup(const QString& title, QWidget* parent);
    bool AnyPopupOpen() const;
    void AddItems(QMenu* menu, const std::vector<res::MenuItem>& items);
    // The message pane shows the prompt of the item highlighted, greyed or not.
    void ShowPrompt(QAction* highlighted);
    void UpdateRecentFiles(QMenu* menu, QAction* placeholder);
    void ShowKeyAsShortcut(QAction* action);

    CFrameWnd* frame_;
    QStyle* style_;
    QPointer<QObject> paneFilter_;
    std::vector<QPointer<PromptingMenu>> promptingPopups_;
    std::vector<QMenu*> popups_;
    std::vector<QAction*> commandActions_;
    std::vector<QAction*> recentFileActions_;
    std::unique_ptr<QObject> shortcutsShownOnly_;
    // The context of the idle-time update: it ends with the menus.
    std::unique_ptr<QObject> idleHook_;
};

}  // namespace platform::frame
