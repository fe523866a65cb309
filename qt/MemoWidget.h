#pragma once
// A multi-line edit on Qt's own plain-text editor: typing, selection, the
// clipboard, undo, scrolling and word wrap are Qt's. Every change the user makes
// goes to the control, which may refuse it (read-only); the widget then shows the
// model's text. The control's word wrap, scroll bars, font and colours decide the
// look, and the widget measures for the control how many rows a line takes, so
// the control's line count is the count of rows on the screen. A hidden memo's
// widget takes the text only when the memo is shown; a paste takes plain text only.

#include <QFont>
#include <QPlainTextEdit>

#include <string_view>

#include "qt/ControlView.h"

class MemoWidget : public QPlainTextEdit, public ControlView {
public:
    MemoWidget(TMemo& memo, QWidget* parent, FormWindow* window);
    ~MemoWidget() override;

    // The rows a line takes in a box of this font and text width, wrapped at word
    // boundaries (or anywhere, for a word wider than the box).
    static int RowsOfLine(std::string_view line, const QFont& font, int textWidth);
    // The width the text gets inside the widget of the control's width.
    int TextWidth() const;

protected:
    TMemo* Memo() const { return static_cast<TMemo*>(control_); }

    void Update(TProp what) override;
    void SyncText();
    void UserEdited();
    void ApplyLook();
    void keyPressEvent(QKeyEvent* ev) override;
    void inputMethodEvent(QInputMethodEvent* ev) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* ev) override;

private:
    bool echo_ = false;
};
