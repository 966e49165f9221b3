/*
 * Builds the bar's buttons from a toolbar resource and keeps them in step with the commands they
 * run. Loading fills m_itemIds and the widget's actions in one order, with id 0 for a separator,
 * and the later lookups rely on an index meaning the same item in both. A click goes out to the
 * dock site, while enabled and checked states come back from the frame passed to OnUpdateCmdUI.
 * The native widget has to exist before LoadToolBar, which fails without it.
 */
#include "platform/framework/ToolBar.h"

#include <QAction>
#include <QToolBar>

#include "platform/framework/BarWidgets.h"
#include "platform/framework/FloatingBarPeer.h"
#include "platform/framework/Frame.h"
#include "platform/framework/ReaderNames.h"
#include "platform/framework/ToolBarOverflow.h"
#include "platform/framework/ToolbarButtonIcon.h"
#include "platform/framework/ToolbarImages.h"
#include "platform/framework/WndWidget.h"
#include "platform/resource/ResourceLoaders.h"
#include "platform/window/WindowHandle.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

void CToolBar::CreateNativeWidget(const CREATESTRUCT& cs)
{
    auto* toolbar = new QToolBar(platform::WidgetOf(cs.hwndParent));
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setMovable(true);
    toolbar->setFloatable(true);
    toolbar->setAllowedAreas(Qt::NoToolBarArea);
    platform::ListOverflowInMenu(*toolbar);
    m_hWnd->widget = toolbar;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateBar(pParentWnd, dwStyle, nID); }

QToolBar* platform::ToolBarWidget(const CToolBar& bar) { return qobject_cast<QToolBar*>(platform::WidgetOf(&bar)); }

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_itemIds[static_cast<std::size_t>(nIndex)] : 0;
}

QAction* platform::ButtonAction(const CToolBar& bar, int index)
{
    // The bar's widget holds one action per item, a separator's included.
    QToolBar* toolbar = ToolBarWidget(bar);
    if (!toolbar || index < 0 || index >= bar.GetCount())
        return nullptr;
    // An index past the end of the action list gives null here, not an out-of-range access.
    QAction* action = toolbar->actions().value(index);
    return action && !action->isSeparator() ? action : nullptr;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    using namespace platform::res;
    QToolBar* toolbar = platform::ToolBarWidget(*this);
    if (!toolbar)
        return FALSE;
    const std::optional<ToolbarResource> layout = LoadToolbar(static_cast<std::uint16_t>(nIDResource));
    if (!layout || layout->version != 1 || layout->buttonWidth == 0 || layout->buttonHeight == 0)
        return FALSE;
    // Separators have no picture in the bitmap: ids 5, 0, 6 need two images, not three.
    std::size_t buttons = 0;
    for (std::uint16_t id : layout->itemIds)
        buttons += id != 0 ? 1 : 0;
    const std::optional<std::vector<QImage>> images =
        platform::LoadToolbarButtonImages(static_cast<std::uint16_t>(nIDResource), layout->buttonWidth,
                                          layout->buttonHeight, buttons);
    if (!images)
        return FALSE;

    // Every check that can refuse the resource comes before this point, so a failed load leaves
    // the earlier buttons and ids as they were.
    toolbar->clear();
    m_itemIds.clear();
    toolbar->setIconSize(QSize(layout->buttonWidth, layout->buttonHeight));
    std::size_t image = 0;
    for (std::uint16_t id : layout->itemIds) {
        m_itemIds.push_back(id);
        if (id == 0) {
            toolbar->addSeparator();
            continue;
        }
        // The image index moves on for buttons only: with ids 5, 0, 6 the third item takes image
        // 1.
        QAction* action = toolbar->addAction(platform::ToolbarButtonIcon((*images)[image++]), QString());
        action->setData(static_cast<uint>(id));
        const UINT command = id;
        // The toolbar is the connection's context, so the connection ends with the widget. The
        // dock site is read at each click, and a bar without one ignores the click.
        QObject::connect(action, &QAction::triggered, toolbar, [this, command] {
            if (m_pDockSite)
                m_pDockSite->RunCommand(command);
        });
    }
    // The new actions have no tooltips or prompts yet; applying the current style again fills them
    // in.
    SetBarStyle(m_dwStyle);
    platform::NameToolBarButtonsForReaders(*this);
    return TRUE;
}

void CToolBar::SetBarStyle(DWORD dwStyle)
{
    CControlBar::SetBarStyle(dwStyle);
    // Tooltips and fly-by prompts are on only while their bar styles are.
    for (int i = 0; i < GetCount(); ++i) {
        QAction* action = platform::ButtonAction(*this, i);
        if (!action)
            continue;
        platform::ApplyBarStyleToAction(action, m_itemIds[static_cast<std::size_t>(i)], (dwStyle & CBRS_TOOLTIPS) != 0,
                                        (dwStyle & CBRS_FLYBY) != 0);
    }
    FloatIfSizedDynamically(dwStyle);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget)
{
    if (!pTarget)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        QAction* action = platform::ButtonAction(*this, i);
        if (!action)
            continue;
        const CommandState state = pTarget->QueryCommandState(m_itemIds[static_cast<std::size_t>(i)]);
        action->setEnabled(state.enabled);
        // QAction ignores setChecked while it is not checkable, so this call comes first. An
        // unchecked command stays non-checkable, which keeps a click from toggling its button
        // before the command has changed state.
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
    }
}
