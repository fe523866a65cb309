/*
 * Ties a widget to its control in both directions. Model changes come in through Changed, which
 * sets the widget's properties under the window's quiet flag, so that focus moves caused by the
 * program are not taken for the user's. User events go out through UserEvent, which dispatches
 * them, or queues them while a DeferUserEvents lives, and then ends finished modal loops. Either
 * side may go first: ControlDestroyed and Detach clear the pointer here, and the destructor clears
 * the one in the control.
 */
#include "qt/ControlView.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

#include "platform/Forms.h"
#include "qt/FormWindow.h"
#include "qt/PendingView.h"
#include "qt/QtConvert.h"

namespace {
// Counts the living DeferUserEvents objects; above zero, UserEvent only stores.
int deferring = 0;
std::vector<std::function<void()>> deferred;
}   // namespace

DeferUserEvents::DeferUserEvents()
{
    ++deferring;
}

DeferUserEvents::~DeferUserEvents()
{
    // With nested deferrals only the outermost one posts. The events go through Qt's queue and not
    // straight from this destructor, and they pass through UserEvent again, so a deferral begun in
    // the meantime holds them back once more.
    if (--deferring > 0) return;
    std::vector<std::function<void()>> events;
    events.swap(deferred);
    for (auto& e : events)
        QMetaObject::invokeMethod(qApp, [e = std::move(e)] { UserEvent(e); }, Qt::QueuedConnection);
}

void UserEvent(const std::function<void()>& handler)
{
    if (deferring > 0) {
        deferred.push_back(handler);
        return;
    }
    try {
        if (Application) Application->Dispatch(handler);
        else handler();
    } catch (...) {
        // Nothing may escape into Qt's event delivery; the message loop has
        // already shown every error the platform raises.
    }
    // Checked after each handler that ran, because it may have set a result on, or destroyed, a
    // form other than the one that got the event.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* fw = dynamic_cast<FormWindow*>(w);
        if (fw && fw->modalLoop && (!fw->Form() || fw->Form()->ModalResult() != mrNone))
            fw->modalLoop->quit();
    }
}

unsigned short VirtualKeyOf(int k)
{
    // Qt's codes for these keys are the ASCII ones, as are the Windows codes: A is 65 in both.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return static_cast<unsigned short>(k);
    // F1 is 112, so F5 gives 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<unsigned short>(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    // Qt reports Shift+Tab as a key of its own; the Shift shows in the modifiers.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return 0;
    }
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers m)
{
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    return s;
}

// ---------------------------------------------------------------- ControlView

namespace {
// Measures a control's hint in the tooltip font when its tooltip is first about to
// show: a wide hint becomes the wrapping tooltip then, not while the forms are built.
class HintMeasure : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ToolTip)
            if (auto* v = dynamic_cast<ControlView*>(watched)) v->MeasureHint();
        // False lets the event go on to the widget, which then shows the text just set.
        return false;
    }
};

HintMeasure& TheHintMeasure()
{
    static auto* measure = new HintMeasure;   // lives as long as any widget may
    return *measure;
}
}   // namespace

ControlView::ControlView(QWidget& widget, TControl& control, FormWindow* window)
    : control_(&control), widget_(widget), window_(window)
{
    control.SetView(this);
    widget_.installEventFilter(&TheHintMeasure());
}

void ControlView::MeasureHint()
{
    // Once per hint: Changed clears the flag when the hint is set again.
    if (hintMeasured_ || !control_) return;
    hintMeasured_ = true;
    if (control_->ShowHint() && !control_->Hint().empty()) widget_.setToolTip(HintToolTip(control_->Hint()));
}

FormWindow* ControlView::Window() const
{
    return window_;
}

ControlView::~ControlView()
{
    // Another widget may have become the control's view since; its link must stay.
    if (control_ && control_->View() == this) control_->SetView(nullptr);
}

void ControlView::ControlDestroyed()
{
    // Cleared first, so that events raised by hide() below find no control.
    control_ = nullptr;
    // Hiding a focused widget makes Qt look for the next one; the form must not hear of it.
    bool quietBefore = window_ ? window_->quiet : false;
    if (window_) window_->quiet = true;
    widget_.hide();
    if (window_) window_->quiet = quietBefore;
}

void ControlView::Detach()
{
    // findChildren goes through all levels, so one call on an outer widget unhooks the whole tree
    // under it. Afterwards neither side points at the other, and the widgets can be deleted in
    // whatever order Qt chooses.
    for (QWidget* w : widget_.findChildren<QWidget*>())
        if (auto* v = dynamic_cast<ControlView*>(w)) {
            if (v->control_ && v->control_->View() == v) v->control_->SetView(nullptr);
            v->control_ = nullptr;
        }
    if (control_ && control_->View() == this) control_->SetView(nullptr);
    control_ = nullptr;
    PendingView::ForgetAll(widget_);
}

void ControlView::Changed(TProp what)
{
    if (!control_) return;
    bool all = what == TProp::All;
    // Hiding or disabling a focused widget makes Qt move the focus. The old value is put back, not
    // false, because a change can arrive while an outer caller already holds quiet.
    bool quietBefore = window_ ? window_->quiet : false;
    if (window_) window_->quiet = true;
    if (all || what == TProp::Bounds) {
        const TRect& b = control_->Bounds();
        // A control may have a negative size; the widget then gets 0.
        widget_.setGeometry(b.Left, b.Top, std::max(b.Width, 0), std::max(b.Height, 0));
    }
    if (all || what == TProp::Font) widget_.setFont(ToQFont(control_->Font()));
    if (all || what == TProp::Enabled) widget_.setEnabled(control_->Enabled());
    if (all || what == TProp::Hint) {
        // The lines as they are; whether they must wrap is measured when the tooltip
        // first shows (MeasureHint), which spares start-up measuring every hint.
        bool show = control_->ShowHint() && !control_->Hint().empty();
        widget_.setToolTip(show ? LinesToQt(control_->Hint()) : QString());
        hintMeasured_ = false;
    }
    // Shown after the other properties are in place, so the widget does not appear with its old
    // bounds or font.
    if (all || what == TProp::Visible) widget_.setVisible(control_->Visible());
    if (window_) window_->quiet = quietBefore;
    Update(what);
}

void ControlView::Update(TProp)
{
    widget_.update();
}

void ControlView::UserFocused()
{
    auto* wc = dynamic_cast<TWinControl*>(control_);
    if (!wc || !window_ || window_->quiet) return;
    TForm* form = wc->ParentForm();
    // The form already agrees, so there is nothing to report.
    if (!form || form->ActiveControl() == wc) return;
    // The handler may run program code that deletes this window and the widget with it. The local
    // pointer turns null then, while window_ could no longer be read.
    QPointer<FormWindow> win = window_;
    UserEvent([form, wc] { form->FocusControl(wc); });
    // The model decides where the focus is; the widgets follow it.
    if (win) win->FocusActive();
}

void ControlView::ClickOnRelease(const QMouseEvent& e, bool pressedHere)
{
    if (pressedHere && e.button() == Qt::LeftButton && control_ && widget_.rect().contains(e.position().toPoint())) {
        // Copied to a local so that the handler needs the control only, not this widget.
        TControl* c = control_;
        UserEvent([c] { c->Click(); });
    }
}
