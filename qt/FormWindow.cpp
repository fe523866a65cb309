/*
 * Shows a form as a top-level window and keeps the two in step. Changed carries the form's style,
 * title, size and child controls to the window, while resizing, activation, Tab and closing go
 * back to the form, which decides what happens. FocusActive then brings the Qt focus to the
 * control the form holds active. The quiet flag marks focus changes made by this code, so that
 * widgets do not report them as the user's, and modalLoop is ended when the form has a result or
 * is destroyed.
 */
#include "qt/FormWindow.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

#include "qt/FramePlacement.h"
#include "qt/PendingView.h"
#include "qt/QtConvert.h"
#include "qt/QtViews.h"
#include "qt/ViewPaint.h"

FormWindow::FormWindow(TForm& form) : QWidget(nullptr), ControlView(*this, form, nullptr)
{
    // The form is its own window, so the base class finds quiet through the same pointer as for
    // the child controls.
    window_ = this;
    // Closing the last window must not end the Qt application; the form's Close decides that.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(false);
    Changed(TProp::All);
}

FormWindow::~FormWindow()
{
    // The children go first, while the window is still whole.
    quiet = true;
    // Direct children are enough, since Detach also reaches the widgets inside them. Qt deletes
    // them only after this destructor, when the FormWindow part no longer exists.
    for (QObject* o : children())
        if (auto* v = dynamic_cast<ControlView*>(o)) v->Detach();
    PendingView::ForgetAll(*this);
}

void FormWindow::ApplyWindowFlags()
{
    TForm* f = Form();
    if (!f) return;
    Qt::WindowFlags flags;
    switch (f->BorderStyle()) {
    case bsNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
    case bsDialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
        break;
    case bsSingle:
    case bsSizeable:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                Qt::WindowCloseButtonHint;
        if (f->Minimizable()) flags |= Qt::WindowMinimizeButtonHint;
        // The sizeable border carries the maximise box as well.
        if (f->BorderStyle() == bsSizeable) flags |= Qt::WindowMaximizeButtonHint;
        break;
    }
    // setWindowFlags hides the window, so it is shown again if it was visible, and left alone when
    // the flags are the same.
    if (windowFlags() != flags) {
        bool wasVisible = isVisible();
        setWindowFlags(flags);
        if (wasVisible) show();
    }
}

void FormWindow::ApplyIcon()
{
    TForm* f = Form();
    if (!f || f->Icon().empty()) return;
    // The first type that decodes gives the icon; if none does, the window keeps the one it has.
    for (const char* type : kIconTypes) {
        if (QImage img = DecodeResource(f->Icon(), type); !img.isNull()) {
            setWindowIcon(QIcon(QPixmap::fromImage(img)));
            return;
        }
    }
}

void FormWindow::Changed(TProp what)
{
    TForm* f = Form();
    if (!f) return;
    bool all = what == TProp::All;
    if (all) {
        ApplyWindowFlags();
        ApplyIcon();
    }
    if (all || what == TProp::Caption) setWindowTitle(ToQString(f->Caption()));
    if (all || what == TProp::Bounds) {
        // The window gets at least 1 by 1, even for an empty form.
        const QSize client(std::max(f->ClientWidth(), 1), std::max(f->ClientHeight(), 1));
        if (f->BorderStyle() == bsSizeable) {
            // The player may resize it: the program's size is where it starts.
            setMinimumSize(1, 1);
            // Both limits are lifted because an earlier setFixedSize, from another border style,
            // would still hold the window to one size.
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            // An equal size is left alone; resizeEvent writes the window's size into the form, and
            // the change that may come back ends here.
            if (size() != client) resize(client);
        } else {
            setFixedSize(client);
        }
        // A designed form follows a new designed place set by the program.
        if (placed_ && f->Position() == poDesigned && !(placedAt_ == TPoint{f->Left(), f->Top()})) {
            // Compared with the place last set by the form, not with where the window is. If the
            // player has dragged it away, a change of width leaves it there, but a new Left moves
            // it.
            placedAt_ = {f->Left(), f->Top()};
            move(f->Left(), f->Top());
        }
    }
    if (all) BuildChildren(*f, *this, this);
    if (what == TProp::ModalResult && modalLoop && f->ModalResult() != mrNone) modalLoop->quit();
    update();
}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A sizeable form's client size follows the player's resizing.
    TForm* f = Form();
    if (f && f->BorderStyle() == bsSizeable && (f->ClientWidth() != width() || f->ClientHeight() != height()))
        f->SetClientSize(width(), height());
}

void FormWindow::ControlDestroyed()
{
    // The base clears the control and hides the window first. Deletion waits for the event loop,
    // because this call can come from inside one of the window's own events.
    ControlView::ControlDestroyed();
    if (modalLoop) modalLoop->quit();
    deleteLater();
}

void FormWindow::PlaceForShow()
{
    TForm* f = Form();
    // Done once, so a form shown again stays where the player left it.
    if (!f || placed_) return;
    placed_ = true;
    placedAt_ = {f->Left(), f->Top()};
    if (f->Position() == poScreenCenter) {
        // Centred frame and all, once the window manager has framed it.
        KeepFrameCentred(*this);
    } else {
        move(f->Left(), f->Top());
    }
}

void FormWindow::FocusActive()
{
    TForm* f = Form();
    if (!f) return;
    bool quietBefore = quiet;
    // setFocus leads to focusInEvent and UserFocused, which would report this move to the form as
    // the user's.
    quiet = true;
    QWidget* target = nullptr;
    if (TWinControl* a = f->ActiveControl()) target = WidgetOfControl(*a);
    // A target that is hidden, disabled or in another window cannot take the focus; the widget
    // that had it then loses it, so keys do not go to a control that is not active.
    if (target && target->window() == this && target->isVisibleTo(this) && target->isEnabled()) {
        if (focusWidget() != target || !target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* fw = focusWidget(); fw && fw != this) {
        fw->clearFocus();
    }
    quiet = quietBefore;
}

TButton* FormWindow::DialogButton(bool forReturn) const
{
    TForm* f = Form();
    if (!f) return nullptr;
    // A focused button takes Return itself.
    if (forReturn && dynamic_cast<TButton*>(f->ActiveControl())) return nullptr;
    // Searches depth first in the order of Controls(), so a panel listed before a button is
    // searched through before that button is looked at. Buttons that cannot take the focus are
    // passed over. It is a std::function because it calls itself.
    std::function<TButton*(const TWinControl&)> find = [&](const TWinControl& w) -> TButton* {
        for (TControl* c : w.Controls()) {
            if (auto* b = dynamic_cast<TButton*>(c)) {
                bool wanted = forReturn ? IsDefaultButton(*b) : IsCancelButton(*b);
                if (wanted && b->CanFocus()) return b;
            }
            if (auto* inner = dynamic_cast<TWinControl*>(c))
                if (TButton* b = find(*inner)) return b;
        }
        return nullptr;
    };
    return find(*f);
}

void FormWindow::paintEvent(QPaintEvent*)
{
    paintedSinceShown_ = true;
    QPainter p(this);
    p.fillRect(rect(), Form() ? ToQColor(Form()->Color()) : kFace);
}

bool FormWindow::event(QEvent* e)
{
    if (e->type() == QEvent::Hide) paintedSinceShown_ = false;
    if (e->type() == QEvent::WindowActivate) {
        TForm* f = Form();
        // An activation that arrives after the form left the screen (a modal dialog
        // just closed, its window's activation still queued) makes nothing active.
        if (f && Application && !f->IsModal() && !modalLoop && f->Visible())
            UserEvent([f] { Application->FormFocused(f); });
        FocusActive();
    }
    return QWidget::event(e);
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The form decides: a modal one ends with Cancel, the main form ends the program.
    e->ignore();
    if (TForm* f = Form()) UserEvent([f] { f->Close(); });
}

bool FormWindow::focusNextPrevChild(bool next)
{
    TForm* f = Form();
    // True tells Qt the key was used, even when nothing moves; otherwise Qt would go on looking
    // for a use for Tab.
    if (quiet || !f) return true;
    // The form picks the next control, and FocusActive then moves the widget focus to it.
    UserEvent([f, next] { f->SelectNext(f->ActiveControl(), next, true); });
    FocusActive();
    return true;
}

void FormWindow::keyPressEvent(QKeyEvent* e)
{
    // Keys no control took: the form's preview handler, then Return and Escape
    // for the default and cancel buttons.
    TForm* f = Form();
    if (!f) return;
    // The preview handler may destroy the form or this window, so both are tested before the key
    // is used further.
    QPointer<QWidget> self(this);
    unsigned short vk = VirtualKeyOf(e->key());
    if (vk && f->KeyPreview() && f->OnKeyDownForm) {
        TShiftState shift = ShiftStateOf(e->modifiers());
        // vk is passed by reference: a handler that sets it to 0 swallows the key, and Return then
        // presses no default button.
        UserEvent([f, &vk, shift] { f->OnKeyDownForm(f, vk, shift); });
        if (!self || !Form() || vk == 0) return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        // True asks for the default button (Return, Enter), false for the cancel button (Escape).
        // With no such button the key goes on to QWidget.
        if (TButton* b = DialogButton(e->key() != Qt::Key_Escape)) {
            UserEvent([b] { b->Click(); });
            return;
        }
    }
    QWidget::keyPressEvent(e);
}
