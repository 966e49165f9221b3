#include "platform/dialog/ListNames.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace platform::dialog {

namespace {

// A label's text as a reader says it: without the key letter's mark ("P&aper:"
// is "Paper"; "&&" is a plain "&") and without the colon that ends it.
QString SpokenLabel(const QString& text)
{
    QString spoken;
    spoken.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 >= text.size())
                break;
            ++i;
        }
        spoken.append(text[i]);
    }
    spoken = spoken.trimmed();
    if (spoken.endsWith(QLatin1Char(':')))
        spoken.chop(1);
    return spoken.trimmed();
}

// The label whose key letter goes to `widget`, in the widget's window.
const QLabel* LabelFor(const QWidget& widget)
{
    for (const QLabel* label : widget.window()->findChildren<QLabel*>()) {
        if (label->buddy() == &widget)
            return label;
    }
    return nullptr;
}

// The list's entry is its value, and read as its text too, which is how a
// reader on this system hears what a list shows.
// The nearest group box with a title around `widget`, in its window.
const QGroupBox* GroupOf(const QWidget& widget)
{
    for (const QWidget* parent = widget.parentWidget(); parent && !parent->isWindow();
         parent = parent->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(parent); group && !group->title().isEmpty())
            return group;
    }
    return nullptr;
}

class LabelledList final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelledList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType kind) override
    {
        if (kind == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(kind);
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: {
            // Asked each time: the label may be tied to the list after the
            // list was first read, and a name given later wins.
            if (!List()->accessibleName().isEmpty())
                return List()->accessibleName();
            if (const QLabel* label = LabelFor(*List()))
                return SpokenLabel(label->text());
            // Else the titled group it stands in ("Print range"), else, as
            // Qt names it, its entry.
            if (const QGroupBox* group = GroupOf(*List()))
                return SpokenLabel(group->title());
            return List()->currentText();
        }
        case QAccessible::Value: return List()->currentText();
        default: return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view() && List()->view()->isVisible();
        return state;
    }

    // The entries are read from the list's drop-down view, its one child.
    int childCount() const override { return List()->view() ? 1 : 0; }

    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && List()->view() ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && List()->view() && child->object() == List()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            List()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The entry as text that cannot be selected or edited.
    QString text(int startOffset, int endOffset) const override
    {
        return List()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(List()->currentText().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ListInterface(const QString&, QObject* object)
{
    auto* list = qobject_cast<QComboBox*>(object);
    // An editable list is read as the field it is, by Qt's own interface.
    if (!list || list->isEditable())
        return nullptr;
    return new LabelledList(list);
}

}  // namespace

void ReadListsByTheirLabels()
{
    static const bool installed = [] {
        QAccessible::installFactory(ListInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace platform::dialog
