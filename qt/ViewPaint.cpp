#include "qt/ViewPaint.h"

#include <algorithm>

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

// Background, outer bevel and frame of a 3-D label or panel; returns the area inside.
QRect PaintLook(QPainter& p, QRect r, const TLook& look, TColor color)
{
    if (!look.Transparent) p.fillRect(r, ToQColor(color));
    if (look.BevelOuter == bvRaised) r = Edge(p, r, std::max(1, look.BevelWidth), kLight, kDark);
    else if (look.BevelOuter == bvLowered) r = Edge(p, r, std::max(1, look.BevelWidth), kDark, kLight);
    const QColor& shadow = look.BlackShadow ? kBlack : kDark;
    if (look.Frame == bvLowered) r = Edge(p, r, 1, shadow, kLight);
    else if (look.Frame == bvRaised) r = Edge(p, r, 1, kLight, shadow);
    return r;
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
    auto at = [&](int dx, int dy, const QColor& c) {
        p.setPen(c);
        p.drawText(r.translated(dx, dy), flags, text);
    };
    if (!enabled) {
        at(1, 1, kLight);
        at(0, 0, kDark);
        p.setClipping(false);
        return;
    }
    switch (look.TextEffect) {
    case teNone: break;
    case teRaised:
        at(-1, -1, kLight);
        at(1, 1, kDark);
        break;
    case teLowered:
        at(-1, -1, kDark);
        at(1, 1, kLight);
        break;
    case teShadow: at(2, 2, kDark); break;
    }
    at(0, 0, ToQColor(font.Color));
    p.setClipping(false);
}

QImage PictureResource(std::string_view name)
{
    if (name.empty()) return {};
    for (const char* type : {"BITMAP", "PNG"}) {
        if (auto bytes = FindResource(name, type)) {
            QImage img;
            if (img.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size())))
                return img;
        }
    }
    return {};
}
