// What a screen reader hears of a drop-down list. Qt's own reading of a list
// on this system takes its current entry ("A4") as its name too, so a reader
// says the value twice and never what the list is for. Read through this
// interface, a list is named by its own accessible name, else by the label
// that stands for it ("Paper"), else by the titled group it stands in, and
// its entry stays its value.
#pragma once

namespace platform::dialog {

// From now on every drop-down list whose text cannot be edited is read so.
// Lists whose reading was made before keep it: called before the first
// window shows.
void ReadListsByTheirLabels();

}  // namespace platform::dialog
