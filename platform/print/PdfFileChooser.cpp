#include "platform/print/PdfFileChooser.h"

#include <filesystem>

#include "platform/framework/FileDialog.h"
#include "platform/print/PrinterChoice.h"

namespace platform::print {

std::optional<std::string> ChoosePdfFile(const std::string& current)
{
    const std::filesystem::path path(current.empty() ? DefaultPdfFile() : current);
    const std::string folder = path.parent_path().string();
    const std::string name = path.filename().string();
    CFileDialog dialog(FALSE, "pdf", name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR,
                       "PDF files (*.pdf)|*.pdf||");
    dialog.m_ofn.lpstrTitle = "Print to File";
    // A bare name is looked for in the current folder, as the dialog opens
    // on it anyway.
    if (!folder.empty())
        dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName().Str();
}

}  // namespace platform::print
