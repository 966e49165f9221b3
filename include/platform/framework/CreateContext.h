// What a frame needs to know to make its view: the view's class and the
// document it shows.
#pragma once

struct CRuntimeClass;
class CDocument;
class CDocTemplate;

class CCreateContext {
public:
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};
