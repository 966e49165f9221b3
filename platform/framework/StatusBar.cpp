#include "platform/framework/StatusBar.h"

#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "platform/framework/BarWidgets.h"
#include "platform/framework/Frame.h"
#include "platform/framework/WndWidget.h"
#include "platform/window/KeyboardIndicators.h"
#include "platform/window/WindowHandle.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

// Each pane keeps this many pixels clear between its border and its text, on
// either side, as the framework's status bar does.
constexpr int kPanePadding = 3;

}  // namespace

CStatusBar::CStatusBar() : m_panes(std::make_unique<platform::StatusBarPanes>()) {}
CStatusBar::~CStatusBar() = default;

void CStatusBar::CreateNativeWidget(const CREATESTRUCT& cs)
{
    auto* statusBar = new QStatusBar(platform::WidgetOf(cs.hwndParent));
    statusBar->setObjectName(QStringLiteral("statusbar"));
    statusBar->setSizeGripEnabled(true);
    m_hWnd->widget = statusBar;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateBar(pParentWnd, dwStyle, nID); }

QStatusBar* platform::StatusBarWidget(const CStatusBar& bar)
{
    return qobject_cast<QStatusBar*>(platform::WidgetOf(&bar));
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    QStatusBar* statusBar = platform::StatusBarWidget(*this);
    if (!statusBar || nIDCount < 0 || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    for (QLabel* pane : m_panes->labels) {
        statusBar->removeWidget(pane);
        delete pane;
    }
    m_panes->labels.clear();
    m_paneIds.clear();
    m_indicatorTexts.clear();

    BOOL allLoaded = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        const UINT id = lpIDArray[i];
        auto* pane = new QLabel(statusBar);
        pane->setObjectName(QStringLiteral("pane%1").arg(i));
        CString text;
        if (id != ID_SEPARATOR) {
            // An indicator is as wide as its text with the pane's padding,
            // so that it does not jump when the key state changes.
            if (!text.LoadString(id))
                allLoaded = FALSE;
            pane->setText(QString::fromStdString(text.Str()));
            pane->setFrameShape(QFrame::Panel);
            pane->setFrameShadow(QFrame::Sunken);
            // The padding lies inside the border, on the left and right only,
            // so that the bar keeps its height: the text starts that far in
            // and the pane is as much wider again. (A widget's contents
            // margins would lie outside the border.)
            pane->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            pane->setIndent(kPanePadding);
            // The glyphs' ink may reach past the text's advance (an L's foot,
            // a smoothed edge): the pane fits the wider of the two.
            const QFontMetrics metrics = pane->fontMetrics();
            const int textWidth = std::max(metrics.horizontalAdvance(pane->text()),
                                           metrics.boundingRect(pane->text()).width());
            pane->setMinimumWidth(textWidth + 2 * (kPanePadding + pane->frameWidth()));
            statusBar->addPermanentWidget(pane);
        } else {
            // The message pane starts with the idle message.
            CString idle;
            idle.LoadString(AFX_IDS_IDLEMESSAGE);
            pane->setText(QString::fromStdString(idle.Str()));
            statusBar->addWidget(pane, 1);
        }
        m_paneIds.push_back(id);
        m_panes->labels.push_back(pane);
        m_indicatorTexts.push_back(text);
    }
    OnUpdateCmdUI(m_pDockSite);
    return allLoaded;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_paneIds[static_cast<std::size_t>(nIndex)] : 0;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_panes->labels[static_cast<std::size_t>(nIndex)]->setText(QString::fromUtf8(lpszNewText ? lpszNewText : ""));
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    return CString(m_panes->labels[static_cast<std::size_t>(nIndex)]->text().toStdString());
}

BOOL CStatusBar::IsPaneOn(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    return !m_panes->labels[static_cast<std::size_t>(nIndex)]->text().isEmpty();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd*)
{
    const platform::KeyboardIndicatorState keys = platform::ReadKeyboardIndicators();
    for (std::size_t i = 0; i < m_paneIds.size(); ++i) {
        bool on = false;
        switch (m_paneIds[i]) {
        case ID_INDICATOR_CAPS: on = keys.capsLock; break;
        case ID_INDICATOR_NUM: on = keys.numLock; break;
        case ID_INDICATOR_SCRL: on = keys.scrollLock; break;
        default: continue;
        }
        const QString text = on ? QString::fromStdString(m_indicatorTexts[i].Str()) : QString();
        QLabel* pane = m_panes->labels[i];
        if (pane->text() != text)
            pane->setText(text);
    }
}
