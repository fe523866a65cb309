#include "platform/Layout.h"

#include <map>
#include <stdexcept>

namespace {

std::map<AnsiString, TControlFactory>& Factories()
{
    static std::map<AnsiString, TControlFactory> f;
    return f;
}

TControl* CreateControl(std::string_view cls, TComponent* owner)
{
    if (cls == "TLMDLabel" || cls == "TLabel") return new TLabel(owner);
    if (cls == "TLMDPanel" || cls == "TPanel") return new TPanel(owner);
    if (cls == "ToxButton" || cls == "TBitBtn" || cls == "TButton") return new TButton(owner);
    if (cls == "TEdit") return new TEdit(owner);
    if (cls == "TMemo") return new TMemo(owner);
    if (cls == "TListBox") return new TListBox(owner);
    if (cls == "TImage") return new TImage(owner);
    auto it = Factories().find(AnsiString(cls));
    if (it == Factories().end())
        throw std::logic_error("unknown control class " + std::string(cls));
    return it->second(owner);
}

// Hint lines are written with '\n' in the tables and joined by CR LF on the control.
AnsiString HintText(std::string_view utf8Hint)
{
    AnsiString h = ansi(utf8Hint);
    AnsiString out;
    for (char c : h) {
        if (c == '\n') out += "\r\n";
        else out += c;
    }
    return out;
}

}   // namespace

void RegisterControlClass(std::string_view cls, TControlFactory factory)
{
    Factories()[AnsiString(cls)] = std::move(factory);
}

void TForm::ApplyLayout(const TFormLayout& layout)
{
    SetName(layout.name);
    SetCaption(ansi(layout.caption));
    SetBounds({layout.designedAt.X, layout.designedAt.Y, layout.clientWidth, layout.clientHeight});
    SetClientSize(layout.clientWidth, layout.clientHeight);
    position_ = layout.position;
    borderStyle_ = layout.borderStyle;
    minimizable_ = layout.minimizable;
    SetColor(layout.color);
    SetFont(layout.font);
    keyPreview_ = layout.keyPreview;
    icon_ = AnsiString(layout.icon);

    auto notify = [this](std::string_view handler) -> TNotifyEvent {
        if (handler.empty()) return {};
        auto it = handlers_.find(AnsiString(handler));
        if (it == handlers_.end())
            throw std::logic_error("no handler bound for " + std::string(handler));
        return it->second;
    };
    auto keyPress = [this](std::string_view handler) -> TKeyPressEvent {
        if (handler.empty()) return {};
        auto it = keyPressHandlers_.find(AnsiString(handler));
        if (it == keyPressHandlers_.end())
            throw std::logic_error("no key-press handler bound for " + std::string(handler));
        return it->second;
    };
    auto keyDown = [this](std::string_view handler) -> TKeyEvent {
        if (handler.empty()) return {};
        auto it = keyHandlers_.find(AnsiString(handler));
        if (it == keyHandlers_.end())
            throw std::logic_error("no key handler bound for " + std::string(handler));
        return it->second;
    };

    for (const TControlLayout& cl : layout.controls) {
        TControl* c = CreateControl(cl.cls, this);
        c->SetName(cl.name);
        TWinControl* parent = this;
        if (!cl.parent.empty()) {
            parent = dynamic_cast<TWinControl*>(FindComponent(cl.parent));
            if (!parent) throw std::logic_error("no parent " + std::string(cl.parent));
        }
        c->SetParent(parent);
        c->SetBounds(cl.bounds);
        c->SetAlign(cl.align);
        // Labels, panels and pictures without a colour of their own take their
        // parent's; edits, lists and buttons keep their class's colour.
        if (cl.color) c->SetColor(*cl.color);
        else if (dynamic_cast<TLabel*>(c) || dynamic_cast<TPanel*>(c) || dynamic_cast<TImage*>(c))
            c->SetColor(parent->Color());
        c->SetFont(cl.font ? *cl.font : layout.font);
        c->SetHint(HintText(cl.hint));
        c->SetVisible(cl.visible);

        if (auto* l = dynamic_cast<TLabel*>(c)) l->SetLook(cl.look);
        if (auto* p = dynamic_cast<TPanel*>(c)) p->SetLook(cl.look);
        if (auto* b = dynamic_cast<TButton*>(c)) {
            if (cl.gradientTo) b->SetGradient(true, *cl.gradientTo);
            b->SetModalResult(cl.modalResult);
            b->SetKind(cl.kind);
            b->SetLook(cl.look);
        }
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            if (cl.tabStop) w->SetTabStop(*cl.tabStop);
            w->SetTabOrder(cl.tabOrder);
        }
        if (auto* e = dynamic_cast<TEdit*>(c)) {
            e->SetMaxLength(cl.maxLength);
            e->SetCharCase(cl.charCase);
            e->SetReadOnly(cl.readOnly);
            e->SetPasswordChar(cl.passwordChar);
        }
        if (auto* m = dynamic_cast<TMemo*>(c)) {
            m->SetReadOnly(cl.readOnly);
            m->SetWordWrap(cl.look.WordWrap);
            m->SetScrollBars(cl.scrollBars);
        }
        if (auto* lb = dynamic_cast<TListBox*>(c)) lb->SetSorted(cl.sorted);
        if (auto* im = dynamic_cast<TImage*>(c)) {
            im->SetPicture(cl.picture);
            im->SetStretch(cl.stretch);
        }
        // The designed text is in place before any event is bound, so loading a
        // layout runs no change handler.
        if (auto* m = dynamic_cast<TMemo*>(c)) m->SetText(ansi(cl.caption));
        else c->SetCaption(ansi(cl.caption));

        c->OnClick = notify(cl.onClick);
        c->OnDblClick = notify(cl.onDblClick);
        if (auto* e = dynamic_cast<TEdit*>(c)) e->OnChange = notify(cl.onChange);
        if (auto* m = dynamic_cast<TMemo*>(c)) m->OnChange = notify(cl.onChange);
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            w->OnKeyPress = keyPress(cl.onKeyPress);
            w->OnKeyDown = keyDown(cl.onKeyDown);
            w->OnEnter = notify(cl.onEnter);
            w->OnExit = notify(cl.onExit);
        }
    }

    for (std::string_view pm : layout.popupMenus) {
        auto* menu = new TPopupMenu(this);
        menu->SetName(pm);
    }
    for (const TMenuItemLayout& ml : layout.menus) {
        auto* item = new TMenuItem(this);
        item->SetName(ml.name);
        item->SetCaption(ansi(ml.caption));
        TComponent* p = FindComponent(ml.parent);
        if (auto* menu = dynamic_cast<TPopupMenu*>(p)) menu->Items().Add(item);
        else if (auto* parentItem = dynamic_cast<TMenuItem*>(p)) parentItem->Add(item);
        else throw std::logic_error("no menu parent " + std::string(ml.parent));
        item->OnClick = notify(ml.onClick);
    }

    OnCreate = notify(layout.onCreate);
    OnActivate = notify(layout.onActivate);
    OnShow = notify(layout.onShow);
    OnKeyDownForm = keyDown(layout.onKeyDown);
    Changed(TProp::All);
}
