// A Print Setup choice of a test's own, in the one form of every seam
// (seams/Seam.h). While one lives, it is the choice in force that
// ChosenPrinter gives, starting as a run of the program starts (nothing
// chosen); when it ends, the choice before it is back, whatever the test
// chose meanwhile. It stands beside the choice it replaces because that
// record is the printing layer's.
#pragma once

#include "platform/print/PrinterChoice.h"
#include "platform/seams/Seam.h"

namespace platform::print {

struct ChosenPrinters {
    using Value = PrinterChoice*;
};

class ScopedPrinterChoice {
public:
    ScopedPrinterChoice() : guard_(&choice_) {}

private:
    PrinterChoice choice_;
    seams::ScopedSeam<ChosenPrinters> guard_;
};

}  // namespace platform::print
