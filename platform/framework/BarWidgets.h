// The Qt widgets of the control bars, for the layer's own code and its tests.
#pragma once

#include <vector>

class CStatusBar;
class CToolBar;
class QAction;
class QLabel;
class QStatusBar;
class QToolBar;

namespace platform {

// The status bar's panes, one per indicator id.
struct StatusBarPanes {
    std::vector<QLabel*> labels;
};

// Null before the bar is created.
QToolBar* ToolBarWidget(const CToolBar& bar);
QStatusBar* StatusBarWidget(const CStatusBar& bar);

// The action of a button, or null for a separator or a bad index.
QAction* ButtonAction(const CToolBar& bar, int index);

}  // namespace platform
