// Print preview: the page as the chosen printer would print it, shown inside
// the main frame in the view's place, under a toolbar of its own. Qt's print
// preview widget is the surface; each of its page requests has the view draw
// the page on a preview DC whose attributes are the printer's.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/framework/PreviewPeer.h"
#include "platform/print/PreviewZoom.h"

class CView;
class CFrameWnd;
struct CPrintInfo;
class QAction;
class QPrintPreviewWidget;
class QPrinter;
class QToolBar;

namespace platform::print {

class PreviewPane final : public QWidget, public PreviewPeer {
public:
    enum class Command { Print, NextPage, PrevPage, PageCount, ZoomIn, ZoomOut, Close };

    // The job's print info must have a configured printer (DoPreparePrinting).
    PreviewPane(CView& view, std::unique_ptr<CPrintInfo> info);
    ~PreviewPane() override;

    // The view is done with the preview: its OnEndPrinting runs. Called once,
    // as the preview closes.
    void End() override;

    // The page's scroll area takes the keyboard: the arrows and Page Up and
    // Down scroll the page. Done as the preview shows and after each zoom.
    void FocusPage() override;

    QAction* Action(Command command) const;
    QToolBar* ToolBar() const { return toolBar_; }
    QPrintPreviewWidget* Surface() const { return surface_; }
    const CPrintInfo& PrintInfo() const { return *info_; }
    // How often the view has drawn the page for the preview.
    int PagesDrawn() const { return pagesDrawn_; }
    PreviewZoom Zoom() const { return zoom_; }
    // Screen pixels per printer pixel, at the zoom shown now and at the one
    // the page was last drawn for.
    double ShownScale() const;
    double DrawnScale() const { return drawnScale_; }

    // The widget the preview took the place of (the view's), shown again
    // when the preview closes.
    void SetAside(QWidget* widget) override { setAside_ = widget; }
    QWidget* SetAsideWidget() const override { return setAside_; }
    QWidget* Widget() override { return this; }

private:
    void DrawPages(QPrinter* printer);
    void Print();
    void Close();
    void TogglePageCount();
    void ZoomIn();
    void ZoomOut();
    void ShowZoom(PreviewZoom zoom);
    void PreviewChanged();
    // Draws the page again when the zoom changed the screen's share of a
    // printer pixel since it was last drawn.
    void RedrawIfRescaled();
    void UpdateActions();
    QAction* AddAction(Command command, const QString& text, const QString& tip);

    CView& view_;
    std::unique_ptr<CPrintInfo> info_;
    QToolBar* toolBar_;
    QPrintPreviewWidget* surface_;
    QAction* actions_[7] = {};
    int pagesDrawn_ = 0;
    QWidget* setAside_ = nullptr;
    bool ended_ = false;
    PreviewZoom zoom_ = PreviewZoom::WholePage;
    bool twoPages_ = false;
    double wholePage_ = 1.0;  // the zoom factor with one whole page in view
    double drawnScale_ = 0.0;
    bool redrawQueued_ = false;
};

}  // namespace platform::print
