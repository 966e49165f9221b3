// Turns a dialog template into Qt widgets: the box's size and font, and each
// control at its place, converted from dialog units with the font's metrics.
#pragma once

#include <QFont>
#include <QRect>
#include <functional>

#include "platform/core/Types.h"

class QDialog;
class QWidget;

namespace platform::res {
struct DialogTemplate;
}

namespace platform::dialog {

// The base units of a font: the average width of its letters and its height,
// in pixels. A dialog unit is a quarter of the first, an eighth of the second.
struct DialogBaseUnits {
    int x = 0;
    int y = 0;
};

DialogBaseUnits BaseUnitsFor(const QFont& font);
QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);

// The template's font (the named one, or the closest the system has).
QFont TemplateFont(const res::DialogTemplate& dialogTemplate);

// Fills `dialog` with the template's caption, size and controls. A push
// button calls `onCommand` with its id when clicked.
void BuildDialog(QDialog& dialog, const res::DialogTemplate& dialogTemplate, const std::function<void(int)>& onCommand);

}  // namespace platform::dialog
