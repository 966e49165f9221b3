// What a screen reader hears of the framework's windows. Qt names a widget by
// its text; the view and the toolbar's buttons have none (one is a picture,
// the others are icons), so they would be read as unnamed.
#pragma once

class CToolBar;
class CView;

namespace platform {

// The view is read as a picture named by its document's title ("Untitled",
// "scene.qlm"); called when the view joins its document and whenever the
// title changes.
void NameViewForReaders(const CView& view);

// Each toolbar button is read by its command's name, its tooltip text, even
// while the bar shows no tooltips; the bar's overflow button by what it does.
void NameToolBarButtonsForReaders(const CToolBar& toolBar);

}  // namespace platform
