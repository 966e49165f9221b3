// The frame window's print preview mode: the preview the print layer made
// takes the view's place in the main window, and its toolbar the frame's.
#include <QMainWindow>
#include <QToolBar>

#include "platform/framework/ControlBar.h"
#include "platform/framework/Frame.h"
#include "platform/framework/PreviewPeer.h"
#include "platform/framework/WndWidget.h"

void CFrameWnd::OnSetPreviewMode(BOOL bPreview)
{
    auto* window = qobject_cast<QMainWindow*>(platform::WidgetOf(this));
    if (!window || (bPreview != FALSE) == (m_bPreviewMode != FALSE))
        return;
    if (bPreview) {
        if (!m_pPreviewPane)
            return;
        // The view steps aside, kept for its return; the frame's toolbars give
        // way to the preview's own.
        QWidget* view = window->takeCentralWidget();
        if (view)
            view->hide();
        m_pPreviewPane->SetAside(view);
        window->setCentralWidget(m_pPreviewPane->Widget());
        m_barsHiddenForPreview.clear();
        // Hidden and shown again as the bars themselves, docked or floating.
        for (CControlBar* bar : m_controlBars) {
            if (qobject_cast<QToolBar*>(platform::WidgetOf(bar)) && bar->IsVisible()) {
                bar->SetVisible(FALSE);
                m_barsHiddenForPreview.push_back(bar);
            }
        }
        m_pPreviewPane->Widget()->show();
        m_pPreviewPane->FocusPage();
        m_bPreviewMode = TRUE;
        return;
    }
    platform::PreviewPeer* pane = m_pPreviewPane;
    m_pPreviewPane = nullptr;
    m_bPreviewMode = FALSE;
    QWidget* view = pane ? pane->SetAsideWidget() : nullptr;
    if (pane)
        pane->End();
    QWidget* shown = window->takeCentralWidget();
    if (view) {
        window->setCentralWidget(view);
        view->show();
        // The keys go back to the picture, as before the preview.
        view->setFocus(Qt::OtherFocusReason);
    }
    for (CControlBar* bar : m_barsHiddenForPreview)
        bar->SetVisible(TRUE);
    m_barsHiddenForPreview.clear();
    // The preview may be closing from one of its own buttons: it goes once
    // that button's handler has returned.
    if (shown) {
        shown->hide();
        shown->deleteLater();
    }
}
