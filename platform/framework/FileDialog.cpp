/*
 * Runs the Open and Save As dialogs around m_ofn, a structure the constructor fills and DoModal
 * reads afresh on each call. DoModal turns it into a request, which a test's responder or a Qt
 * dialog answers, and asks again until a choice passes or is cancelled. An accepted path is
 * written back into the buffer at m_ofn.lpstrFile, and the path, name, title and extension getters
 * all read from there. That same buffer supplies the initial name, so a second DoModal starts from
 * the last choice.
 */
#include "platform/framework/FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>

#include "platform/dialog/FileDialogColumns.h"
#include "platform/dialog/FilePrompts.h"
#include "platform/dialog/NameOnlyIconProvider.h"
#include "platform/dialog/OwnerFocus.h"
#include "platform/dialog/Unattended.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/WndWidget.h"
#include "platform/seams/FileDialogAnswers.h"

IMPLEMENT_DYNAMIC(CFileDialog, CObject)

namespace platform::dialog {
namespace {

constexpr DWORD kMaxPath = 4096;

using seams::FileDialogAnswer;
using seams::FileDialogRequest;

// A test standing in for the user, when one does.
const seams::FileDialogResponder& Responder() { return seams::InForce<seams::FileDialogAnswers>(); }

// Qt's dialog, asking the framework's questions itself before it accepts a
// file; a typed folder name still opens that folder. It tells what it lists
// by name alone and opens wide enough for its columns.
class PromptingFileDialog final : public QFileDialog {
public:
    // The icons must outlive the dialog: its file model asks them until it ends.
    PromptingFileDialog(QWidget* parent, DWORD flags, bool openFile, std::vector<std::string> filterExtensions,
                        NameOnlyIconProvider& icons)
        : QFileDialog(parent), flags_(flags), openFile_(openFile), filterExtensions_(std::move(filterExtensions))
    {
        // Before the events that list the first folder are handled.
        setIconProvider(&icons);
    }

    // Returning without the base call keeps the dialog open, so a refused file can be swapped for
    // another.
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !QFileInfo(files.first()).isDir() &&
            !ConfirmChosenFile(files.first().toStdString(), flags_, openFile_, SelectedFilterExtension()))
            return;
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // Only the first showing widens the dialog; a size the user gave it later survives a hide
        // and show.
        if (!shownBefore_)
            WidenToShowDetailColumns(*this);
        shownBefore_ = true;
        QFileDialog::showEvent(event);
    }

private:
    // The filters were handed to Qt in the order filterExtensions_ was built, so one index serves
    // both. When no filter matches, indexOf gives -1 and the extension is empty.
    std::string SelectedFilterExtension() const
    {
        const qsizetype index = nameFilters().indexOf(selectedNameFilter());
        return index >= 0 && static_cast<std::size_t>(index) < filterExtensions_.size()
                   ? filterExtensions_[static_cast<std::size_t>(index)]
                   : std::string();
    }

    DWORD flags_;
    bool openFile_;
    std::vector<std::string> filterExtensions_;  // one for each filter, as listed
    bool shownBefore_ = false;
};

// Qt reads the patterns from the parentheses, separated by spaces: "Images" with "*.bmp;*.dib"
// becomes "Images (*.bmp *.dib)". "All Files (*.*)" with "*.*" already holds its patterns and
// gains no second pair.
QString QtFilter(const std::pair<std::string, std::string>& filter)
{
    std::string patterns = filter.second;
    for (char& c : patterns) {
        if (c == ';')
            c = ' ';
    }
    // A shown name that already lists its patterns is shown as it is.
    if (filter.first.find("(" + filter.second + ")") != std::string::npos)
        return QString::fromStdString(filter.first);
    return QString::fromStdString(filter.first + " (" + patterns + ")");
}

FileDialogAnswer ShowOnScreen(const FileDialogRequest& request, QWidget* parent)
{
    // Declared before the dialog, so it is destroyed after it.
    NameOnlyIconProvider icons;
    std::vector<std::string> extensions;
    for (const auto& filter : request.filters)
        extensions.push_back(FilterExtension(filter.second));
    PromptingFileDialog dialog(parent, request.flags, request.openFile, std::move(extensions), icons);
    // The framework's own questions replace Qt's; the desktop's native
    // dialog could not ask them.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.openFile ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // ExistingFile makes Qt refuse a name that is not there; AnyFile lets a new name through,
    // which saving needs.
    dialog.setFileMode(request.openFile && (request.flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                                               : QFileDialog::AnyFile);
    if (!request.title.empty())
        dialog.setWindowTitle(QString::fromStdString(request.title));
    QStringList filters;
    QStringList typeNames;
    for (const auto& filter : request.filters) {
        filters << QtFilter(filter);
        for (const QString& pattern : QString::fromStdString(filter.second).split(QLatin1Char(';')))
            typeNames << icons.FileTypeOf(pattern);
    }
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    WidenDetailColumns(dialog, typeNames);
    // Qt adds this suffix to a typed name that has none, so accept() already checks the completed
    // name.
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    // The folder is set before the name: given a full path, selectFile moves the dialog to that
    // path's folder, and a later setDirectory would undo it.
    dialog.setDirectory(QString::fromStdString(request.initialFolder));
    if (!request.initialName.empty())
        dialog.selectFile(QString::fromStdString(request.initialName));

    FileDialogAnswer answer;
    const OwnerFocus backToOwner(parent);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        answer.result = IDOK;
        answer.path = dialog.selectedFiles().first().toStdString();
    }
    return answer;
}

// The error_code form does not throw when the current folder has been deleted; "." stands in for
// it.
std::string CurrentFolder()
{
    std::error_code error;
    const auto folder = std::filesystem::current_path(error);
    return error ? std::string(".") : folder.string();
}

}  // namespace

// Walks zero-separated strings two at a time until an empty one: "Text\0*.txt\0\0" gives the one
// pair {"Text", "*.txt"}. The list must end with that empty string, or the walk runs past its end.
// Null gives no pairs.
std::vector<std::pair<std::string, std::string>> ParseFilter(LPCTSTR filter)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!filter)
        return pairs;
    while (*filter) {
        std::string name = filter;
        filter += name.size() + 1;
        if (!*filter)  // a name without patterns ends the list
            break;
        std::string patterns = filter;
        filter += patterns.size() + 1;
        pairs.emplace_back(std::move(name), std::move(patterns));
    }
    return pairs;
}

}  // namespace platform::dialog

// m_ofn points into m_strFilter and m_fileBuffer, so neither may be resized afterwards. The
// default extension is held by pointer alone: the caller's string must live until DoModal has read
// it.
CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_ofn{}, m_bOpenFileDialog(bOpenFileDialog), m_fileBuffer(platform::dialog::kMaxPath, '\0'),
      m_pParentWnd(pParentWnd)
{
    // At most 4095 bytes are copied into the zero-filled buffer, so the last zero remains and ends
    // the text.
    if (lpszFileName)
        std::string(lpszFileName).copy(m_fileBuffer.data(), m_fileBuffer.size() - 1);
    if (lpszFilter) {
        // "Name|*.ext||" becomes "Name\0*.ext\0\0".
        m_strFilter = lpszFilter;
        for (char& c : m_strFilter) {
            if (c == '|')
                c = '\0';
        }
        // With the string's own terminator this makes two closing zeros, so a filter written
        // without its final bars still ends properly for ParseFilter.
        m_strFilter.push_back('\0');
    }
    m_ofn.lStructSize = sizeof(OPENFILENAME);
    m_ofn.hwndOwner = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    // Taken after the last push_back, which may move the text.
    m_ofn.lpstrFilter = m_strFilter.empty() ? nullptr : m_strFilter.data();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileBuffer.size());
    m_ofn.Flags = dwFlags;
    m_ofn.lpstrDefExt = lpszDefExt;
}

int CFileDialog::DoModal()
{
    using namespace platform::dialog;
    FileDialogRequest request;
    request.openFile = m_bOpenFileDialog != FALSE;
    request.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : (request.openFile ? "Open" : "Save As");
    request.initialName = m_ofn.lpstrFile ? m_ofn.lpstrFile : "";
    request.initialFolder = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : CurrentFolder();
    request.filters = ParseFilter(m_ofn.lpstrFilter);
    request.flags = m_ofn.Flags;
    request.defaultExtension = m_ofn.lpstrDefExt ? m_ofn.lpstrDefExt : "";

    // With nobody to answer, the call ends here as cancelled, before a widget is made.
    if (!Responder() && CancelUnanswerable(request.title))
        return IDCANCEL;
    QWidget* parent = m_pParentWnd ? platform::WidgetOf(m_pParentWnd) : QApplication::activeWindow();
    std::string chosen;
    for (;;) {
        FileDialogAnswer answer = Responder() ? Responder()(request) : ShowOnScreen(request, parent);
        if (answer.result != IDOK || answer.path.empty())
            return IDCANCEL;
        // Made absolute while the old current folder still holds, since EnterChosenFolder may
        // change it below. With /home/u current, "x/../a.txt" becomes "/home/u/a.txt".
        std::filesystem::path path = std::filesystem::absolute(answer.path).lexically_normal();
        // The path needs room for its closing zero: a buffer of 4096 bytes takes 4095 at most. A
        // longer path counts as a cancel.
        if (path.string().size() >= m_ofn.nMaxFile || !m_ofn.lpstrFile)
            return IDCANCEL;
        // A name in a folder that cannot be entered would be found in
        // whatever folder was current before: it is chosen again instead.
        const std::size_t filter = m_ofn.nFilterIndex > 0 ? m_ofn.nFilterIndex - 1 : 0;
        // nFilterIndex counts from 1: 2 means filters[1], and 0 is taken as the first. An index
        // past the list gives an empty extension.
        const std::string extension = filter < request.filters.size() ? FilterExtension(request.filters[filter].second)
                                                                      : std::string();
        // The on-screen dialog has asked its questions in accept(), so only a responder's answer
        // is confirmed here. The folder is entered last, so a refused file leaves the current
        // folder alone.
        if ((!Responder() || ConfirmChosenFile(path.string(), request.flags, request.openFile, extension)) &&
            ((m_ofn.Flags & OFN_NOCHANGEDIR) || EnterChosenFolder(path.parent_path().string()))) {
            chosen = path.string();
            break;
        }
        // The next round starts from the refused choice: "/home/u/a.txt" is offered as "a.txt" in
        // "/home/u".
        request.initialName = path.filename().string();
        request.initialFolder = path.parent_path().string();
    }

    // copy() writes no terminator, so the zero is added by hand; the length check above left room
    // for it.
    chosen.copy(m_ofn.lpstrFile, chosen.size());
    m_ofn.lpstrFile[chosen.size()] = '\0';
    return IDOK;
}

// Before DoModal succeeds this is the initial name given to the constructor, not a choice.
CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile ? m_ofn.lpstrFile : ""); }

CString CFileDialog::GetFileName() const
{
    return CString(std::filesystem::path(GetPathName().Str()).filename().string());
}

namespace {

// The position of the dot that starts a name's extension; npos when the name
// has none (a leading dot belongs to the name).
std::size_t ExtensionDot(const std::string& name)
{
    // "a.tar.gz" splits at its last dot, into "a.tar" and "gz"; ".profile" has its only dot at 0
    // and counts as having no extension.
    const std::size_t dot = name.rfind('.');
    return dot == 0 ? std::string::npos : dot;
}

}  // namespace

CString CFileDialog::GetFileTitle() const
{
    const std::string name = GetFileName().Str();
    // Without an extension the count is npos, which keeps the whole name.
    return CString(name.substr(0, ExtensionDot(name)));
}

CString CFileDialog::GetFileExt() const
{
    const std::string name = GetFileName().Str();
    const std::size_t dot = ExtensionDot(name);
    return CString(dot == std::string::npos ? std::string() : name.substr(dot + 1));
}
