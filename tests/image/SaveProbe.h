// The view with its save handlers opened for tests, holding a captured
// picture, with no window of its own.
#pragma once

#include <memory>

#include "tests/support/SurfaceWindow.h"
#include "view/QuelmarView.h"

namespace quelmar_test {

class SaveProbe : public CQuelmarView {
public:
    using CQuelmarView::OnFileSave;
    using CQuelmarView::OnFileSaveAs;

    // A picture of width × height whose pixels name their places.
    void CapturePicture(int width, int height)
    {
        SurfaceWindow window(width, height);
        window.FillWithCoordinates();
        WindowObject wnd(&window.hwnd);
        CClientDC dc(&wnd);
        m_dib.Create(width, height);
        m_dib.Capture(&dc, {0, 0, width, height});
    }
};

// Runs a handler and reports an exception that leaves it as the framework
// does for a command handler: its message box, then Delete.
template <class Handler> void RunCommand(Handler handler)
{
    try {
        handler();
    } catch (CException* e) {
        e->ReportError();
        e->Delete();
    }
}

}  // namespace quelmar_test
