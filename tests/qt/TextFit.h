#pragma once
// Whether a caption fits its control at the designed size, measured with the
// fonts the Qt host draws with.

#include <QFontMetrics>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "qt/QtConvert.h"

namespace textfit {

struct Box {
    std::string control;
    bool button = false;
    TRect bounds;
    TFont font;
    TLook look;
};

// The space a control draws its text in, as the Qt host paints it.
inline QSize Inner(const Box& b)
{
    int edge = b.button ? 3 : 0;   // outline and raised edge of a button
    if (!b.button) {
        if (b.look.BevelOuter != bvNone) edge += std::max(1, b.look.BevelWidth);
        if (b.look.Frame != bvNone) edge += 1;
    }
    return {b.bounds.Width - 2 * edge - (b.button ? 0 : 2), b.bounds.Height - 2 * edge};
}

// Why a text does not fit, or empty when it does.
inline std::string Misfit(const Box& b, const AnsiString& text)
{
    QFontMetrics fm(ToQFont(b.font));
    const QSize room = Inner(b);
    if (b.button) {
        std::vector<AnsiString> lines;
        std::size_t start = 0;
        for (std::size_t at; (at = text.find("||", start)) != AnsiString::npos; start = at + 2)
            lines.push_back(text.substr(start, at - start));
        lines.push_back(text.substr(start));
        for (const AnsiString& line : lines)
            if (int w = fm.horizontalAdvance(ToQString(line)); w > room.width())
                return "line \"" + utf8(line) + "\" is " + std::to_string(w) + " px wide, room " +
                       std::to_string(room.width());
        // Full lines above the last, and the last line's ink (a short button leaves
        // no room for the font's leading, and needs none).
        int h = fm.height() * static_cast<int>(lines.size() - 1) +
                fm.tightBoundingRect(ToQString(lines.back().empty() ? AnsiString("X") : lines.back())).height();
        if (h > room.height())
            return std::to_string(lines.size()) + " lines are " + std::to_string(h) + " px high, room " +
                   std::to_string(room.height());
        return {};
    }
    const int flags = b.look.WordWrap ? Qt::TextWordWrap : 0;
    QRect r = fm.boundingRect(QRect(0, 0, room.width(), 10000), flags, ToQString(text));
    if (r.width() > room.width() || r.height() > room.height())
        return "needs " + std::to_string(r.width()) + " x " + std::to_string(r.height()) + ", room " +
               std::to_string(room.width()) + " x " + std::to_string(room.height());
    return {};
}

}   // namespace textfit

using textfit::Box;
using textfit::Misfit;
