#include "qt/HelpBrowser.h"

#include <QByteArray>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // Only files: a help page names nothing on the network or in the program.
    if (name.scheme().isEmpty() || name.isLocalFile()) {
        const QString local = name.isLocalFile() ? name.toLocalFile() : name.path();
        fs::path path = fs::path(local.toStdString());
        if (path.is_relative()) path = folder_ / path;
        if (FileBytes file = ReadFileLimited(path, MaxHelpFileBytes); file && !local.isEmpty())
            return QByteArray(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    }
    // What cannot be read is never given back empty: the document and its picture
    // handler would then open the name themselves, without bound and blocking.
    switch (type) {
    case QTextDocument::ImageResource: {
        QImage none(1, 1, QImage::Format_ARGB32);
        none.fill(Qt::transparent);
        return none;
    }
    case QTextDocument::HtmlResource:
        return QStringLiteral("<p>Cannot open %1.</p>").arg(name.toString().toHtmlEscaped());
    default:
        return QStringLiteral(" ");
    }
}
