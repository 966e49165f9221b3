// The document: what the views show. The framework creates, titles, opens and
// closes it; the application's class decides what it holds.
#pragma once

#include "platform/core/String.h"
#include "platform/framework/CmdTarget.h"

class CDocTemplate;
class CView;
class CFrameWnd;
class CFile;

// What a document reads or writes through, in one direction.
class CArchive {
public:
    enum Mode { store = 0, load = 1 };
    CArchive(CFile* pFile, UINT nMode) : m_pFile(pFile), m_nMode(nMode) {}
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    CFile* GetFile() const { return m_pFile; }

private:
    CFile* m_pFile;
    UINT m_nMode;
};

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    virtual void Serialize(CArchive& ar);

    // Before the document is closed or replaced: when it is modified, asks
    // whether to save it (Yes saves, No drops the changes, Cancel keeps the
    // document). FALSE when it must stay open: cancelled, or not saved.
    virtual BOOL SaveModified();
    // Saves to the document's file, asking for a name when it has none.
    virtual BOOL DoFileSave();
    // Saves to `lpszPathName`, or to a name asked for in the Save dialog
    // when it is null or empty; with bReplace the document takes that name.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    // Writes the document through Serialize; a failure is shown and leaves
    // any earlier file as it was.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);

    // The one view of a single-document template, and its frame.
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    void UpdateFrameCounts();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;

    BOOL m_bAutoDelete = TRUE;
    CDocTemplate* m_pDocTemplate = nullptr;

protected:
    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    CView* m_pView = nullptr;

    DECLARE_MESSAGE_MAP()
};
