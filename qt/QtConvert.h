#pragma once
// Conversions at the Qt boundary: texts (code page 1252 <-> QString), colours,
// fonts, hints and file-dialog filters.

#include <QColor>
#include <QFont>
#include <QString>

#include <string_view>

#include "platform/Graphics.h"
#include "platform/Text.h"

// A program text (code page 1252) as a QString.
QString ToQString(std::string_view ansiText);
// A QString as a program text; characters without a 1252 byte become '?'.
AnsiString FromQString(const QString& s);
// Whether the program's text can hold a character: it has a byte in code page 1252.
bool HasAnsiByte(char32_t c);
// The text without the characters that have no 1252 byte: what typing and pasting
// let in, so that the window never shows a character the program cannot keep.
QString AnsiOnly(const QString& s);

// 0x00BBGGRR -> QColor(r, g, b).
QColor ToQColor(TColor c);

// The free face that stands in for a form's font name (Arial -> Liberation Sans, ...).
QString FontFamilyFor(std::string_view fontName);
// The Qt font for a control's font: mapped face, Height as the pixel size; the
// "System" font is bold.
QFont ToQFont(const TFont& f);

// Tooltip lines wider than this many pixels wrap at it.
inline constexpr int HintWrapWidth = 320;

// A hint as a tooltip: CR LF (and lone CR) become line breaks. A hint with a line
// wider than HintWrapWidth in the tooltip font becomes rich text that wraps at that
// width; its words and blanks are kept as written.
QString HintToolTip(std::string_view ansiHint);
// A text with CR LF line ends as Qt's '\n' line ends, and back.
QString LinesToQt(std::string_view ansiText);
AnsiString LinesFromQt(const QString& text);

// An open-dialog filter "Pool lists (*.plf)|*.plf|All files (*.*)|*.*" as a Qt
// name filter list "Pool lists (*.plf);;All files (*)".
QString QtFileFilter(std::string_view filter);
