#pragma once
// What the views share in painting: the 3-D colours, edges, a label's or panel's
// look and text, and picture resources.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <string_view>

#include "platform/Controls.h"

class TForm;

inline const QColor kLight(255, 255, 255);
inline const QColor kDark(128, 128, 128);
inline const QColor kBlack(0, 0, 0);
inline const QColor kFace(192, 192, 192);

// A 3-D edge of width w: top and left in tl, bottom and right in br. Returns the rect inside.
QRect Edge(QPainter& p, QRect r, int w, const QColor& tl, const QColor& br);

// Background, outer bevel, border, inner bevel and frame of a 3-D label or panel;
// returns the area inside.
QRect PaintLook(QPainter& p, QRect r, const TLook& look, TColor color);

// The one routine that gives lettering its text effect, for labels, panels and buttons
// alike: drawAt draws the text moved by the offset, in the pen set before each call
// (the effect's light and shadow first, the face in textColor last). Disabled
// lettering is drawn greyed with a light shadow instead of the effect.
void PaintTextEffect(QPainter& p, const TLook& look, const QColor& textColor, bool enabled,
                     const std::function<void(QPoint offset)>& drawAt);

// A caption in r with the look's alignment, word wrap and text effect (greyed when disabled).
void PaintText(QPainter& p, QRect r, const QString& text, const TLook& look, const TFont& font,
               bool enabled);

// The resource types a form's icon is looked up as, and an image's picture, in order.
inline constexpr std::array<const char*, 3> kIconTypes{"ICON", "PNG", "BITMAP"};
inline constexpr std::array<const char*, 2> kPictureTypes{"BITMAP", "PNG"};

// The pixels of a picture resource (of the first of kPictureTypes that reads);
// null when missing.
QImage PictureResource(std::string_view name);
// Starts decoding, on a worker thread, the form's icon and its images' pictures, so
// that the form's first showing finds them decoded.
void PrefetchFormPictures(const TForm& form);
// Waits until the decoding started ahead is done.
void FinishPicturePrefetch();
// The pixels of a resource of one type ("BITMAP", "PNG" or "ICON"), decoded once
// while its bytes stay the same; null when it is missing or unreadable.
QImage DecodeResource(std::string_view name, std::string_view type);

// Members that not every version of the controls has.
template <class E>
char PasswordCharOf(const E& e)
{
    if constexpr (requires { e.PasswordChar(); }) return e.PasswordChar();
    else return 0;
}
template <class B>
bool IsDefaultButton(const B& b)
{
    if constexpr (requires { b.Default(); }) return b.Default();
    else return SameTextAZ(b.Kind(), "OK");
}
template <class B>
bool IsCancelButton(const B& b)
{
    if constexpr (requires { b.Cancel(); }) return b.Cancel();
    else return SameTextAZ(b.Kind(), "Cancel");
}
