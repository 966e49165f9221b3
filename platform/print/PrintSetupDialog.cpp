/*
 * Fills a form from a given printer choice and reads the form back into a new one. The constructor
 * waits for the print server, lists the queues, selects the current printer and then connects the
 * signals, ending with a first ShowPrinter. From then on each change of printer runs ShowPrinter,
 * which refills the paper list and switches the PDF-only fields. Choice reads whatever the widgets
 * hold when it is called, so the caller asks for it once the dialog has been accepted.
 */
#include "platform/print/PrintSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/print/PdfFileChooser.h"
#include "platform/print/PrintServerCheck.h"

namespace platform::print {

namespace {

// The papers the PDF-file printer offers.
const QPageSize::PageSizeId kPdfPapers[] = {QPageSize::A4, QPageSize::Letter, QPageSize::Legal,     QPageSize::A3,
                                            QPageSize::A5, QPageSize::B5,     QPageSize::Executive, QPageSize::Tabloid};

}  // namespace

PrintSetupDialog::PrintSetupDialog(const PrinterChoice& current, QWidget* parent)
    : QDialog(parent), printer_(new QComboBox(this)), file_(new QLineEdit(this)),
      browse_(new QPushButton(QStringLiteral("&Browse..."), this)), paper_(new QComboBox(this)),
      portrait_(new QRadioButton(QStringLiteral("Portrait"), this)),
      landscape_(new QRadioButton(QStringLiteral("Landscape"), this)), colour_(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Print Setup"));
    // The list is the print server's queues: a server that does not answer
    // is found out first, and then not asked (PrintServerCheck.h).
    AwaitPrintServerAnswer();

    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    // The item's data keeps the bare queue name, so the mark stays out of lookups and of the
    // choice: "office (default)" still carries "office".
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        printer_->addItem(name == systemDefault ? name + QStringLiteral(" (default)") : name, name);
    // This entry must stay the last one: PdfFileSelected knows it by its position, not by its text
    // or data.
    printer_->addItem(QString::fromUtf8(kPdfPrinterName), QString());

    // Stays -1 when the printer is not in the list. With two queues the PDF entry is at index 2,
    // so a chosen queue that has since gone ends up there.
    int selected = -1;
    switch (current.kind) {
    case PrinterChoice::Kind::PdfFile: selected = printer_->count() - 1; break;
    case PrinterChoice::Kind::SystemPrinter:
        selected = printer_->findData(QString::fromStdString(current.printerName));
        break;
    case PrinterChoice::Kind::SystemDefault:
        selected = systemDefault.isEmpty() ? -1 : printer_->findData(systemDefault);
        break;
    }
    printer_->setCurrentIndex(selected >= 0 ? selected : printer_->count() - 1);

    file_->setText(QString::fromStdString(current.outputFile.empty() ? DefaultPdfFile() : current.outputFile));
    // Wide enough to show the whole default path, and a path of 40 characters.
    constexpr int kFileCharacters = 40;
    const QFontMetrics metrics = file_->fontMetrics();
    // The larger of the two widths, plus two characters of room. With an average character of 7
    // pixels and a default path of 200, that is 280 + 14 = 294 pixels.
    file_->setMinimumWidth(std::max(metrics.horizontalAdvance(QString::fromStdString(DefaultPdfFile())),
                                    metrics.averageCharWidth() * kFileCharacters) +
                           metrics.averageCharWidth() * 2);
    colour_->addItem(QStringLiteral("Colour"));
    colour_->addItem(QStringLiteral("Grey"));
    // Index 1 is grey, and Choice reads it back by the same index, so the order of the two items
    // matters.
    colour_->setCurrentIndex(current.greyscale ? 1 : 0);
    (current.orientation == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse_);
    auto* orientationRow = new QHBoxLayout;
    // The two buttons exclude each other because they share the dialog as their parent.
    orientationRow->addWidget(portrait_);
    orientationRow->addWidget(landscape_);
    // Each button as wide as its circle and text, so that a click beside the
    // text, in a wide dialog, does not choose it.
    orientationRow->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Printer:"), printer_);
    // The file row is a layout, which a form gives no buddy of its own: the
    // label's key goes to the file's field.
    auto* fileLabel = new QLabel(QStringLiteral("&File:"), this);
    fileLabel->setBuddy(file_);
    form->addRow(fileLabel, fileRow);
    form->addRow(QStringLiteral("P&aper:"), paper_);
    form->addRow(QStringLiteral("Orientation:"), orientationRow);
    form->addRow(QStringLiteral("&Colour:"), colour_);
    form->addRow(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse_, &QPushButton::clicked, this, [this] { Browse(); });
    // Connected after the list is filled, so filling it does not run ShowPrinter. A new printer
    // drops the paper picked for the last one and shows its own default.
    connect(printer_, &QComboBox::currentIndexChanged, this, [this] { ShowPrinter(std::nullopt); });
    // The first fill is the one that passes the current choice's paper; when that is unset, the
    // printer's default is selected.
    ShowPrinter(current.paper);
}

bool PrintSetupDialog::PdfFileSelected() const { return printer_->currentIndex() == printer_->count() - 1; }

// The paper list and the PDF-file rows follow the printer shown.
void PrintSetupDialog::ShowPrinter(const std::optional<QPageSize::PageSizeId>& paper)
{
    const bool pdf = PdfFileSelected();
    file_->setEnabled(pdf);
    browse_->setEnabled(pdf);
    colour_->setEnabled(pdf);

    QList<QPageSize> sizes;
    QPageSize::PageSizeId preferred = QPageSize::A4;
    if (pdf) {
        for (QPageSize::PageSizeId id : kPdfPapers)
            sizes.append(QPageSize(id));
    } else {
        // Looked up by the item's data, since the text shown may carry the default mark.
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer_->currentData().toString());
        sizes = info.supportedPageSizes();
        preferred = info.defaultPageSize().id();
    }
    if (paper)
        preferred = *paper;
    paper_->clear();
    for (const QPageSize& size : sizes)
        paper_->addItem(size.name(), static_cast<int>(size.id()));
    // A preferred paper that the printer does not list gives way to the first one listed. With an
    // empty list nothing is selected, and Choice leaves the paper unset.
    const int index = paper_->findData(static_cast<int>(preferred));
    paper_->setCurrentIndex(index >= 0 ? index : 0);
}

void PrintSetupDialog::Browse()
{
    if (const std::optional<std::string> path = ChoosePdfFile(file_->text().toStdString()))
        file_->setText(QString::fromStdString(*path));
}

// The result names a printer outright, never the system default: a dialog opened on the default
// queue returns that queue by name. Fields that belong to the other kind of printer keep their
// initial values, so a queue's choice has no output file and is not grey.
PrinterChoice PrintSetupDialog::Choice() const
{
    PrinterChoice choice;
    if (PdfFileSelected()) {
        choice.kind = PrinterChoice::Kind::PdfFile;
        choice.outputFile = file_->text().toStdString();
        choice.greyscale = colour_->currentIndex() == 1;
    } else {
        choice.kind = PrinterChoice::Kind::SystemPrinter;
        choice.printerName = printer_->currentData().toString().toStdString();
    }
    if (paper_->currentIndex() >= 0)
        choice.paper = static_cast<QPageSize::PageSizeId>(paper_->currentData().toInt());
    choice.orientation = landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return choice;
}

}  // namespace platform::print
