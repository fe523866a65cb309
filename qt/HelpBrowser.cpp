#include "qt/HelpBrowser.h"

#include <QByteArray>
#include <QUrl>

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

QVariant HelpBrowser::loadResource(int, const QUrl& name)
{
    // Only files: a help page names nothing on the network or in the program.
    if (!name.scheme().isEmpty() && !name.isLocalFile()) return {};
    const QString local = name.isLocalFile() ? name.toLocalFile() : name.path();
    if (local.isEmpty()) return {};
    fs::path path = fs::path(local.toStdString());
    if (path.is_relative()) path = folder_ / path;
    FileBytes file = ReadFileLimited(path, MaxHelpFileBytes);
    if (!file) return {};
    return QByteArray(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
}
