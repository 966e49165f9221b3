// The document: it holds no data.
#pragma once

#include "platform/Framework.h"

class CQuelmarDoc : public CDocument {
    DECLARE_DYNCREATE(CQuelmarDoc)
public:
    CQuelmarDoc() = default;

    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;

protected:
    DECLARE_MESSAGE_MAP()
};
