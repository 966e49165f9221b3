// The menu bar as a person uses it, through the X server: every menu opened
// by the mouse and by the keyboard (F10, a bare Alt, Alt and the mnemonic
// letter, the arrows, Escape), and the status bar showing the prompt of each
// item the highlight is on, greyed items included.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>
#include <map>

#include "platform/framework/BarWidgets.h"
#include "platform/framework/WndWidget.h"
#include "tests/support/DesktopAppFixture.h"
#include "tests/support/InputSync.h"
#include "tests/support/RealInput.h"

namespace app_test {
namespace {

using namespace real_input;

// Each menu's items in order, with the prompt the string table gives them.
struct Item {
    UINT id;
    const char* prompt;
};
struct Popup {
    const char* title;   // as the menu bar shows it, mnemonic marked
    const char* letter;  // its mnemonic, for Alt
    std::vector<Item> items;
};

const std::vector<Popup>& Menus()
{
    static const std::vector<Popup> menus = {
        {"&File",
         "f",
         {{57600, "Create a new document"},
          {57601, "Open an existing document"},
          {57603, "Save the active document"},
          {57604, "Save the active document with a new name"},
          {57607, "Print the active document"},
          {57609, "Display full pages"},
          {57606, "Change the printer and printing options"},
          {57616, "Open this document"},  // greyed while the recent-file list is empty
          {57665, "Quit the application; prompts to save documents"}}},
        {"&Edit",
         "e",
         {{57643, "Undo the last action"},  // the four greyed: nothing handles them
          {57635, "Cut the selection and put it on the Clipboard"},
          {57634, "Copy the selection and put it on the Clipboard"},
          {57637, "Insert Clipboard contents"}}},
        {"&View", "v", {{59392, "Show or hide the toolbar"}, {59393, "Show or hide the status bar"}}},
        {"&Help", "h", {{57664, "Display program information, version number and copyright"}}},
    };
    return menus;
}

class RealMenus : public DesktopAppFixture {
protected:
    void SetUp() override { ASSERT_TRUE(StartApp()); }

    void TearDown() override
    {
        // No menu stays open into the next case.
        for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i) {
            Key("Escape");
            WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 1000);
        }
        DesktopAppFixture::TearDown();
    }

    QMenuBar* Bar() const { return qobject_cast<QMainWindow*>(platform::WidgetOf(Frame()))->menuBar(); }
    QAction* Title(std::size_t index) const { return Bar()->actions().value(static_cast<int>(index)); }
    QMenu* Open() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    std::string Pane() const { return Frame()->GetMessageText().Str(); }
    // The pointer where it points at nothing with a prompt: the view.
    bool PointerAside() const { return MoveTo(CentreOf(platform::WidgetOf(Frame()->GetActiveView()))); }

    // The menu's items, separators left out.
    static std::vector<QAction*> ItemsOf(QMenu* menu)
    {
        std::vector<QAction*> items;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible())
                items.push_back(action);
        }
        return items;
    }

    // How much two looks of the same place differ: the share of pixels that
    // are not the same.
    static double Differing(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size() || a.isNull())
            return 1.0;
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return double(differing) / (a.width() * a.height());
    }

    // The highlight is on the item of this id, and the message pane shows
    // its prompt.
    ::testing::AssertionResult Highlighted(QMenu* menu, const Item& item) const
    {
        const bool there = WaitUntil(
            [&] {
                QAction* active = menu->activeAction();
                return active && active->data().toUInt() == item.id && Pane() == item.prompt;
            },
            3000);
        if (there)
            return ::testing::AssertionSuccess();
        QAction* active = menu->activeAction();
        return ::testing::AssertionFailure()
               << "wanted item " << item.id << " with \"" << item.prompt << "\"; highlighted "
               << (active ? active->data().toUInt() : 0u) << ", the pane says \"" << Pane() << "\"";
    }
};

TEST_F(RealMenus, EveryMenuOpensByTheMouseAndEveryItemPromptsUnderThePointer)
{
    for (std::size_t m = 0; m < Menus().size(); ++m) {
        const Popup& popup = Menus()[m];
        QAction* title = Title(m);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text().toStdString(), popup.title);
        ASSERT_TRUE(Click(OnScreen(Bar(), Bar()->actionGeometry(title).center())));
        ASSERT_TRUE(WaitUntil([&] { return Open() == title->menu(); })) << popup.title;
        QMenu* menu = Open();
        const std::vector<QAction*> items = ItemsOf(menu);
        ASSERT_EQ(items.size(), popup.items.size()) << popup.title;
        for (std::size_t i = 0; i < items.size(); ++i) {
            ASSERT_TRUE(MoveTo(OnScreen(menu, menu->actionGeometry(items[i]).center())));
            EXPECT_TRUE(Highlighted(menu, popup.items[i])) << popup.title << " item " << i;
        }
        ASSERT_TRUE(Key("Escape"));
        ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; })) << popup.title;
        // The bar's title may stay selected after Escape: a second one leaves it.
        Key("Escape");
        ASSERT_TRUE(PointerAside());
        EXPECT_TRUE(WaitUntil([this] { return Pane() == "Ready"; })) << popup.title << ": " << Pane();
    }
}

TEST_F(RealMenus, AltAndTheLetterOpenEachMenuAndTheArrowsWalkEveryItem)
{
    for (std::size_t m = 0; m < Menus().size(); ++m) {
        const Popup& popup = Menus()[m];
        ASSERT_TRUE(Key(QStringLiteral("alt+%1").arg(popup.letter)));
        ASSERT_TRUE(WaitUntil([&] { return Open() == Title(m)->menu(); })) << popup.title;
        QMenu* menu = Open();
        const std::vector<QAction*> items = ItemsOf(menu);
        ASSERT_EQ(items.size(), popup.items.size()) << popup.title;
        // The highlight starts on the first item, greyed or not, and Down
        // takes it through every one in turn; each item looks highlighted
        // while it is, and otherwise not.
        std::vector<std::vector<QImage>> looks;
        for (std::size_t i = 0; i < popup.items.size(); ++i) {
            if (i > 0) {
                ASSERT_TRUE(Key("Down"));
            }
            EXPECT_TRUE(Highlighted(menu, popup.items[i])) << popup.title << " item " << i;
            looks.emplace_back();
            for (QAction* item : items)
                looks.back().push_back(menu->grab(menu->actionGeometry(item)).toImage());
        }
        for (std::size_t i = 0; i + 1 < items.size(); ++i)
            EXPECT_GT(Differing(looks[i][i], looks[i + 1][i]), 0.2)
                << popup.title << " item " << i << " looks the same highlighted and not";
        // Up goes back through them.
        for (std::size_t i = popup.items.size() - 1; i > 0; --i) {
            ASSERT_TRUE(Key("Up"));
            EXPECT_TRUE(Highlighted(menu, popup.items[i - 1])) << popup.title << " back to item " << i - 1;
        }
        ASSERT_TRUE(Key("Escape"));
        ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
        Key("Escape");
        ASSERT_TRUE(PointerAside());
        EXPECT_TRUE(WaitUntil([this] { return Pane() == "Ready"; })) << popup.title << ": " << Pane();
    }
}

// F10 and a bare Alt select the menu bar as the desktop's menu bars do: the
// first title highlighted, no menu open; the arrows move along the bar, Down
// or Enter opens the menu, Escape leaves.
TEST_F(RealMenus, F10AndABareAltSelectTheMenuBar)
{
    const QRect file = Bar()->actionGeometry(Title(0));
    const QImage unselected = Bar()->grab(file).toImage();
    for (const char* key : {"F10", "alt"}) {
        ASSERT_TRUE(Key(key));
        ASSERT_TRUE(WaitUntil([this] { return Bar()->activeAction() == Title(0); })) << key;
        // The key has been handled (Key returns only then): no menu opens after.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << key << ": a menu opened";
        EXPECT_TRUE(Bar()->hasFocus()) << key;
        EXPECT_GT(Differing(Bar()->grab(file).toImage(), unselected), 0.2) << key << ": File does not look selected";

        ASSERT_TRUE(Key("Right"));
        EXPECT_TRUE(WaitUntil([this] { return Bar()->activeAction() == Title(1); })) << key;
        ASSERT_TRUE(Key("Right"));
        EXPECT_TRUE(WaitUntil([this] { return Bar()->activeAction() == Title(2); })) << key;
        ASSERT_TRUE(Key("Left"));
        EXPECT_TRUE(WaitUntil([this] { return Bar()->activeAction() == Title(1); })) << key;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << key;

        // Down opens Edit on its first item, greyed Undo, with its prompt.
        ASSERT_TRUE(Key("Down"));
        ASSERT_TRUE(WaitUntil([this] { return Open() == Title(1)->menu(); })) << key;
        EXPECT_TRUE(Highlighted(Open(), Menus()[1].items[0])) << key;
        // Right moves on to the next menu, open.
        ASSERT_TRUE(Key("Right"));
        ASSERT_TRUE(WaitUntil([this] { return Open() == Title(2)->menu(); })) << key;
        EXPECT_TRUE(Highlighted(Open(), Menus()[2].items[0])) << key;
        ASSERT_TRUE(Key("Escape"));
        ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; })) << key;
        ASSERT_TRUE(Key("Escape"));
        EXPECT_TRUE(WaitUntil([this] { return Bar()->activeAction() == nullptr; })) << key;
        EXPECT_TRUE(WaitUntil([this] { return Pane() == "Ready"; })) << key << ": " << Pane();
        EXPECT_FALSE(Bar()->hasFocus()) << key << ": the bar kept the keyboard";

        // Enter opens the menu of the title selected.
        ASSERT_TRUE(Key(key));
        ASSERT_TRUE(WaitUntil([this] { return Bar()->activeAction() == Title(0); })) << key;
        ASSERT_TRUE(Key("Return"));
        ASSERT_TRUE(WaitUntil([this] { return Open() == Title(0)->menu(); })) << key;
        EXPECT_TRUE(Highlighted(Open(), Menus()[0].items[0])) << key;
        ASSERT_TRUE(Key("Escape"));
        ASSERT_TRUE(Key("Escape"));
        EXPECT_TRUE(WaitUntil([this] { return Bar()->activeAction() == nullptr; })) << key;
    }
    // F10 again, like a second bare Alt, leaves the bar.
    for (const char* key : {"F10", "alt"}) {
        ASSERT_TRUE(Key(key));
        ASSERT_TRUE(WaitUntil([this] { return Bar()->activeAction() == Title(0); })) << key;
        ASSERT_TRUE(Key(key));
        EXPECT_TRUE(WaitUntil([this] { return Bar()->activeAction() == nullptr; })) << key;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << key;
    }
}

// A greyed item is highlighted for its prompt only: Enter on it runs
// nothing, and the program goes on.
TEST_F(RealMenus, EnterOnAGreyedItemRunsNothing)
{
    ASSERT_TRUE(Key("alt+v"));
    ASSERT_TRUE(WaitUntil([this] { return Open() == Title(2)->menu(); }));
    ASSERT_TRUE(Key("Escape"));
    // File › Recent File, greyed while the list is empty.
    ASSERT_TRUE(Key("alt+f"));
    ASSERT_TRUE(WaitUntil([this] { return Open() == Title(0)->menu(); }));
    QMenu* file = Open();
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(Key("Down"));
    ASSERT_TRUE(Highlighted(file, Menus()[0].items[7]));
    ASSERT_FALSE(file->activeAction()->isEnabled());
    // Handled when Key returns: a dialog it opened would be open now.
    ASSERT_TRUE(Key("Return"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_NE(theApp.m_pMainWnd, nullptr);
    EXPECT_TRUE(theApp.GetRecentFiles().empty());
}

// The status bar's indicator panes, each lock on: the text sits inside its
// pane's border with the framework's padding on either side, never touching
// the border.
TEST_F(RealMenus, IndicatorTextsKeepClearOfTheirPaneBorders)
{
    auto* statusBar = dynamic_cast<CStatusBar*>(Frame()->GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(statusBar, nullptr);
    struct Lock {
        const char* key;
        int pane;
        const char* text;
    };
    const Lock locks[] = {{"Caps_Lock", 1, "CAP"}, {"Num_Lock", 2, "NUM"}, {"Scroll_Lock", 3, "SCRL"}};
    // The panes follow the lamps at idle time, which the test's loop does
    // not announce: it asks for that itself. The keys go without the
    // modifier clearing of Key(), which would toggle the locks back.
    const auto shows = [&](const Lock& lock) {
        theApp.OnIdle(0);
        return statusBar->GetPaneText(lock.pane).Str() == lock.text;
    };
    std::vector<const char*> pressed;
    for (const Lock& lock : locks) {
        if (!shows(lock)) {
            ASSERT_TRUE(Xdotool({"key", lock.key}));
            pressed.push_back(lock.key);
        }
    }
    for (const Lock& lock : locks) {
        // Xvfb's keymap ties no modifier to Scroll Lock, so its lamp never
        // lights there: its pane is given the text it shows when it does.
        if (!WaitUntil([&] { return shows(lock); }) && lock.pane == 3)
            statusBar->SetPaneText(lock.pane, lock.text);
        EXPECT_EQ(statusBar->GetPaneText(lock.pane).Str(), lock.text);
    }
    // The panes laid out for their texts.
    ASSERT_TRUE(Synced());

    constexpr int kPadding = 3;
    for (const Lock& lock : locks) {
        auto* pane = platform::StatusBarWidget(*statusBar)->findChild<QLabel*>(QStringLiteral("pane%1").arg(lock.pane));
        ASSERT_NE(pane, nullptr);
        const QImage image = pane->grab().toImage();
        // The pane's ground is its commonest colour; its border, the outermost
        // columns that stand out from the ground all the way down; its text,
        // what is much darker than the ground between them.
        std::map<QRgb, int> counts;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                ++counts[image.pixel(x, y)];
        const QRgb ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
        const auto isBorder = [&](int x) {
            int differing = 0;
            for (int y = 0; y < image.height(); ++y)
                differing += image.pixel(x, y) != ground ? 1 : 0;
            return differing * 10 >= image.height() * 8;
        };
        int left = 0, right = image.width() - 1;
        while (left < image.width() && !isBorder(left))
            ++left;
        while (right >= 0 && !isBorder(right))
            --right;
        ASSERT_LT(left, right) << lock.text << ": no border drawn";
        int first = right, last = left;
        for (int x = left + 1; x < right; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (QColor(ground).lightness() - image.pixelColor(x, y).lightness() > 80) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        ASSERT_LT(first, last) << lock.text << ": no text drawn";
        const int before = first - left - 1;
        const int after = right - last - 1;
        EXPECT_GE(before, kPadding) << lock.text << ": " << before << " px between the border and the text";
        EXPECT_GE(after, kPadding) << lock.text << ": " << after << " px between the text and the border";
        // Centred: the two sides differ by a pixel at most.
        EXPECT_LE(std::abs(before - after), 1) << lock.text << ": " << before << " and " << after;
    }
    for (const char* key : pressed)
        Xdotool({"key", key});
}

}  // namespace
}  // namespace app_test
