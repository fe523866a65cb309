#pragma once
// A push button drawn as the class library draws it (gradient face, black outline,
// raised or sunken edge, OK/Cancel glyph); clicks on mouse release, Space release
// and Return.

#include <string_view>

#include "qt/ControlView.h"

class QPainter;

class ButtonWidget : public QWidget, public ControlView {
public:
    ButtonWidget(TButton& button, QWidget* parent, FormWindow* window);

protected:
    TButton* Button() const { return static_cast<TButton*>(control_); }

    void paintEvent(QPaintEvent*) override;
    static void PaintGlyph(QPainter& p, QRect g, std::string_view kind);
    void Fire();

    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    bool down_ = false;
    bool pressed_ = false;
};
