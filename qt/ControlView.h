#pragma once
// The part every control widget shares: it is the control's view. A property
// change in the model repaints or reconfigures the widget, and every user event
// goes back into the model through the message loop (UserEvent). The model stays
// authoritative: an edit's text, selection and focus live in the control, and the
// widget only shows them.

#include <QPointer>
#include <QWidget>

#include <functional>

#include "platform/Controls.h"

class FormWindow;
class QMouseEvent;

// Runs a user event through the application's message loop (which shows a
// platform error in a box), then ends every modal loop whose form has a result.
void UserEvent(const std::function<void()>& handler);

// While one lives, user events wait: each is kept, in order, and posted to the
// message loop when the last one goes (the host's wait that keeps the windows
// painted uses it, so that no handler runs inside another).
class DeferUserEvents {
public:
    DeferUserEvents();
    ~DeferUserEvents();
    DeferUserEvents(const DeferUserEvents&) = delete;
    DeferUserEvents& operator=(const DeferUserEvents&) = delete;
};

// Windows virtual-key code of a Qt key k (0 when it has none the games would see).
unsigned short VirtualKeyOf(int k);
TShiftState ShiftStateOf(Qt::KeyboardModifiers m);

class ControlView : public TControlView {
public:
    ControlView(QWidget& widget, TControl& control, FormWindow* window);
    ~ControlView() override;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    void Changed(TProp what) override;
    void ControlDestroyed() override;

    // nullptr once the control is gone (or the widget was detached by a rebuild).
    TControl* Control() const { return control_; }
    QWidget& Widget() const { return widget_; }
    FormWindow* Window() const;

    // Forgets the control, for this widget and every control widget inside it.
    void Detach();

    // Gives the widget the hint's tooltip as it shows (wrapped when a line is too
    // wide in the tooltip font); until then the tooltip holds the hint's plain lines.
    void MeasureHint();

protected:
    // Kind-specific part of a change; the default repaints.
    virtual void Update(TProp what);
    // The user put the focus on this widget: tell the form.
    void UserFocused();
    // A left-button release inside the widget clicks the control (when pressedHere:
    // the press that began it was on this widget too).
    void ClickOnRelease(const QMouseEvent& e, bool pressedHere = true);

    TControl* control_;
    QWidget& widget_;
    QPointer<FormWindow> window_;
    bool hintMeasured_ = false;
};
