/*
 * Carries the program from its command line to its exit status. ParseCommandLine turns the
 * arguments into a CCommandLineInfo, ProcessShellCommand acts on it, and Run holds the event loop
 * and then tears everything down. New, open and print go through the first document template,
 * while print and exit are sent as messages to m_pMainWnd. The application object registers itself
 * in its constructor, which is how AfxGetApp finds it.
 */
#include "platform/framework/App.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"
#include "platform/framework/FileDialog.h"
#include "platform/framework/Frame.h"
#include "platform/framework/PrintSetupPeer.h"
#include "platform/framework/RecentFileList.h"
#include "platform/seams/CallTrace.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {

CWinApp*& TheApp()
{
    // A function-local static is ready at its first use, so an application object that is itself a
    // global can register during static initialisation.
    static CWinApp* app = nullptr;
    return app;
}

// The document and the recent-file list know a file by its full path, so
// that an entry opens the same file from whatever folder it is chosen.
std::string FullPathOf(LPCTSTR fileName)
{
    // The file need not exist and links are not resolved: from /tmp, a.txt becomes /tmp/a.txt.
    return QFileInfo(QString::fromUtf8(fileName)).absoluteFilePath().toUtf8().toStdString();
}

}  // namespace

CWinApp* AfxGetApp() { return TheApp(); }

void AfxEnableControlContainer(void*)
{
    // Controls are Qt widgets here; there is no separate container to enable.
    platform::seams::TraceCall("AfxEnableControlContainer");
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    if (lpszAppName) {
        m_strAppName = lpszAppName;
        // Points into the member's own copy, so the caller's text need not outlive the call;
        // changing m_strAppName later can leave this pointer stale.
        m_pszAppName = m_strAppName;
    }
    TheApp() = this;
}

CWinApp::~CWinApp()
{
    if (TheApp() == this)
        TheApp() = nullptr;
}

// A name given to the constructor wins, then the string table's title, then a built-in one.
// SetRegistryKey takes m_pszAppName as the profile name, so the name has to be resolved before
// that call.
void CWinApp::ResolveAppName()
{
    if (m_pszAppName)
        return;
    if (!m_strAppName.LoadString(AFX_IDS_APP_TITLE))
        m_strAppName = "Quelmar";
    m_pszAppName = m_strAppName;
}

BOOL CWinApp::InitInstance() { return TRUE; }

BOOL CWinApp::Enable3dControls()
{
    // Qt draws every control in the desktop's own style already.
    platform::seams::TraceCall("Enable3dControls");
    return TRUE;
}

// Takes ownership: the template must come from new and the caller must not delete it. The first
// one added is the one GetFirstDocTemplate serves.
void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    platform::seams::TraceCall("AddDocTemplate");
    if (pTemplate)
        m_templates.emplace_back(pTemplate);
}

CDocTemplate* CWinApp::GetFirstDocTemplate() const { return m_templates.empty() ? nullptr : m_templates.front().get(); }

void CWinApp::DeleteDocTemplates()
{
    // A document's destructor calls RemoveDocument on its template, so documents have to go while
    // the templates still exist.
    CloseAllDocuments(TRUE);
    m_templates.clear();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    platform::seams::TraceCall("ParseCommandLine");
    const platform::CommandLineText text = platform::ParseArguments(m_arguments, rCmdInfo);
    if (!text.out.empty())
        std::fputs(text.out.c_str(), stdout);
    if (!text.err.empty())
        std::fputs(text.err.c_str(), stderr);
    std::fflush(stdout);
}

// FALSE does not by itself mean failure, since a finished print and --help return it too;
// m_nExitCode tells them apart.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    platform::seams::TraceCall("ProcessShellCommand");
    switch (rCmdInfo.m_nShellCommand) {
    // A start that fails ends the program with a status that says so.
    case CCommandLineInfo::FileNew:
        OnFileNew();
        // OnFileNew returns nothing, so the presence of a main window stands for its success.
        if (!m_pMainWnd)
            m_nExitCode = 1;
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        if (OpenDocumentFile(rCmdInfo.m_strFileName) == nullptr) {
            m_nExitCode = 1;
            return FALSE;
        }
        return TRUE;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo: {
        // The page is printed with the main window hidden, and then the
        // program ends.
        m_nCmdShow = 0;  // SW_HIDE
        // Goes to the template directly because CWinApp::OpenDocumentFile has no argument for
        // keeping the window hidden.
        CDocTemplate* docTemplate = GetFirstDocTemplate();
        CDocument* doc = docTemplate ? docTemplate->OpenDocumentFile(FullPathOf(rCmdInfo.m_strFileName).c_str(), FALSE)
                                     : nullptr;
        if (!doc || !m_pMainWnd) {
            m_nExitCode = 1;
            return FALSE;
        }
        // The printer's name has to be in place before the print command is sent below.
        if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo)
            m_strCommandLinePrinter = rCmdInfo.m_strPrinterName;
        m_pMainWnd->SendMessage(WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
        return FALSE;
    }
    // The status comes from ParseArguments: 0 after --help or --version, 2 after a refused command
    // line.
    case CCommandLineInfo::AppExit: m_nExitCode = rCmdInfo.m_nExitCode; return FALSE;
    case CCommandLineInfo::FileNothing: return TRUE;
    default: return FALSE;
    }
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    if (!docTemplate || !lpszFileName)
        return nullptr;
    return docTemplate->OpenDocumentFile(FullPathOf(lpszFileName).c_str());
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (auto& docTemplate : m_templates)
        docTemplate->CloseAllDocuments(bEndSession);
}

BOOL CWinApp::SaveAllModified()
{
    for (auto& docTemplate : m_templates) {
        // The first refusal ends the round, so later templates are not asked.
        if (!docTemplate->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CWinApp::OnFileNew()
{
    platform::seams::TraceCall("OnFileNew");
    if (CDocTemplate* docTemplate = GetFirstDocTemplate())
        docTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    // The document string names no file type: every file is offered.
    static const char kAllFiles[] = "All Files (*.*)\0*.*\0\0";
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, nullptr, nullptr);
    // Set on m_ofn, which takes names and patterns each ended by a zero character; the array is
    // static, so it outlives the dialog.
    dialog.m_ofn.lpstrFilter = kAllFiles;
    if (dialog.DoModal() != IDOK)
        return;
    OpenDocumentFile(dialog.GetPathName());
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

BOOL CWinApp::OnIdle(LONG)
{
    // The cast gives null for a missing main window or one that is no frame, and then there is
    // nothing to update.
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd))
        frame->OnIdleUpdateCmdUI();
    return FALSE;
}

// Needs a living QApplication, whose dispatcher drives OnIdle. Without a main window the loop is
// skipped, but the settings are still saved and the templates deleted.
int CWinApp::Run()
{
    // The framework's idle time: just before the loop waits for events.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, qApp,
                     [this] { OnIdle(0); });
    if (m_pMainWnd) {
        m_bInMessageLoop = true;
        QApplication::exec();
        m_bInMessageLoop = false;
    }
    // The status is taken from m_nExitCode, not from what exec returned.
    const int exitCode = ExitInstance();
    DeleteDocTemplates();
    return exitCode;
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return m_nExitCode;
}
