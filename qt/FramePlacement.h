#pragma once
// Places a top-level window by its outer frame. A window manager frames a new window
// only once it is mapped, so a place given before the show is the inside's place;
// the frame's size is known later. KeepFrameAt puts the frame's top-left corner at
// the place `target` gives for the window's frame size, and keeps it there during
// the window's first second on the screen (the window manager's placing and
// framing), so the window ends where it was asked to be.

#include <QPoint>
#include <QSize>

#include <functional>

class QWidget;

// Before the window is shown: from then on its frame goes where `target` says.
void KeepFrameAt(QWidget& window, std::function<QPoint(QSize frameSize)> target);

// The frame's top-left corner at a point.
void KeepFrameAtPoint(QWidget& window, QPoint topLeft);
// The frame centred on the primary screen's available area.
void KeepFrameCentred(QWidget& window);
