#include "platform/dialog/FileDialogColumns.h"

#include <QAbstractItemDelegate>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <algorithm>

namespace platform::dialog {
namespace {

enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };

QTreeView* DetailView(QFileDialog& dialog) { return dialog.findChild<QTreeView*>(QStringLiteral("treeView")); }

// The width a cell of the view needs for this text, as its delegate lays it out.
int CellWidth(QTreeView& view, const QString& text)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    return view.itemDelegate()->sizeHint(option, QModelIndex()).width();
}

int WidestCell(QTreeView& view, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, CellWidth(view, text));
    return widest;
}

// The sizes and dates the file model shows, as the system's locale writes
// them: the longest of each unit, and one date in every month.
QStringList SampleSizes()
{
    const QLocale locale = QLocale::system();
    QStringList sizes;
    for (const qint64 bytes : {qint64(999), (qint64(1) << 20) - 1, (qint64(1) << 30) - 1, (qint64(1) << 40) - 1})
        sizes << locale.formattedDataSize(bytes);
    return sizes;
}

QStringList SampleDates()
{
    const QLocale locale = QLocale::system();
    QStringList dates;
    for (int month = 1; month <= 12; ++month)
        dates << locale.toString(QDateTime(QDate(2000, month, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    return dates;
}

void Widen(QHeaderView& header, int column, int width)
{
    header.resizeSection(column, std::max({header.sectionSize(column), header.sectionSizeHint(column), width}));
}

}  // namespace

void WidenDetailColumns(QFileDialog& dialog, const QStringList& typeNames)
{
    QTreeView* view = DetailView(dialog);
    if (!view)
        return;
    QHeaderView& header = *view->header();
    Widen(header, SizeColumn, WidestCell(*view, SampleSizes()));
    Widen(header, TypeColumn, WidestCell(*view, typeNames));
    Widen(header, DateColumn, WidestCell(*view, SampleDates()));

    // A listed folder may hold longer texts; no column gets narrower, so a
    // column does not jump as the folder fills or changes.
    auto* model = qobject_cast<QFileSystemModel*>(view->model());
    if (!model)
        return;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
        auto* items = static_cast<QAbstractItemView*>(view);
        for (const int column : {SizeColumn, TypeColumn, DateColumn})
            Widen(*view->header(), column, items->sizeHintForColumn(column));
    });
}

void WidenToShowDetailColumns(QFileDialog& dialog)
{
    QTreeView* view = DetailView(dialog);
    if (!view)
        return;
    // The scroll bar appears only once a long folder is listed; room is made
    // for it now, so that it never covers the last column.
    const int room = view->width() - 2 * view->frameWidth() - view->verticalScrollBar()->sizeHint().width();
    const int shortfall = view->header()->length() - room;
    if (shortfall <= 0)
        return;
    int width = dialog.width() + shortfall;
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width());
    // Only the size: the dialog places itself over its owner after this.
    dialog.resize(width, dialog.height());
}

}  // namespace platform::dialog
