// Runs the real application's start-up in the test process, headless, and
// ends it again after each test.
#pragma once

#include <gtest/gtest.h>

#include "app/MainFrm.h"
#include "app/Quelmar.h"
#include "tests/support/ResourceEditing.h"

namespace app_test {

class AppFixture : public ::testing::Test {
protected:
    void TearDown() override { EndApp(); }

    test_support::ScopedResources resources_;

    // InitInstance with these arguments after the program's name.
    BOOL StartApp(std::vector<std::string> arguments = {})
    {
        theApp.m_arguments = {"quelmar"};
        theApp.m_arguments.insert(theApp.m_arguments.end(), arguments.begin(), arguments.end());
        theApp.ResolveAppName();
        return theApp.InitInstance();
    }

    void EndApp()
    {
        if (theApp.m_pMainWnd)
            theApp.m_pMainWnd->SendMessage(WM_CLOSE);
        theApp.DeleteDocTemplates();
        theApp.m_pMainWnd = nullptr;
    }

    CMainFrame* Frame() const { return dynamic_cast<CMainFrame*>(theApp.m_pMainWnd); }
    CView* View() const { return Frame() ? Frame()->GetActiveView() : nullptr; }
};

}  // namespace app_test
