#pragma once
// The widgets that mirror a form and its controls. Each widget is its control's
// view: a property change in the model repaints or reconfigures the widget, and
// every user event goes back into the model through the message loop (UserEvent).
// The model stays authoritative: an edit's text, selection and focus live in the
// control, and the widget only shows them.

#include <QEventLoop>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "platform/Controls.h"
#include "platform/Forms.h"

class FormWindow;

// Runs a user event through the application's message loop (which shows a
// platform error in a box), then ends every modal loop whose form has a result.
void UserEvent(const std::function<void()>& handler);

// Windows virtual-key code of a Qt key (0 when it has none the games would see).
unsigned short VirtualKeyOf(int qtKey);
TShiftState ShiftStateOf(Qt::KeyboardModifiers m);

// The part every control widget shares: it is the control's view.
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
    FormWindow* Window() const { return window_; }

    // Forgets the control, for this widget and every control widget inside it.
    void Detach();

protected:
    // Kind-specific part of a change; the default repaints.
    virtual void Update(TProp what);
    // The user put the focus on this widget: tell the form.
    void UserFocused();

    TControl* control_;
    QWidget& widget_;
    QPointer<FormWindow> window_;
};

// A top-level window for a form: client area exactly ClientWidth x ClientHeight.
class FormWindow : public QWidget, public ControlView {
public:
    explicit FormWindow(TForm& form);
    ~FormWindow() override;

    TForm* Form() const { return static_cast<TForm*>(control_); }

    // Places the window where the form is designed (or centred) before its first show.
    void PlaceForShow();
    // Gives the Qt focus to the widget of the form's active control.
    void FocusActive();
    // The form's default (Return) or cancel (Escape) button, when it can take the key.
    TButton* DialogButton(bool forReturn) const;

    void Changed(TProp what) override;
    void ControlDestroyed() override;

    // The nested loop of a modal showing; quit when the form gets a result.
    QEventLoop* modalLoop = nullptr;
    // Set while the host moves the Qt focus or hides widgets itself, so that Qt's
    // own focus moves are not taken for the user's.
    bool quiet = false;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ApplyWindowFlags();
    void ApplyIcon();
    bool placed_ = false;
    TPoint placedAt_;
};

// Creates the widgets of a control's children inside parent (replacing any that
// are there), windowed controls above the graphic ones, as the class library stacks them.
void BuildChildren(TWinControl& control, QWidget& parent, FormWindow* window);

// The widget that shows a control, or nullptr when it has none.
QWidget* WidgetOfControl(const TControl& control);

// The pixels of a picture resource ("BITMAP", then "PNG"); null when missing.
QImage PictureResource(std::string_view name);
