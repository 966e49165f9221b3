/*
 * Creates a document, its frame and its view from the runtime classes given to the template, and
 * keeps the single-document case to one document. The first OpenDocumentFile makes the document,
 * then the frame, then fills the document and shows the frame; later calls refill the same
 * document. Template and document point at each other: AddDocument sets both links, and
 * RemoveDocument, which the document's destructor calls, clears them.
 */
#include "platform/framework/DocTemplate.h"

#include "platform/framework/App.h"
#include "platform/framework/CreateContext.h"
#include "platform/framework/Document.h"
#include "platform/framework/Frame.h"
#include "platform/framework/View.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    m_strDocStrings.LoadString(nIDResource);
}

CDocTemplate::~CDocTemplate() = default;

// Skips one newline for each step of index, then takes the text up to the next newline or the end.
// With "App\nNote\nText", docName (1) starts at 4, finds the newline at 8 and yields "Note". Too
// few substrings give FALSE and an empty string, while a substring that is present but empty gives
// TRUE.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    const std::string& all = m_strDocStrings.Str();
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t newline = all.find('\n', start);
        if (newline == std::string::npos) {
            rString.Empty();
            return FALSE;
        }
        start = newline + 1;
    }
    const std::size_t end = all.find('\n', start);
    rString = CString(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
    return TRUE;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass)
        return nullptr;
    CObject* object = m_pDocClass->CreateObject();
    auto* document = dynamic_cast<CDocument*>(object);
    // The class may have failed to create an object or made one of another kind; deleting null is
    // harmless, so both cases end here.
    if (!document) {
        delete object;
        return nullptr;
    }
    AddDocument(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*)
{
    if (!m_pFrameClass)
        return nullptr;
    CObject* object = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    // The context lives on this stack frame, so it is valid only while LoadFrame runs; a pointer
    // to it must not be kept.
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    // A frame that fails to load has deleted itself on the way out.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    // The test for an empty title is needed because GetDocString succeeds on an empty substring.
    if (!GetDocString(title, docName) || title.IsEmpty())
        title = "Untitled";
    pDocument->SetTitle(title);
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    if (CDocument* doc = GetOnlyDocument())
        doc->OnCloseDocument();
}

BOOL CDocTemplate::SaveAllModified()
{
    CDocument* doc = GetOnlyDocument();
    // With no document there is nothing to lose, so the answer is TRUE.
    return doc ? doc->SaveModified() : TRUE;
}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // A document may outlive its template. Without this its destructor would call RemoveDocument
    // on a destroyed object.
    if (m_pOnlyDoc)
        m_pOnlyDoc->m_pDocTemplate = nullptr;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    m_pOnlyDoc = pDoc;
    pDoc->m_pDocTemplate = this;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // Only the registered document clears the slot, so removing another one leaves the current
    // document in place.
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    // New and Open reuse the one document and its frame once they exist.
    if (CDocument* doc = m_pOnlyDoc) {
        // Asked before anything is replaced: a cancelled or failed save returns null and leaves
        // the current document as it was.
        if (!doc->SaveModified())
            return nullptr;
        if (lpszPathName == nullptr) {
            // The default title is set only after success, so a refused New keeps the old title.
            if (!doc->OnNewDocument())
                return nullptr;
            SetDefaultTitle(doc);
        } else {
            if (!doc->OnOpenDocument(lpszPathName))
                return nullptr;
            doc->SetPathName(lpszPathName);
        }
        return doc;
    }

    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    if (!frame) {
        // The destructor unregisters the document through RemoveDocument, so the next call starts
        // afresh instead of reusing a dead pointer.
        delete doc;
        return nullptr;
    }
    if (lpszPathName == nullptr) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            frame->DestroyWindow();
            delete doc;
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(lpszPathName)) {
            frame->DestroyWindow();
            delete doc;
            return nullptr;
        }
        doc->SetPathName(lpszPathName);
    }
    // Set only after the document has been filled, so a failed first open does not leave its frame
    // as the main window. A main window already chosen is kept.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == nullptr)
        app->m_pMainWnd = frame;
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
