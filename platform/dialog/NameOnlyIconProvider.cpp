#include "platform/dialog/NameOnlyIconProvider.h"

#include <QFileInfo>

namespace platform::dialog {

// Only a name is given to the database: given a path it may open the file to
// look inside.
QMimeType NameOnlyIconProvider::TypeByName(const QString& name) const
{
    return types_.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    QIcon plain = icon(File);
    if (!info.isFile())
        return plain;
    return QIcon::fromTheme(TypeByName(info.fileName()).iconName(), plain);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir())
        return QStringLiteral("Folder");
    if (info.isFile())
        return FileTypeOf(info.fileName());
    if (info.isSymLink())
        return QStringLiteral("Shortcut");
    return QStringLiteral("Unknown");
}

QString NameOnlyIconProvider::FileTypeOf(const QString& name) const
{
    const QMimeType type = TypeByName(name);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

}  // namespace platform::dialog
