#pragma once
// A top-level window for a form: client area exactly ClientWidth x ClientHeight,
// fixed unless the form has a sizeable border.

#include <QEventLoop>

#include "platform/Forms.h"
#include "qt/ControlView.h"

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
    // Whether the window has painted since it was last shown.
    bool PaintedSinceShown() const { return paintedSinceShown_; }
    // Set while the host moves the Qt focus or hides widgets itself, so that Qt's
    // own focus moves are not taken for the user's.
    bool quiet = false;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ApplyWindowFlags();
    void ApplyIcon();
    bool placed_ = false;
    TPoint placedAt_;
    bool paintedSinceShown_ = false;
};
