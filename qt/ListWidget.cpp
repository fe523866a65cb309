/*
 * Mirrors a list control into Qt's own list: Update copies items and colours over, with
 * itemsShown_ telling whether the copied items are current, and a gain of focus is passed on
 * through UserFocused.
 */
#include "qt/ListWidget.h"

#include <QFocusEvent>

#include "qt/QtConvert.h"

ListWidget::ListWidget(TListBox& list, QWidget* parent, FormWindow* window)
    : QListWidget(parent), ControlView(*this, list, window)
{
    setFocusPolicy(Qt::ClickFocus);
}

void ListWidget::Update(TProp what)
{
    auto* lb = static_cast<TListBox*>(control_);
    if (!lb) return;
    // A hidden list (the games' word lists) costs no widget work: its items are
    // filled in when it is shown.
    if (what == TProp::Items || what == TProp::All) itemsShown_ = false;
    // The flag outlives the call that cleared it: three Items changes while hidden leave it false,
    // and the first Update that finds the list visible, whatever its reason, fills the widget
    // once.
    if (!itemsShown_ && lb->Visible()) {
        itemsShown_ = true;
        QStringList items;
        items.reserve(lb->Items().Count());
        for (const AnsiString& s : lb->Items().Items()) items << ToQString(s);
        clear();
        addItems(items);
    }
    if (what == TProp::Color || what == TProp::Font || what == TProp::All) {
        QPalette pal = palette();
        pal.setColor(QPalette::Base, ToQColor(lb->Color()));
        pal.setColor(QPalette::Text, ToQColor(lb->Font().Color));
        setPalette(pal);
    }
    viewport()->update();
}

void ListWidget::focusInEvent(QFocusEvent* ev)
{
    QListWidget::focusInEvent(ev);
    UserFocused();
}

