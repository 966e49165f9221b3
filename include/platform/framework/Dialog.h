// A modal dialog box built from a dialog template: its caption, size, font
// and controls, placed in dialog units.
#pragma once

#include <functional>

#include "platform/framework/Wnd.h"

class CDataExchange {
public:
    BOOL m_bSaveAndValidate = FALSE;
};

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // IDOK or IDCANCEL as the box was closed, -1 when it could not be made.
    virtual int DoModal();
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    UINT GetTemplateID() const { return m_nIDTemplate; }

protected:
    void CreateNativeWidget(const CREATESTRUCT& cs) override;
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    int m_nModalResult = -1;
};

namespace platform::dialog {

// Tests see each modal dialog once it shows, and may end it.
void SetModalDialogObserver(std::function<void(CDialog&)> observer);

}  // namespace platform::dialog
