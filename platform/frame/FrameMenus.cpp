#include "platform/frame/FrameMenus.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <algorithm>
#include <functional>

#include "platform/frame/MenuBarKeys.h"
#include "platform/frame/MenuStyle.h"
#include "platform/frame/PromptingMenu.h"
#include "platform/framework/App.h"
#include "platform/framework/CommandStrings.h"
#include "platform/framework/Frame.h"
#include "platform/resource/MenuTemplate.h"

namespace platform::frame {

namespace {

// While one of the menus is open the message pane is the menu's: it shows
// the prompt of the item highlighted, which each popup reports itself. Every
// other status tip is dropped meanwhile: Qt's own for the menus (the empty
// one it sends when the pointer leaves a menu, for one, would wipe the prompt
// of the item still highlighted), and a toolbar button's that the opening
// menu covers.
class MenuOwnsMessagePane : public QObject {
public:
    MenuOwnsMessagePane(QObject* parent, std::function<bool()> menuOpen)
        : QObject(parent), menuOpen_(std::move(menuOpen))
    {
    }

protected:
    // True ends the event here, before FrameWidget::event can write the tip to the pane; with no
    // popup open, tips pass.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::StatusTip && menuOpen_(); }

private:
    std::function<bool()> menuOpen_;
};

// A menu item names its key (Ctrl+N) as its shortcut, so that Qt draws it in
// the key column and a screen reader hears it as the item's shortcut rather
// than as part of its name. The key itself is the frame's accelerator: the
// item's shortcut is only for show, and never carries out the command. While
// the menu bar has the keyboard (after Alt, or a menu closed with Escape) Qt
// finds both for the key and calls them ambiguous; the key then goes to the
// frame's accelerator, as when the frame has the keyboard.
class ShortcutShownOnly : public QObject {
public:
    explicit ShortcutShownOnly(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->isAmbiguous() && window_) {
            for (QAction* accelerator : window_->actions()) {
                if (accelerator->shortcut() == shortcut->key()) {
                    accelerator->trigger();
                    break;
                }
            }
        }
        return true;
    }

private:
    QPointer<QWidget> window_;
};

}  // namespace

FrameMenus::FrameMenus(QMainWindow* window, const res::MenuTemplate& menu, CFrameWnd* frame)
    : frame_(frame), style_(new MenuStyle), shortcutsShownOnly_(std::make_unique<ShortcutShownOnly>(window)),
      idleHook_(std::make_unique<QObject>())
{
    QMenuBar* bar = window->menuBar();
    style_->setParent(bar);
    bar->setStyle(style_);
    paneFilter_ = new MenuOwnsMessagePane(bar, [this] { return AnyPopupOpen(); });
    window->installEventFilter(paneFilter_);
    bar->clear();
    for (const res::MenuItem& item : menu.items) {
        if (item.IsPopup()) {
            QMenu* popup = AddPopup(QString::fromStdString(item.text), bar);
            bar->addMenu(popup);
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
    AddMenuBarKey(window);
    // A closed menu's items are read by screen readers too: they follow the
    // commands' state at every idle moment, as the toolbar's buttons do, not
    // only when their popup opens.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, idleHook_.get(), [this] {
            for (const QPointer<PromptingMenu>& popup : promptingPopups_) {
                if (popup)
                    UpdateItemStates(popup);
            }
        });
    }
}

FrameMenus::~FrameMenus()
{
    // The window may outlive the menus by a moment: nothing of it calls back.
    delete paneFilter_;
    // The popups belong to the menu bar's widgets and may already be gone, which the QPointer
    // shows as null. Those left hold a callback to this object, so it is cut.
    for (const QPointer<PromptingMenu>& popup : promptingPopups_) {
        if (popup)
            popup->StopReporting();
    }
}

bool FrameMenus::AnyPopupOpen() const
{
    // Submenus are in the list too, so an open popup counts at any depth.
    return std::any_of(popups_.begin(), popups_.end(), [](const QMenu* popup) { return popup->isVisible(); });
}

QMenu* FrameMenus::AddPopup(const QString& title, QWidget* parent)
{
    auto* popup = new PromptingMenu(title, parent, [this](QAction* highlighted) { ShowPrompt(highlighted); });
    // A widget's style does not pass to its children, so each popup, nested or not, is given it.
    popup->setStyle(style_);
    popups_.push_back(popup);
    promptingPopups_.emplace_back(popup);
    return popup;
}

void FrameMenus::ShowPrompt(QAction* highlighted)
{
    // No highlight and an item without a prompt end alike, in the idle message.
    const QString prompt = highlighted ? highlighted->statusTip() : QString();
    if (prompt.isEmpty())
        frame_->SetMessageText(AFX_IDS_IDLEMESSAGE);
    else
        frame_->SetMessageText(prompt.toUtf8().constData());
}

void FrameMenus::AddItems(QMenu* menu, const std::vector<res::MenuItem>& items)
{
    for (const res::MenuItem& item : items) {
        if (item.IsPopup()) {
            QMenu* popup = AddPopup(QString::fromStdString(item.text), menu);
            menu->addMenu(popup);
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
        ShowKeyAsShortcut(action);
        action->setData(static_cast<uint>(item.id));
        action->setEnabled(!item.IsGrayed());
        action->setStatusTip(QString::fromStdString(LoadCommandStrings(item.id).prompt));
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, menu, [this, id] { frame_->RunCommand(id); });
        commandActions_.push_back(action);
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { UpdatePopup(menu); });
}

void FrameMenus::ShowKeyAsShortcut(QAction* action)
{
    const QString text = action->text();
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return;
    const QKeySequence key = QKeySequence::fromString(text.mid(tab + 1), QKeySequence::PortableText);
    // A key name Qt cannot read stays in the text, where Qt still shows it.
    if (key.isEmpty() || key[0].key() == Qt::Key_unknown)
        return;
    action->setText(text.left(tab));
    action->setShortcut(key);
    // Only while the popup has the keyboard, so that it never competes with
    // the frame's accelerator for the key.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->installEventFilter(shortcutsShownOnly_.get());
}

QAction* FrameMenus::FindAction(UINT nID) const
{
    for (QAction* action : commandActions_) {
        if (action->data().toUInt() == nID)
            return action;
    }
    return nullptr;
}

QString FrameMenus::ItemName(UINT nID) const
{
    const QAction* action = FindAction(nID);
    if (!action)
        return QString();
    // "&Status Bar" names the bar "Status Bar"; "&&" stands for one "&".
    const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the mark and takes the character after it unseen, so "R&&D" gives "R&D"; an "&" at
        // the very end has nothing to mark and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        name += text[i];
    }
    return name;
}

QMenu* FrameMenus::CreateBarsMenu(QWidget* parent) const
{
    auto* menu = new QMenu(parent);
    for (QAction* item : commandActions_) {
        const UINT id = item->data().toUInt();
        if (!frame_->GetControlBar(id))
            continue;
        const CommandState state = frame_->QueryCommandState(id);
        QAction* entry = menu->addAction(item->text());
        entry->setStatusTip(item->statusTip());
        entry->setEnabled(state.enabled);
        entry->setCheckable(true);
        entry->setChecked(state.checked);
        // Captures the frame itself rather than this object, since the caller owns the menu and
        // may keep it longer.
        QObject::connect(entry, &QAction::triggered, menu, [frame = frame_, id] { frame->RunCommand(id); });
    }
    return menu;
}

void FrameMenus::UpdatePopup(QMenu* menu)
{
    // The placeholder of the recent files: the first recent entry carries its
    // command too, so it is told apart by being none of the entries.
    const QList<QAction*> actions = menu->actions();
    const auto placeholder = std::find_if(actions.begin(), actions.end(), [this](QAction* action) {
        return action->data().toUInt() == ID_FILE_MRU_FILE1 &&
               std::find(recentFileActions_.begin(), recentFileActions_.end(), action) == recentFileActions_.end();
    });
    if (placeholder != actions.end())
        UpdateRecentFiles(menu, *placeholder);
    UpdateItemStates(menu);
}

void FrameMenus::UpdateItemStates(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        const UINT id = action->data().toUInt();
        // The recent files' entries and their placeholder are the list's.
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16)
            continue;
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
    // The placeholder is hidden, not removed, when there are files: it marks where entries go and
    // lets UpdatePopup find the spot next time.
    placeholder->setEnabled(false);
    const QString prompt = QString::fromStdString(LoadCommandStrings(ID_FILE_MRU_FILE1).prompt);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const UINT id = ID_FILE_MRU_FILE1 + static_cast<UINT>(i);
        QString name = QString::fromStdString(files[i]);
        // A single "&" in a path would be read as a mnemonic, so it is doubled.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // With i = 0 and "R&D.txt" the text is "&1 R&&D.txt" and the id ID_FILE_MRU_FILE1 + 0. The
        // name is filled in last, so a "%1" within it is left alone.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name), menu);
        action->setData(id);
        action->setStatusTip(prompt);
        QObject::connect(action, &QAction::triggered, menu, [this, id] { frame_->RunCommand(id); });
        // Inserting each one just before the placeholder keeps the list's order.
        menu->insertAction(placeholder, action);
        recentFileActions_.push_back(action);
    }
}

}  // namespace platform::frame
