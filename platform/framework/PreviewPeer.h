// A print preview as its frame holds it while the preview stands in the
// view's place: made by the view's printing peer and handed to the frame,
// which shows it in its main window, keeps the view's widget aside for its
// return, and ends it when the preview closes.
#pragma once

class QWidget;

namespace platform {

class PreviewPeer {
public:
    virtual ~PreviewPeer() = default;
    // The preview's widget, which the main window holds once it shows.
    virtual QWidget* Widget() = 0;
    // The widget the preview took the place of (the view's), shown again
    // when the preview closes.
    virtual void SetAside(QWidget* widget) = 0;
    virtual QWidget* SetAsideWidget() const = 0;
    // The page takes the keyboard, as the preview shows.
    virtual void FocusPage() = 0;
    // The view is done with the preview; called once, as the preview closes.
    virtual void End() = 0;
};

}  // namespace platform
