#include "QuelmarDoc.h"

IMPLEMENT_DYNCREATE(CQuelmarDoc, CDocument)

BEGIN_MESSAGE_MAP(CQuelmarDoc, CDocument)
END_MESSAGE_MAP()

BOOL CQuelmarDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    return TRUE;
}

void CQuelmarDoc::Serialize(CArchive& /*ar*/)
{
    // The document reads and writes no bytes, storing or loading.
}
