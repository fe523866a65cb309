/*
 * Builds the Qt widgets for a control tree. BuildChildren clears the parent widget and goes
 * through a control's children: a visible one gets the widget CreateWidget picks by its class, a
 * hidden one a PendingView. WidgetOfControl later turns such a PendingView into a real widget when
 * somebody asks for it.
 */
#include "qt/QtViews.h"

#include <vector>

#include "qt/ButtonWidget.h"
#include "qt/EditWidget.h"
#include "qt/ImageWidget.h"
#include "qt/LabelWidget.h"
#include "qt/ListWidget.h"
#include "qt/MemoWidget.h"
#include "qt/PanelWidget.h"
#include "qt/PendingView.h"
#include "qt/PlainWidget.h"

QWidget* CreateWidget(TControl& c, QWidget& parent, FormWindow* window)
{
    // Most derived classes first: a new control kind gets its view here.
    QWidget* w = nullptr;
    if (auto* b = dynamic_cast<TButton*>(&c)) w = new ButtonWidget(*b, &parent, window);
    else if (auto* e = dynamic_cast<TEdit*>(&c)) w = new EditWidget(*e, &parent, window);
    else if (auto* m = dynamic_cast<TMemo*>(&c)) w = new MemoWidget(*m, &parent, window);
    else if (auto* l = dynamic_cast<TListBox*>(&c)) w = new ListWidget(*l, &parent, window);
    else if (auto* i = dynamic_cast<TImage*>(&c)) w = new ImageWidget(*i, &parent, window);
    else if (auto* lab = dynamic_cast<TLabel*>(&c)) w = new LabelWidget(*lab, &parent, window);
    else if (auto* wc = dynamic_cast<TWinControl*>(&c)) w = new PanelWidget(*wc, &parent, window);
    else w = new PlainWidget(c, &parent, window);
    return w;
}

void BuildChildren(TWinControl& control, QWidget& parent, FormWindow* window)
{
    // The old value is put back at the end, not plain false, so a call made while the window is
    // already quiet leaves it quiet.
    bool quietBefore = window ? window->quiet : false;
    if (window) window->quiet = true;
    // deleteLater leaves parent's child list as it is during this walk; a delete here would change
    // the list being iterated. Old widgets therefore live on for a while, and are hidden until
    // then.
    for (QObject* o : parent.children()) {
        if (auto* v = dynamic_cast<ControlView*>(o); v && o != &parent) {
            v->Detach();
            v->Widget().hide();
            v->Widget().deleteLater();
        } else if (auto* p = dynamic_cast<PendingView*>(o)) {
            p->Forget();
            p->deleteLater();
        }
    }
    std::vector<QWidget*> windowed;
    for (TControl* c : control.Controls()) {
        // A hidden control gets its widget when it is first shown (PendingView).
        if (!c->Visible()) {
            new PendingView(*c, parent, window);
            continue;
        }
        QWidget* w = CreateWidget(*c, parent, window);
        if (auto* v = dynamic_cast<ControlView*>(w)) v->Changed(TProp::All);
        if (dynamic_cast<TWinControl*>(c)) windowed.push_back(w);
    }
    // Raised in the order of the controls, so of two windowed controls the later one ends on top.
    for (QWidget* w : windowed) w->raise();
    if (window) window->quiet = quietBefore;
}

QWidget* WidgetOfControl(const TControl& control)
{
    // Asked for, a widget not made yet is made now (inside its parent's, if need be).
    if (auto* p = dynamic_cast<PendingView*>(control.View())) return p->Realize();
    // Making the parent's widget can give this control its view, so View() is read again below.
    if (!control.View() && control.Parent() && dynamic_cast<PendingView*>(control.Parent()->View()))
        WidgetOfControl(*control.Parent());
    auto* v = dynamic_cast<ControlView*>(control.View());
    return v ? &v->Widget() : nullptr;
}
