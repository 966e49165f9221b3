#include "platform/print/PreviewPane.h"

#include <QAction>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/core/CommandIds.h"
#include "platform/core/Messages.h"
#include "platform/framework/Frame.h"
#include "platform/framework/String.h"
#include "platform/framework/View.h"
#include "platform/print/PageDc.h"
#include "platform/print/PainterDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"

namespace platform::print {

namespace {

constexpr int Index(PreviewPane::Command command) { return static_cast<int>(command); }

// The close button's prompt and tooltip: the string's two parts.
std::pair<QString, QString> ClosePromptAndTip()
{
    CString text;
    if (!text.LoadString(AFX_IDS_PREVIEW_CLOSE))
        return {QStringLiteral("Close print preview mode"), QStringLiteral("Cancel Preview")};
    const QString all = QString::fromStdString(text.Str());
    const int split = all.indexOf(QLatin1Char('\n'));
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
    AddAction(Command::Print, QStringLiteral("Print..."), QStringLiteral("Print the page"));
    AddAction(Command::NextPage, QStringLiteral("Next Page"), QStringLiteral("Show the next page"));
    AddAction(Command::PrevPage, QStringLiteral("Prev Page"), QStringLiteral("Show the previous page"));
    AddAction(Command::PageCount, QStringLiteral("Two Page"), QStringLiteral("Show one or two pages at a time"));
    AddAction(Command::ZoomIn, QStringLiteral("Zoom In"), QStringLiteral("Enlarge the page"));
    AddAction(Command::ZoomOut, QStringLiteral("Zoom Out"), QStringLiteral("Make the page smaller"));
    QAction* close = AddAction(Command::Close, QStringLiteral("Close"), closeTip);
    close->setStatusTip(closePrompt);

    connect(Action(Command::Print), &QAction::triggered, this, [this] { Print(); });
    connect(Action(Command::NextPage), &QAction::triggered, this,
            [this] { surface_->setCurrentPage(surface_->currentPage() + 1); });
    connect(Action(Command::PrevPage), &QAction::triggered, this,
            [this] { surface_->setCurrentPage(surface_->currentPage() - 1); });
    connect(Action(Command::PageCount), &QAction::triggered, this, [this] { TogglePageCount(); });
    connect(Action(Command::ZoomIn), &QAction::triggered, surface_, [this] { surface_->zoomIn(); });
    connect(Action(Command::ZoomOut), &QAction::triggered, surface_, [this] { surface_->zoomOut(); });
    connect(close, &QAction::triggered, this, [this] { Close(); });

    connect(surface_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) { DrawPages(printer); });
    connect(surface_, &QPrintPreviewWidget::previewChanged, this, [this] { UpdateActions(); });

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

void PreviewPane::DrawPages(QPrinter* printer)
{
    QPainter painter(printer);
    PageDc page(std::make_unique<PainterDc>(HDC__::Kind::Preview, painter, ColoursOf(*printer)),
                std::make_unique<PrinterAttributeDc>());
    info_->m_rectDraw = {0, 0, printer->width(), printer->height()};
    PrintPages(view_, page.Dc(), *info_, [printer] { return printer->newPage(); });
    ++pagesDrawn_;
}

void PreviewPane::UpdateActions()
{
    if (!surface_)
        return;
    const int pages = surface_->pageCount();
    const int current = surface_->currentPage();
    Action(Command::NextPage)->setEnabled(current < pages);
    Action(Command::PrevPage)->setEnabled(current > 1);
}

void PreviewPane::TogglePageCount()
{
    const bool showingTwo = surface_->viewMode() == QPrintPreviewWidget::FacingPagesView;
    surface_->setViewMode(showingTwo ? QPrintPreviewWidget::SinglePageView : QPrintPreviewWidget::FacingPagesView);
    info_->m_nNumPreviewPages = showingTwo ? 1 : 2;
    Action(Command::PageCount)->setText(showingTwo ? QStringLiteral("Two Page") : QStringLiteral("One Page"));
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
