#include "qt/QtConvert.h"

#include <QFontMetrics>
#include <QStringList>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <utility>

QString ToQString(std::string_view ansiText)
{
    std::string u = utf8(ansiText);
    return QString::fromUtf8(u.data(), static_cast<qsizetype>(u.size()));
}

AnsiString FromQString(const QString& s)
{
    QByteArray u = s.toUtf8();
    return ansi(std::string_view(u.constData(), static_cast<std::size_t>(u.size())));
}

bool HasAnsiByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
    if (c > 0xFFFF) return false;
    // The 32 characters of bytes 0x80..0x9F: the conversion says which they are.
    return FromQString(QString(QChar(static_cast<char16_t>(c)))) != "?";
}

QString AnsiOnly(const QString& s)
{
    bool all = true;
    for (QChar c : s)
        if (c.unicode() >= 0x80 && !(c.unicode() >= 0xA0 && c.unicode() <= 0xFF)) all = false;
    if (all) return s;
    QString out;
    out.reserve(s.size());
    for (char32_t c : s.toUcs4())
        if (HasAnsiByte(c)) out += QString::fromUcs4(&c, 1);
    return out;
}

QColor ToQColor(TColor c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QString FontFamilyFor(std::string_view fontName)
{
    // Metric-compatible free faces for the faces the forms name; a decorative or
    // unknown face falls back to the sans face.
    static const std::array<std::pair<const char*, const char*>, 15> map{{
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Small Fonts", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
        {"MS Serif", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"Fixedsys", "Liberation Mono"},
        // The about box's display faces: similar free ones of the same width.
        {"Desdemona", "Liberation Sans Narrow"},
        {"Curlz MT", "Z003"},
        // The greeting's face: a two-line greeting in a 32 px label needs a face of at
        // most 16 px line spacing at 13 px, which URW Gothic (19 px) is not.
        {"Radius", "Liberation Sans"},
    }};
    for (const auto& [from, to] : map)
        if (SameTextAZ(fontName, from)) return QString::fromLatin1(to);
    return QStringLiteral("Liberation Sans");
}

QFont ToQFont(const TFont& f)
{
    QFont q(FontFamilyFor(f.Name));
    q.setPixelSize(f.Height > 0 ? f.Height : 13);
    q.setBold(f.Bold || SameTextAZ(f.Name, "System"));
    q.setItalic(f.Italic);
    // The texts are Latin (code page 1252), which needs no shaping; the platform's
    // text output set letters by their plain advances, without pair kerning.
    q.setStyleStrategy(QFont::PreferNoShaping);
    return q;
}

QString LinesToQt(std::string_view ansiText)
{
    QString s = ToQString(ansiText);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

AnsiString LinesFromQt(const QString& text)
{
    QString s = text;
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return FromQString(s);
}

QString HintToolTip(std::string_view ansiHint)
{
    const QString text = LinesToQt(ansiHint);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QFontMetrics fm(QToolTip::font());
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    if (widest <= HintWrapWidth) return text;
    QStringList escaped;
    for (const QString& line : lines) escaped << line.toHtmlEscaped();
    return QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td style=\"white-space:pre-wrap\">%2</td></tr></table>")
        .arg(HintWrapWidth)
        .arg(escaped.join(QStringLiteral("<br>")));
}

QString QtFileFilter(std::string_view filter)
{
    QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        // The name often repeats the patterns in brackets; Qt reads the patterns
        // from the brackets, so the name keeps only its words.
        if (qsizetype b = name.indexOf(QLatin1Char('(')); b >= 0) name = name.left(b).trimmed();
        QStringList patterns;
        for (QString p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");   // also names without a dot
            if (!p.isEmpty()) patterns << p;
        }
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        if (name.isEmpty()) name = patterns.join(QLatin1Char(' '));
        out << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}
