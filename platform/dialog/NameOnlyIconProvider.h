// Icons and type names for what a file dialog lists, told from each entry's
// kind and name alone. Qt's own provider reads a file's first bytes when its
// name does not tell its type; in /proc or /dev, or on a FIFO, that read
// waits for ever, and the dialog, on the user-interface thread, with it.
#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

namespace platform::dialog {

class NameOnlyIconProvider final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    // "Folder", the type of a file as its name tells it, "Shortcut" for a
    // link to nothing, "Unknown" for anything else (devices, FIFOs, sockets).
    QString type(const QFileInfo& info) const override;

    // The type that a file of this name (or pattern: "*.bmp") is shown with:
    // "Windows BMP image", "unknown" when the name does not tell.
    QString FileTypeOf(const QString& name) const;

private:
    QMimeType TypeByName(const QString& name) const;

    QMimeDatabase types_;
};

}  // namespace platform::dialog
