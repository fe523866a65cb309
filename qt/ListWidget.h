#pragma once
// A list box showing the control's items; a hidden one fills them in when it is shown.

#include <QListWidget>

#include "qt/ControlView.h"

class ListWidget : public QListWidget, public ControlView {
public:
    ListWidget(TListBox& list, QWidget* parent, FormWindow* window);

protected:
    void Update(TProp what) override;
    void focusInEvent(QFocusEvent* ev) override;

private:
    bool itemsShown_ = false;   // the widget shows the control's items
};
