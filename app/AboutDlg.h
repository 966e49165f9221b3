// The About box.
#pragma once

#include "platform/Framework.h"

// A dialog that lives on the stack for one modal run.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
