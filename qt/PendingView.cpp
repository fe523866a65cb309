#include "qt/PendingView.h"

#include "qt/FormWindow.h"
#include "qt/QtViews.h"

PendingView::PendingView(TControl& control, QWidget& parent, FormWindow* window)
    : QObject(&parent), control_(&control), parent_(parent), window_(window)
{
    control.SetView(this);
}

PendingView::~PendingView()
{
    Forget();
}

void PendingView::Forget()
{
    if (control_ && control_->View() == this) control_->SetView(nullptr);
    control_ = nullptr;
}

void PendingView::ForgetAll(QObject& root)
{
    for (QObject* o : root.findChildren<QObject*>())
        if (auto* p = dynamic_cast<PendingView*>(o)) p->Forget();
}

void PendingView::ControlDestroyed()
{
    control_ = nullptr;
}

void PendingView::Changed(TProp)
{
    if (control_ && control_->Visible()) Realize();
}

namespace {
// The widget of a sibling control that has one in parent.
QWidget* MadeWidget(const TControl& c, const QWidget& parent)
{
    if (dynamic_cast<PendingView*>(c.View())) return nullptr;
    auto* v = dynamic_cast<ControlView*>(c.View());
    return v && v->Widget().parentWidget() == &parent ? &v->Widget() : nullptr;
}
}   // namespace

QWidget* PendingView::Realize()
{
    if (made_ || !control_) return made_;
    TControl* c = control_;
    bool quietBefore = window_ ? window_->quiet : false;
    if (window_) window_->quiet = true;
    QWidget* w = CreateWidget(*c, parent_, window_);   // takes the control over
    control_ = nullptr;
    made_ = w;
    // Stacked as if it had been built with the others: windowed controls above the
    // graphic ones, each kind in the order of the parent's controls.
    const bool windowed = dynamic_cast<TWinControl*>(c) != nullptr;
    QWidget* above = nullptr;      // the next made sibling of the same kind
    QWidget* lowestWindowed = nullptr;
    if (TWinControl* parent = c->Parent()) {
        bool after = false;
        for (TControl* s : parent->Controls()) {
            if (s == c) {
                after = true;
                continue;
            }
            QWidget* sw = MadeWidget(*s, parent_);
            if (!sw) continue;
            const bool sWindowed = dynamic_cast<TWinControl*>(s) != nullptr;
            if (sWindowed && !lowestWindowed) lowestWindowed = sw;
            if (after && sWindowed == windowed && !above) above = sw;
        }
    }
    if (above) w->stackUnder(above);
    else if (!windowed && lowestWindowed) w->stackUnder(lowestWindowed);
    else w->raise();
    if (auto* v = dynamic_cast<ControlView*>(w)) v->Changed(TProp::All);
    if (window_) window_->quiet = quietBefore;
    deleteLater();
    return w;
}
