#pragma once
// A list box showing the control's items.

#include <QListWidget>

#include "qt/ControlView.h"

class ListWidget : public QListWidget, public ControlView {
public:
    ListWidget(TListBox& list, QWidget* parent, FormWindow* window);

protected:
    void Update(TProp what) override;
    void focusInEvent(QFocusEvent* ev) override;
};
