#include "qt/ViewPaint.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/Resources.h"
#include "qt/QtConvert.h"

// A 3-D edge of width w: top and left in tl, bottom and right in br. Returns the rect inside.
QRect Edge(QPainter& p, QRect r, int w, const QColor& tl, const QColor& br)
{
    // Each ring as four one-pixel rectangles: filled, they set the pixels a
    // one-pixel pen's lines would, at a fraction of a line's cost.
    for (int i = 0; i < w && r.width() > 1 && r.height() > 1; ++i) {
        p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), tl);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), tl);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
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

namespace {

// A picture's bytes read as the image its type names. The type names the format,
// and the reader is told not to guess: guessing (or asking which plug-in reads a
// format) loads every image-format plug-in there is. Bytes that are not what their
// type says are read by guessing after all.
QImage DecodeBytes(const std::string& bytes, std::string_view type)
{
    const char* format = SameTextAZ(type, "BITMAP") ? "bmp" : SameTextAZ(type, "ICON") ? "ico" : "png";
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    QImage img = reader.read();
    if (img.isNull()) img.loadFromData(data);
    return img;
}

// A picture shown in two places (the main form and the about box) is decoded once;
// the bytes are compared, since a resource may be registered again. Used on the GUI
// thread only: a decoding started ahead runs on its own copy of the bytes.
struct Decoded {
    std::string bytes;
    std::shared_future<QImage> image;
};
std::map<std::string, Decoded, std::less<>>& DecodedPictures()
{
    static std::map<std::string, Decoded, std::less<>> decoded;
    return decoded;
}

// The entry for the resource's current bytes, or nullptr when it has none yet.
Decoded* CachedDecoding(const std::string& key, std::string_view bytes)
{
    auto& decoded = DecodedPictures();
    auto it = decoded.find(key);
    return it != decoded.end() && it->second.bytes == bytes ? &it->second : nullptr;
}

// The last decoding started ahead.
std::future<void>& PrefetchWorker()
{
    static std::future<void> worker;
    return worker;
}

std::string PictureKey(std::string_view name, std::string_view type)
{
    return AnsiUpperCase(std::string(type) + '/' + std::string(name));
}

}   // namespace

QImage DecodeResource(std::string_view name, std::string_view type)
{
    auto bytes = FindResource(name, type);
    if (!bytes) return {};
    std::string key = PictureKey(name, type);
    if (Decoded* d = CachedDecoding(key, *bytes)) return d->image.get();
    std::promise<QImage> done;
    done.set_value(DecodeBytes(std::string(*bytes), type));
    Decoded& d = DecodedPictures()[key] = Decoded{std::string(*bytes), done.get_future().share()};
    return d.image.get();
}

QImage PictureResource(std::string_view name)
{
    if (name.empty()) return {};
    for (const char* type : kPictureTypes)
        if (QImage img = DecodeResource(name, type); !img.isNull()) return img;
    return {};
}

namespace {
// A picture resource as registered: its name, the first of the types it is
// registered as, and its bytes.
struct Registered {
    AnsiString name;
    const char* type;
    std::string_view bytes;
};

template <std::size_t N>
void AddRegistered(std::string_view name, const std::array<const char*, N>& types, std::vector<Registered>& out)
{
    if (name.empty()) return;
    for (const char* type : types)
        if (auto bytes = FindResource(name, type)) return void(out.push_back({AnsiString(name), type, *bytes}));
}

void CollectPictures(const TWinControl& parent, std::vector<Registered>& out)
{
    for (const TControl* c : parent.Controls()) {
        if (auto* image = dynamic_cast<const TImage*>(c)) AddRegistered(image->Picture(), kPictureTypes, out);
        if (auto* inner = dynamic_cast<const TWinControl*>(c)) CollectPictures(*inner, out);
    }
}
}   // namespace

void PrefetchFormPictures(const TForm& form)
{
    std::vector<Registered> pictures;
    AddRegistered(form.Icon(), kIconTypes, pictures);
    CollectPictures(form, pictures);
    struct Job {
        std::string bytes;
        std::string type;
        std::promise<QImage> done;
    };
    auto jobs = std::make_shared<std::vector<Job>>();
    for (const Registered& picture : pictures) {
        std::string key = PictureKey(picture.name, picture.type);
        if (CachedDecoding(key, picture.bytes)) continue;
        Job& job = jobs->emplace_back(Job{std::string(picture.bytes), picture.type, {}});
        DecodedPictures()[key] = Decoded{job.bytes, job.done.get_future().share()};
    }
    if (jobs->empty()) return;
    // One worker decodes them in turn.
    std::future<void>& worker = PrefetchWorker();
    if (worker.valid()) worker.wait();
    worker = std::async(std::launch::async, [jobs] {
        for (Job& job : *jobs) {
            try {
                job.done.set_value(DecodeBytes(job.bytes, job.type));
            } catch (...) {
                job.done.set_exception(std::current_exception());
            }
        }
    });
}

void FinishPicturePrefetch()
{
    if (std::future<void>& worker = PrefetchWorker(); worker.valid()) worker.wait();
}
