/*
 * Keeps a document's path, title and modified state, and ties it to its one view and its template.
 * A change of path flows on to the title, the view's name and the frame's title. New, open and
 * close each empty the document through DeleteContents, which derived classes override along with
 * Serialize.
 */
#include "platform/framework/Document.h"

#include "platform/dialog/MessageBox.h"
#include "platform/framework/App.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/DocumentFile.h"
#include "platform/framework/Frame.h"
#include "platform/framework/ReaderNames.h"
#include "platform/framework/View.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Cuts both links, so that neither view nor template keeps a pointer to a deleted document.
    if (m_pView)
        m_pView->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    if (m_pView)
        platform::NameViewForReaders(*m_pView);
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = lpszPathName;
    // The title is the part after the last slash: /tmp/a.txt gives a.txt.
    SetTitle(platform::DocumentTitleForPath(m_strPathName.Str()).c_str());
    if (bAddToMRU) {
        if (CWinApp* app = AfxGetApp())
            app->AddToRecentFileList(m_strPathName);
    }
}

void CDocument::UpdateFrameCounts()
{
    if (!m_pView)
        return;
    if (CFrameWnd* frame = m_pView->GetParentFrame())
        frame->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    // Comes after DeleteContents, so an override that marks the document modified does not leave
    // it so.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    // Opening must never block or read what the document does not ask for:
    // the file is opened without waiting and handed to Serialize, which
    // reads whatever the document's format needs.
    platform::DocumentFile file;
    const int error = file.OpenForReading(lpszPathName);
    // A failed open returns before DeleteContents, so the present contents survive.
    if (error != 0) {
        AfxMessageBox(platform::DescribeOpenFailure(lpszPathName, error).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    DeleteContents();
    CArchive archive(nullptr, CArchive::load);
    Serialize(archive);
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;  // the frame's destruction must not delete us midway
    if (m_pView) {
        if (CFrameWnd* frame = m_pView->GetParentFrame())
            frame->DestroyWindow();
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    // Nothing may touch a member after this, nor the caller the document when m_bAutoDelete is
    // set.
    if (m_bAutoDelete)
        delete this;
}

// Overrides must cope with an already empty document, since closing calls this whatever was
// loaded.
void CDocument::DeleteContents() {}

void CDocument::Serialize(CArchive&) {}

void CDocument::AddView(CView* pView)
{
    m_pView = pView;
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    // A view that has since been replaced must not clear the link to the current one.
    if (m_pView == pView)
        m_pView = nullptr;
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra) { return CCmdTarget::OnCmdMsg(nID, nCode, pExtra); }
