#pragma once
// A multi-line edit: Qt edits the text, and every edit goes to the control, which
// may refuse or change it (read-only, limits); the widget then shows the model's text.

#include <QPlainTextEdit>

#include "qt/ControlView.h"

class MemoWidget : public QPlainTextEdit, public ControlView {
public:
    MemoWidget(TMemo& memo, QWidget* parent, FormWindow* window);

protected:
    TMemo* Memo() const { return static_cast<TMemo*>(control_); }

    void Update(TProp what) override;
    void SyncText();
    void UserEdited();
    void keyPressEvent(QKeyEvent* ev) override;
    void focusInEvent(QFocusEvent* ev) override;

private:
    bool echo_ = false;
};
