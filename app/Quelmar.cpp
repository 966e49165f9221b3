/*
 * Starts the program: one template ties the document, frame and view classes together, and
 * carrying out the command line makes the framework build all three from it.
 */
#include "Quelmar.h"

#include "AboutDlg.h"
#include "MainFrm.h"
#include "QuelmarDoc.h"
#include "QuelmarView.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CQuelmarApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CQuelmarApp::CQuelmarApp() : CWinApp(nullptr) {}

CQuelmarApp theApp;

BOOL CQuelmarApp::InitInstance()
{
    AfxEnableControlContainer(nullptr);
    Enable3dControls();
    SetRegistryKey(_T("Local AppWizard-Generated Applications"));
    // Reads up to four recent files from under the key set above, so it must follow
    // SetRegistryKey.
    LoadStdProfileSettings(4);

    auto* pDocTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CQuelmarDoc), RUNTIME_CLASS(CMainFrame),
                                                RUNTIME_CLASS(CQuelmarView));
    // The application owns the template from here on.
    AddDocTemplate(pDocTemplate);

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // With no arguments this is a new file, which creates the main window.
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    // Showing and painting need the main window that the command line made.
    if (!m_pMainWnd)
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    ::UpdateWindow(m_pMainWnd->m_hWnd);
    return TRUE;
}

void CQuelmarApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
