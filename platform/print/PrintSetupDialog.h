// Print Setup: the printer that later prints and previews use (one of the
// system's CUPS queues, or the PDF-file printer and its file), its paper and
// orientation, and for the PDF-file printer colour or grey.
#pragma once

#include <QDialog>

#include "platform/print/PrinterChoice.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform::print {

class PrintSetupDialog final : public QDialog {
public:
    explicit PrintSetupDialog(const PrinterChoice& current, QWidget* parent = nullptr);

    // What the dialog shows now, as a choice.
    PrinterChoice Choice() const;

    QComboBox* PrinterBox() const { return printer_; }
    QLineEdit* FileEdit() const { return file_; }
    QComboBox* PaperBox() const { return paper_; }
    QRadioButton* PortraitButton() const { return portrait_; }
    QRadioButton* LandscapeButton() const { return landscape_; }

private:
    bool PdfFileSelected() const;
    void ShowPrinter(const std::optional<QPageSize::PageSizeId>& paper);
    void Browse();

    QComboBox* printer_;
    QLineEdit* file_;
    QPushButton* browse_;
    QComboBox* paper_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QComboBox* colour_;
};

}  // namespace platform::print
