// The application object: start-up, the message loop, settings and the
// recent-file list, the document templates and the application's commands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/String.h"
#include "platform/framework/CmdTarget.h"
#include "platform/framework/CommandLine.h"

class CWnd;
class CDocTemplate;
class CDocument;

namespace platform {
class RecentFileList;
class PrintSetupPeer;
}  // namespace platform

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // The application's name, when it gave none, becomes the framework's
    // default, the application title string. Needs the resources installed.
    void ResolveAppName();

    // Overridables.
    virtual BOOL InitInstance();
    virtual int Run();
    virtual BOOL OnIdle(LONG lCount);
    virtual int ExitInstance();

    // Start-up services.
    BOOL Enable3dControls();
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void AddDocTemplate(CDocTemplate* pTemplate);
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // Documents.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    void CloseAllDocuments(BOOL bEndSession);
    BOOL SaveAllModified();
    CDocTemplate* GetFirstDocTemplate() const;
    // Closes every document and gives the templates back, as at exit.
    void DeleteDocTemplates();

    // The recent-file list, newest first.
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    std::vector<std::string> GetRecentFiles() const;

    // Settings, under the registry key's organisation and the profile name.
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);

    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    int m_nCmdShow = 5;  // SW_SHOW
    // The process's exit status once the program ends.
    int m_nExitCode = 0;
    // True while Run's message loop runs: the main window's end ends it.
    bool m_bInMessageLoop = false;

    // The printer a command-line print named (/pt FILE PRINTER); empty for
    // the chosen or default printer.
    CString m_strCommandLinePrinter;

    // The arguments the program was started with, less Qt's own.
    std::vector<std::string> m_arguments;

    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    afx_msg void OnAppExit();
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void SaveStdProfileSettings();

    CString m_strAppName;
    CString m_strRegistryKey;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<platform::RecentFileList> m_recentFiles;
    // The print layer's side of Print Setup, made by its first run.
    std::unique_ptr<platform::PrintSetupPeer> m_printSetup;
};

// The one application object.
CWinApp* AfxGetApp();

// The framework's entry point: runs the application object's start-up, then
// its message loop; returns the process's exit status.
int AfxWinMain(int argc, char** argv);

void AfxEnableControlContainer(void* pContainer = nullptr);
