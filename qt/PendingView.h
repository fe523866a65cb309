#pragma once
// The view of a control that was hidden when its parent's widgets were built. It
// holds no widget: the real one is made when the control is first shown, or when
// somebody asks for its widget (WidgetOfControl). So the hidden holders of a game's
// state (word lists, pools, letter holders) cost no Qt widgets at start-up; a hidden
// list box or memo keeps its lines in the model either way.

#include <QObject>
#include <QWidget>

#include "platform/Controls.h"

class FormWindow;

class PendingView : public QObject, public TControlView {
public:
    // A child object of parent, the widget the control's widget will be made in.
    PendingView(TControl& control, QWidget& parent, FormWindow* window);
    ~PendingView() override;
    PendingView(const PendingView&) = delete;
    PendingView& operator=(const PendingView&) = delete;

    void Changed(TProp what) override;
    void ControlDestroyed() override;

    // Makes the control's widget now, in its place among its siblings' widgets, and
    // hands the control over to it; returns it (nullptr once the control is gone).
    QWidget* Realize();
    // Forgets the control (the widgets are being rebuilt or the window goes).
    void Forget();
    // Forgets the controls of every pending view inside root.
    static void ForgetAll(QObject& root);

private:
    TControl* control_;
    QWidget& parent_;
    FormWindow* window_;
    QWidget* made_ = nullptr;
};
