#pragma once
// A single-line edit drawn from the model: every key goes to the control (key
// down, then the typed character), and the widget paints the control's text,
// selection and caret.

#include <QRect>
#include <QString>

#include <functional>

#include "qt/ControlView.h"

class EditWidget : public QWidget, public ControlView {
public:
    EditWidget(TEdit& edit, QWidget* parent, FormWindow* window);

protected:
    TEdit* Edit() const { return static_cast<TEdit*>(control_); }

    void Update(TProp what) override;
    QString Shown() const;
    QRect TextRect() const;
    int IndexAt(int x) const;
    void paintEvent(QPaintEvent*) override;
    void SetSel(int anchor, int caret);
    bool Step(const std::function<void(TEdit&)>& step);
    void KeyDown(unsigned short vk, TShiftState shift);
    void keyPressEvent(QKeyEvent* ev) override;
    void TypeText(const QString& text);
    void inputMethodEvent(QInputMethodEvent* ev) override;
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
    void focusInEvent(QFocusEvent* ev) override;
    void focusOutEvent(QFocusEvent* ev) override;

private:
    int anchor_ = 0;
    int caret_ = 0;
    mutable int scroll_ = 0;
};
