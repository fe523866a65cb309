#pragma once
// The widgets that mirror a form and its controls: one view class per control
// kind, each in its own file pair (ControlView is their common part, FormWindow
// the form's window, ViewPaint what they share in painting). CreateWidget in
// QtViews.cpp is the one place that maps a control's class to its view.

#include <QWidget>

#include <string_view>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "qt/ControlView.h"
#include "qt/FormWindow.h"

// The view widget for a control, inside parent (not yet configured from the control).
QWidget* CreateWidget(TControl& control, QWidget& parent, FormWindow* window);

// Creates the widgets of a control's children inside parent (replacing any that
// are there), windowed controls above the graphic ones, as the class library stacks
// them; a child hidden now gets its widget when it is first shown (PendingView).
void BuildChildren(TWinControl& control, QWidget& parent, FormWindow* window);

// The widget that shows a control, or nullptr when it has none; a hidden control's
// widget is made when it is asked for.
QWidget* WidgetOfControl(const TControl& control);

