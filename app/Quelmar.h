// The application class.
#pragma once

#include "platform/Framework.h"

// Sets up the document template and main window, and opens the About box.
class CQuelmarApp : public CWinApp {
public:
    CQuelmarApp();

    BOOL InitInstance() override;

    afx_msg void OnAppAbout();

protected:
    DECLARE_MESSAGE_MAP()
};

extern CQuelmarApp theApp;
