#include "platform/framework/ReaderNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "platform/framework/BarWidgets.h"
#include "platform/framework/CommandStrings.h"
#include "platform/framework/Document.h"
#include "platform/framework/ToolBar.h"
#include "platform/framework/View.h"
#include "platform/framework/WndWidget.h"

namespace platform {

namespace {

// Marks a widget that shows a picture rather than controls.
constexpr char kPictureProperty[] = "platformReadAsPicture";

QAccessibleInterface* PictureInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(kPictureProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Graphic);
}

void InstallPictureInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory(PictureInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace

void NameViewForReaders(const CView& view)
{
    QWidget* widget = WidgetOf(&view);
    if (!widget)
        return;
    InstallPictureInterface();
    // Set before the widget is first asked for, so that its interface is the
    // picture's: Qt keeps the first interface made for an object.
    widget->setProperty(kPictureProperty, true);
    const CDocument* document = view.GetDocument();
    widget->setAccessibleName(document ? QString::fromUtf8(document->GetTitle().Str().c_str()) : QString());
}

void NameToolBarButtonsForReaders(const CToolBar& toolBar)
{
    QToolBar* bar = ToolBarWidget(toolBar);
    if (!bar)
        return;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator())
            continue;
        if (QWidget* button = bar->widgetForAction(action)) {
            const CommandStrings strings = LoadCommandStrings(action->data().toUInt());
            button->setAccessibleName(QString::fromStdString(strings.tooltip));
        }
    }
    // Qt's overflow button, shown when the bar is too short for its buttons.
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More Buttons"));
}

}  // namespace platform
