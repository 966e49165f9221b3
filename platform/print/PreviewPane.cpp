#include "platform/print/PreviewPane.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

#include "platform/core/CommandIds.h"
#include "platform/core/Messages.h"
#include "platform/core/String.h"
#include "platform/framework/Frame.h"
#include "platform/framework/View.h"
#include "platform/print/PageDc.h"
#include "platform/print/PainterDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"

namespace platform::print {

namespace {

constexpr int Index(PreviewPane::Command command) { return static_cast<int>(command); }

// The page-count button's two faces.
QString TwoPagesText() { return QStringLiteral("&Two Page"); }
QString OnePageText() { return QStringLiteral("One Pa&ge"); }

// The close button's prompt and tooltip: the string's two parts.
std::pair<QString, QString> ClosePromptAndTip()
{
    CString text;
    if (!text.LoadString(AFX_IDS_PREVIEW_CLOSE))
        return {QStringLiteral("Close print preview mode"), QStringLiteral("Cancel Preview")};
    const QString all = QString::fromStdString(text.Str());
    const qsizetype split = all.indexOf(QLatin1Char('\n'));
    if (split < 0)
        return {all, all};
    return {all.left(split), all.mid(split + 1)};
}

PainterDc::Colours ColoursOf(const QPrinter& printer)
{
    return printer.colorMode() == QPrinter::GrayScale ? PainterDc::Colours::Grey : PainterDc::Colours::AsGiven;
}

}  // namespace

PreviewPane::PreviewPane(CView& view, std::unique_ptr<CPrintInfo> info)
    : view_(view), info_(std::move(info)), toolBar_(new QToolBar(this)),
      surface_(new QPrintPreviewWidget(&info_->m_pPD->Printer(), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(surface_, 1);

    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar_->setMovable(false);
    const auto [closePrompt, closeTip] = ClosePromptAndTip();
    // Each button has a letter of its own, none of them a letter of the
    // frame's menus (File, Edit, View, Help), which stay reachable beside it.
    AddAction(Command::Print, QStringLiteral("&Print..."), QStringLiteral("Print the page"));
    AddAction(Command::NextPage, QStringLiteral("&Next Page"), QStringLiteral("Show the next page"));
    AddAction(Command::PrevPage, QStringLiteral("P&rev Page"), QStringLiteral("Show the previous page"));
    AddAction(Command::PageCount, TwoPagesText(), QStringLiteral("Show one or two pages at a time"));
    AddAction(Command::ZoomIn, QStringLiteral("Zoom &In"), QStringLiteral("Enlarge the page"));
    AddAction(Command::ZoomOut, QStringLiteral("Zoom &Out"), QStringLiteral("Make the page smaller"));
    QAction* close = AddAction(Command::Close, QStringLiteral("&Close"), closeTip);
    close->setStatusTip(closePrompt);

    connect(Action(Command::Print), &QAction::triggered, this, [this] { Print(); });
    connect(Action(Command::NextPage), &QAction::triggered, this,
            [this] { surface_->setCurrentPage(surface_->currentPage() + 1); });
    connect(Action(Command::PrevPage), &QAction::triggered, this,
            [this] { surface_->setCurrentPage(surface_->currentPage() - 1); });
    connect(Action(Command::PageCount), &QAction::triggered, this, [this] { TogglePageCount(); });
    connect(Action(Command::ZoomIn), &QAction::triggered, this, [this] { ZoomIn(); });
    connect(Action(Command::ZoomOut), &QAction::triggered, this, [this] { ZoomOut(); });
    connect(close, &QAction::triggered, this, [this] { Close(); });
    // Escape leaves the preview, wherever in the frame the focus is.
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);

    // The surface scrolls in its inner view: the keys given to the surface
    // are that view's.
    if (auto* scroller = surface_->findChild<QAbstractScrollArea*>())
        surface_->setFocusProxy(scroller);

    connect(surface_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { DrawPages(printer); });
    connect(surface_, &QPrintPreviewWidget::previewChanged, this, [this] { PreviewChanged(); });

    // Before the first page the view prepares the job, on the printer's
    // attributes.
    PageDc attributes(std::make_unique<PrinterAttributeDc>());
    QPrinter& printer = info_->m_pPD->Printer();
    info_->m_rectDraw = {0, 0, printer.width(), printer.height()};
    view_.OnBeginPrinting(&attributes.Dc(), info_.get());
    UpdateActions();
}

PreviewPane::~PreviewPane()
{
    // No End here: a pane that ends with its frame may outlive the view.
    // The surface refers to the job's printer, which ends with this object.
    delete surface_;
    surface_ = nullptr;
}

QAction* PreviewPane::AddAction(Command command, const QString& text, const QString& tip)
{
    QAction* action = toolBar_->addAction(text);
    // The button shows the icon text, which would otherwise lose the access
    // letter (and the ellipsis) of the action's text.
    action->setIconText(text);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    actions_[Index(command)] = action;
    return action;
}

QAction* PreviewPane::Action(Command command) const { return actions_[Index(command)]; }

void PreviewPane::End()
{
    if (ended_)
        return;
    ended_ = true;
    PageDc attributes(std::make_unique<PrinterAttributeDc>());
    view_.OnEndPrinting(&attributes.Dc(), info_.get());
}

double PreviewPane::ShownScale() const
{
    // The preview's zoom factor counts logical inches of screen per inch of
    // paper; its surface shows the page in device pixels.
    const QPrinter& printer = info_->m_pPD->Printer();
    const int printerDpi = printer.logicalDpiY();
    if (printerDpi <= 0)
        return 1.0;
    return surface_->zoomFactor() * surface_->logicalDpiY() / printerDpi * surface_->devicePixelRatioF();
}

void PreviewPane::DrawPages(QPrinter* printer)
{
    // The page is recorded for the zoom it is shown at, so that pictures
    // shrunk onto the screen are shrunk here, by the system's rule.
    drawnScale_ = ShownScale();
    QPainter painter(printer);
    PageDc page(std::make_unique<PainterDc>(HDC__::Kind::Preview, painter, ColoursOf(*printer), drawnScale_),
                std::make_unique<PrinterAttributeDc>());
    info_->m_rectDraw = {0, 0, printer->width(), printer->height()};
    PrintPages(view_, page.Dc(), *info_, [printer] { return printer->newPage(); });
    ++pagesDrawn_;
}

void PreviewPane::PreviewChanged()
{
    if (!surface_)
        return;
    if (zoom_ == PreviewZoom::WholePage && surface_->viewMode() == QPrintPreviewWidget::SinglePageView)
        wholePage_ = surface_->zoomFactor();
    UpdateActions();
    RedrawIfRescaled();
}

void PreviewPane::RedrawIfRescaled()
{
    constexpr double kSameScale = 1e-6;
    // A preview that has ended may outlive its view: it draws no more.
    if (ended_ || redrawQueued_ || std::abs(ShownScale() - drawnScale_) <= kSameScale * drawnScale_)
        return;
    // Not from inside the surface's own update, which a redraw would re-enter.
    redrawQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        redrawQueued_ = false;
        if (!ended_ && surface_ && std::abs(ShownScale() - drawnScale_) > kSameScale * drawnScale_)
            surface_->updatePreview();
    });
}

void PreviewPane::UpdateActions()
{
    if (!surface_)
        return;
    const int pages = surface_->pageCount();
    const int current = surface_->currentPage();
    const bool wholePage = zoom_ == PreviewZoom::WholePage;
    Action(Command::NextPage)->setEnabled(current < pages);
    Action(Command::PrevPage)->setEnabled(current > 1);
    // Pages side by side only with the whole page in view, and only when
    // there is a second page (or to go back to one).
    Action(Command::PageCount)->setEnabled(wholePage && (pages > 1 || twoPages_));
    Action(Command::ZoomIn)->setEnabled(CanZoomIn(zoom_, wholePage_));
    Action(Command::ZoomOut)->setEnabled(CanZoomOut(zoom_));
}

void PreviewPane::TogglePageCount()
{
    twoPages_ = !twoPages_;
    info_->m_nNumPreviewPages = twoPages_ ? 2 : 1;
    const QString face = twoPages_ ? OnePageText() : TwoPagesText();
    Action(Command::PageCount)->setText(face);
    Action(Command::PageCount)->setIconText(face);
    ShowZoom(PreviewZoom::WholePage);
}

void PreviewPane::ShowZoom(PreviewZoom zoom)
{
    zoom_ = zoom;
    // Zoomed in, one page at a time; the whole-page view shows as many as chosen.
    const bool two = twoPages_ && zoom == PreviewZoom::WholePage;
    surface_->setViewMode(two ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
    if (zoom == PreviewZoom::WholePage)
        surface_->fitInView();
    else
        surface_->setZoomFactor(ZoomFactorOf(zoom, wholePage_));
    UpdateActions();
    RedrawIfRescaled();
    // The zoom button pressed may have just gone grey; the page takes the
    // keys, so the arrows scroll the new zoom at once.
    FocusPage();
}

void PreviewPane::FocusPage()
{
    if (surface_ && isVisible())
        surface_->setFocus(Qt::OtherFocusReason);
}

void PreviewPane::ZoomIn()
{
    if (!CanZoomIn(zoom_, wholePage_))
        return;
    if (zoom_ == PreviewZoom::WholePage) {
        // The larger step is measured from one whole page in view.
        surface_->setViewMode(QPrintPreviewWidget::SinglePageView);
        surface_->fitInView();
        wholePage_ = surface_->zoomFactor();
    }
    ShowZoom(ZoomedIn(zoom_));
}

void PreviewPane::ZoomOut()
{
    if (CanZoomOut(zoom_))
        ShowZoom(ZoomedOut(zoom_));
}

void PreviewPane::Close()
{
    if (CFrameWnd* frame = view_.GetParentFrame())
        frame->OnSetPreviewMode(FALSE);
}

void PreviewPane::Print()
{
    // The preview closes first; the print command then runs with its dialog,
    // as from the menu.
    CView* view = &view_;
    Close();
    view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

}  // namespace platform::print
