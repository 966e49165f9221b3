// A toolbar button's picture drawn against the palette in force when it is
// painted: the art's black outlines take the palette's button text colour, so
// they stay visible on a dark button face, and a disabled button shows a
// faded grey copy that sits close to the face on light and dark palettes.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPalette>

namespace platform {

// The button's picture in `mode` for `palette`; `art` has a transparent ground.
QImage ToolbarButtonPicture(const QImage& art, QIcon::Mode mode, const QPalette& palette);

// An icon that draws `art` through ToolbarButtonPicture with the application's
// palette of the moment.
QIcon ToolbarButtonIcon(const QImage& art);

}  // namespace platform
