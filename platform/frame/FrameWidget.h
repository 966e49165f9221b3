// The main window widget of a frame: it turns closing, activation and the
// status tips of menus and buttons into the frame's messages and prompts.
#pragma once

#include <QMainWindow>

#include "platform/core/Types.h"

namespace platform::frame {

class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(HWND hwnd);

    // The menu a right click on a bar opens: the frame's bars, named as the
    // menu items that show and hide them.
    QMenu* createPopupMenu() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    HWND hwnd_;
};

}  // namespace platform::frame
