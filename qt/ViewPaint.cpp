#include "qt/ViewPaint.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <map>
#include <string>

#include "platform/Resources.h"
#include "qt/QtConvert.h"

// A 3-D edge of width w: top and left in tl, bottom and right in br. Returns the rect inside.
QRect Edge(QPainter& p, QRect r, int w, const QColor& tl, const QColor& br)
{
    for (int i = 0; i < w && r.width() > 1 && r.height() > 1; ++i) {
        p.setPen(tl);
        p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        p.setPen(br);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

namespace {
QColor Or(const std::optional<TColor>& c, const QColor& fallback)
{
    return c ? ToQColor(*c) : fallback;
}

QRect Bevel(QPainter& p, QRect r, TBevelStyle style, int width, const QColor& light, const QColor& shadow)
{
    if (style == bvRaised) return Edge(p, r, std::max(1, width), light, shadow);
    if (style == bvLowered) return Edge(p, r, std::max(1, width), shadow, light);
    return r;
}
}   // namespace

QRect PaintLook(QPainter& p, QRect r, const TLook& look, TColor color)
{
    if (!look.Transparent) p.fillRect(r, ToQColor(color));
    const QColor light = Or(look.BevelLight, kLight);
    const QColor shadow = Or(look.BevelShadow, kDark);
    r = Bevel(p, r, look.BevelOuter, look.BevelWidth, light, shadow);
    if (look.BorderWidth > 0) {
        const int b = std::min({look.BorderWidth, r.width() / 2, r.height() / 2});
        if (look.BorderColor) {
            const QColor border = ToQColor(*look.BorderColor);
            p.fillRect(QRect(r.left(), r.top(), r.width(), b), border);
            p.fillRect(QRect(r.left(), r.bottom() - b + 1, r.width(), b), border);
            p.fillRect(QRect(r.left(), r.top(), b, r.height()), border);
            p.fillRect(QRect(r.right() - b + 1, r.top(), b, r.height()), border);
        }
        r.adjust(b, b, -b, -b);
    }
    r = Bevel(p, r, look.BevelInner, look.BevelWidth, light, shadow);
    const QColor& frameShadow = look.BlackShadow ? kBlack : shadow;
    r = Bevel(p, r, look.Frame, 1, light, frameShadow);
    return r;
}

void PaintTextEffect(QPainter& p, const TLook& look, const QColor& textColor, bool enabled,
                     const std::function<void(QPoint offset)>& drawAt)
{
    auto at = [&](int dx, int dy, const QColor& c) {
        p.setPen(c);
        drawAt(QPoint(dx, dy));
    };
    if (!enabled) {
        at(1, 1, kLight);
        at(0, 0, kDark);
        return;
    }
    const QColor light = Or(look.TextLight, kLight);
    const QColor shadow = Or(look.TextShadow, kDark);
    switch (look.TextEffect) {
    case teNone: break;
    case teRaised:
        at(-1, -1, light);
        at(1, 1, shadow);
        break;
    case teLowered:
        at(-1, -1, shadow);
        at(1, 1, light);
        break;
    case teShadow: at(2, 2, shadow); break;
    case teRaisedShadow:
        at(2, 2, shadow);
        at(-1, -1, light);
        break;
    case teRidged:
        // Outer rims first: shaded above and lit below, then lit above and shaded below.
        at(-2, -2, shadow);
        at(2, 2, light);
        at(-1, -1, light);
        at(1, 1, shadow);
        break;
    }
    at(0, 0, textColor);
}

void PaintText(QPainter& p, QRect r, const QString& text, const TLook& look, const TFont& font,
               bool enabled)
{
    if (text.isEmpty()) return;
    int flags = Qt::TextShowMnemonic;
    switch (look.Alignment) {
    case taLeftJustify: flags |= Qt::AlignLeft | Qt::AlignTop; break;
    case taRightJustify: flags |= Qt::AlignRight | Qt::AlignTop; break;
    case taCenter: flags |= Qt::AlignHCenter | Qt::AlignVCenter; break;
    }
    if (look.WordWrap) flags |= Qt::TextWordWrap;
    p.setFont(ToQFont(font));
    p.setClipRect(r);
    PaintTextEffect(p, look, ToQColor(font.Color), enabled,
                    [&](QPoint d) { p.drawText(r.translated(d), flags, text); });
    p.setClipping(false);
}

QImage DecodeResource(std::string_view name, std::string_view type)
{
    auto bytes = FindResource(name, type);
    if (!bytes) return {};
    // A picture shown in two places (the main form and the about box) is decoded
    // once; the bytes are compared, since a resource may be registered again.
    struct Decoded {
        std::string bytes;
        QImage image;
    };
    static std::map<std::string, Decoded, std::less<>> decoded;
    std::string key = AnsiUpperCase(std::string(type) + '/' + std::string(name));
    auto it = decoded.find(key);
    if (it != decoded.end() && it->second.bytes == *bytes) return it->second.image;
    // The type names the format, and the reader is told not to guess: guessing (or
    // asking which plug-in reads a format) loads every image-format plug-in there is.
    // Bytes that are not what their type says are read by guessing after all.
    const char* format = SameTextAZ(type, "BITMAP") ? "bmp" : SameTextAZ(type, "ICON") ? "ico" : "png";
    QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    QImage img = reader.read();
    if (img.isNull()) img.loadFromData(data);
    decoded[key] = Decoded{std::string(*bytes), img};
    return img;
}

QImage PictureResource(std::string_view name)
{
    if (name.empty()) return {};
    for (const char* type : {"BITMAP", "PNG"})
        if (QImage img = DecodeResource(name, type); !img.isNull()) return img;
    return {};
}
