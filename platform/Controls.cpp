/*
 * Keeps the state behind a window's controls and menus, and reports changes to whatever view is
 * attached. Two separate trees run through it: owners decide who deletes whom, while parents
 * decide showing, enabling, stacking and which form a control belongs to. A typical setter
 * compares, stores, then calls Changed, which does nothing when there is no view. Typed keys pass
 * through the handlers first, which may alter or swallow them before any text changes. A memo
 * holds its content both as one text and as a list of lines, and rebuilds the outdated one on
 * demand.
 */
#include "platform/Controls.h"

#include <algorithm>
#include <utility>

#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Host.h"
#include "platform/SysUtils.h"

// ---------------------------------------------------------------- TComponent

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    // Owned components go first, the newest first.
    while (!components_.empty()) {
        TComponent* c = components_.back();
        // Taken off the list and cut from its owner before the delete; otherwise the child's own
        // destructor would search and erase in the vector this loop is emptying.
        components_.pop_back();
        c->owner_ = nullptr;
        delete c;
    }
    // Reached with an owner only when the component is deleted directly; the owner must forget it,
    // or it would delete it a second time.
    if (owner_) {
        auto& v = owner_->components_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

// Looks at directly owned components only, not at what those own in turn. The first match in order
// of creation wins; null when there is none.
TComponent* TComponent::FindComponent(std::string_view name) const
{
    for (TComponent* c : components_)
        if (SameAnsiText(c->Name(), name)) return c;
    return nullptr;
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl()
{
    if (view_) view_->ControlDestroyed();
    SetParent(nullptr);
}

// Moves the control between child lists without touching its owner, so lifetime is unaffected. It
// joins at the end of the new parent's list, which is also the stacking order AlignControls uses.
// Null just detaches it.
void TControl::SetParent(TWinControl* parent)
{
    if (parent_ == parent) return;
    if (parent_) {
        auto& v = parent_->controls_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    parent_ = parent;
    if (parent_) parent_->controls_.push_back(this);
}

TForm* TControl::ParentForm() const
{
    // The walk starts at the control itself, so a form is its own parent form. A control outside
    // any form gives null.
    const TControl* c = this;
    while (c) {
        if (auto* f = dynamic_cast<const TForm*>(c)) return const_cast<TForm*>(f);
        c = c->Parent();
    }
    return nullptr;
}

void TControl::SetBounds(const TRect& r)
{
    if (bounds_ == r) return;
    bounds_ = r;
    Changed(TProp::Bounds);
}

void TControl::SetAlign(TAlign a)
{
    if (align_ == a) return;
    align_ = a;
    // The siblings are restacked too: a control that stops being top-aligned keeps its bounds, and
    // those below it move up into its place.
    if (parent_) parent_->AlignControls();
}

void TControl::SetVisible(bool v)
{
    if (visible_ == v) return;
    visible_ = v;
    Changed(TProp::Visible);
}

bool TControl::Showing() const
{
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->visible_) return false;
    return true;
}

void TControl::SetEnabled(bool v)
{
    if (enabled_ == v) return;
    enabled_ = v;
    Changed(TProp::Enabled);
}

void TControl::SetColor(TColor c)
{
    if (color_ == c) return;
    color_ = c;
    Changed(TProp::Color);
}

void TControl::SetFont(const TFont& f)
{
    if (font_ == f) return;
    font_ = f;
    Changed(TProp::Font);
}

void TControl::SetCaption(std::string_view s)
{
    // Cut before the comparison, so a long text that shortens to the present caption causes no
    // notice.
    AnsiString v = ShortString(s);
    if (v == caption_) return;
    caption_ = std::move(v);
    Changed(TProp::Caption);
}

void TControl::SetHint(std::string_view s)
{
    if (hint_ == s) return;
    hint_ = AnsiString(s);
    Changed(TProp::Hint);
}

void TControl::Click()
{
    if (OnClick) OnClick(this);
}

void TControl::DblClick()
{
    if (OnDblClick) OnDblClick(this);
}

void TControl::Changed(TProp what)
{
    if (view_) view_->Changed(what);
}

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    // Must run while the parent chain is whole, since ParentForm climbs it; the base destructor
    // detaches this control only afterwards.
    if (TForm* f = ParentForm(); f && f != this) f->ControlGone(this);
    // Children are not deleted here, that is their owner's work. A form's owned controls are
    // deleted later, in the component destructor, and must not reach back into this list by then.
    for (TControl* c : controls_) c->parent_ = nullptr;
    controls_.clear();
}

// One hidden or disabled ancestor is enough to refuse: an enabled edit box on a disabled panel
// cannot take the focus.
bool TWinControl::CanFocus() const
{
    if (!Focusable() || !Enabled()) return false;
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

bool TWinControl::Focused() const
{
    TForm* f = ParentForm();
    return f && f->ActiveControl() == this;
}

void TWinControl::SetFocus()
{
    // Without a form there is nothing to focus in, so the call does nothing, and the check that
    // may throw is not reached.
    if (TForm* f = ParentForm()) {
        if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
        f->FocusControl(this);
    }
}

void TWinControl::DoEnter()
{
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit) OnExit(this);
}

void TWinControl::KeyPress(char& key)
{
    if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::KeyDown(unsigned short& key, TShiftState shift)
{
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

// Stacks the visible top-aligned children in the order they were parented, each at full width with
// its own height. Heights 30, 20 and 10 give tops 0, 30 and 50; a hidden child takes no room.
void TWinControl::AlignControls()
{
    const auto* form = dynamic_cast<const TForm*>(this);
    const int width = form ? form->ClientWidth() : Width();
    int top = 0;
    for (TControl* c : controls_) {
        if (c->Align() != alTop || !c->Visible()) continue;
        c->SetBounds({0, top, width, c->Height()});
        top += c->Height();
    }
}

void TWinControl::SendNextDlgCtl()
{
    if (TForm* f = ParentForm()) f->SelectNext(this, true, true);
}

// ---------------------------------------------------------------- labels, panels, buttons

TLabel::TLabel(TComponent* owner) : TControl(owner) {}

void TLabel::SetLook(const TLook& l)
{
    if (look_ == l) return;
    look_ = l;
    Changed(TProp::Look);
}

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {}

void TPanel::SetLook(const TLook& l)
{
    if (look_ == l) return;
    look_ = l;
    Changed(TProp::Look);
}

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    SetTabStop(true);
}

void TButton::SetGradient(bool on, TColor to)
{
    hasGradient_ = on;
    gradientTo_ = to;
    Changed(TProp::Look);
}

void TButton::SetLook(const TLook& l)
{
    if (look_ == l) return;
    look_ = l;
    Changed(TProp::Look);
}

void TButton::Click()
{
    // As the class library does it: the form takes the button's modal result
    // before the click handler runs.
    if (modalResult_ != mrNone) {
        if (TForm* f = ParentForm()) f->SetModalResult(modalResult_);
    }
    TControl::Click();
}

// Splits at each double bar and keeps empty parts: "A||B" gives A and B, "A||" gives A and an
// empty line. An empty caption gives one empty line, so the result is never empty.
std::vector<AnsiString> TButton::CaptionLines() const
{
    std::vector<AnsiString> lines;
    std::string_view s = Caption();
    for (;;) {
        auto p = s.find("||");
        if (p == std::string_view::npos) {
            lines.emplace_back(s);
            break;
        }
        lines.emplace_back(s.substr(0, p));
        s.remove_prefix(p + 2);
    }
    return lines;
}

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    SetColor(clWindow);
    SetTabStop(true);
}

// The text is cut and case-folded before the comparison, so setting "abc" on an upper-case box
// that shows "ABC" changes nothing. The caret is pulled back inside a shorter text and the
// selection dropped before the view and then the handler are told.
void TEdit::SetCaption(std::string_view s)
{
    AnsiString v = ShortString(s);
    if (charCase_ == ecUpperCase) v = AnsiUpperCase(v);
    else if (charCase_ == ecLowerCase) v = AnsiLowerCase(v);
    if (v == caption_) return;
    caption_ = std::move(v);
    selStart_ = std::min<int>(selStart_, static_cast<int>(caption_.size()));
    selLength_ = 0;
    Changed(TProp::Caption);
    Change();
}

void TEdit::SetCharCase(TEditCharCase c)
{
    charCase_ = c;
    if (c != ecNormal) SetCaption(caption_);
}

void TEdit::SetReadOnly(bool v)
{
    if (readOnly_ == v) return;
    readOnly_ = v;
    Changed(TProp::ReadOnly);
}

void TEdit::SetPasswordChar(char c)
{
    if (passwordChar_ == c) return;
    passwordChar_ = c;
    Changed(TProp::Caption);
}

void TEdit::SetSelection(int start, int length)
{
    int n = static_cast<int>(caption_.size());
    start = std::clamp(start, 0, n);
    // The length is limited by what follows the already limited start: on a 5-character text,
    // start 3 and length 10 become 3 and 2.
    length = std::clamp(length, 0, n - start);
    if (start == selStart_ && length == selLength_) return;
    selStart_ = start;
    selLength_ = length;
    Changed(TProp::Selection);
}

void TEdit::Change()
{
    if (OnChange) OnChange(this);
}

void TEdit::KeyPress(char& key)
{
    TWinControl::KeyPress(key);
}

void TEdit::PressKey(unsigned short key, TShiftState shift)
{
    TForm* f = ParentForm();
    if (f && f->KeyPreview() && f->OnKeyDownForm) {
        // The form sees the key before the control does. Setting it to 0 stops it here; any other
        // value it is changed to goes on to the control.
        f->OnKeyDownForm(f, key, shift);
        if (key == 0) return;
    }
    KeyDown(key, shift);
}

void TEdit::TypeChar(char key)
{
    KeyPress(key);
    // The handler has already run, even for a read-only box. What follows uses the key as the
    // handler left it.
    if (key == 0 || readOnly_) return;
    AnsiString text = caption_;
    int start = selStart_;
    int len = selLength_;
    auto c = static_cast<unsigned char>(key);
    if (c == VK_BACK) {
        if (len > 0) {
            text.erase(start, len);
        } else if (start > 0) {
            text.erase(start - 1, 1);
            --start;
        } else {
            return;
        }
    } else if (c >= 32) {
        if (charCase_ == ecUpperCase) key = AnsiUpperChar(key);
        else if (charCase_ == ecLowerCase) key = AnsiLowerChar(key);
        std::size_t limit = maxLength_ > 0 ? static_cast<std::size_t>(maxLength_) : MaxShortString;
        // Selected characters do not count, as they are about to be replaced: with a limit of 5, a
        // full "HELLO" with 2 selected still takes a letter, since 3 is below 5.
        if (text.size() - len >= limit) return;
        text.replace(start, len, 1, key);
        ++start;
    } else {
        return;   // Return, Escape and other control characters type nothing
    }
    SetCaption(text);
    // Has to follow SetCaption, because the caret is limited to the current text: after typing at
    // the end of "AB", position 3 exists only once "ABC" is stored. It also drops the selection
    // when the typed letter equals the one replaced and SetCaption returned early.
    SetSelection(start, 0);
}

// ---------------------------------------------------------------- TMemo

namespace {

// The lines of a text (CR LF, lone CR or lone LF end a line), each followed by CR LF.
AnsiString LinesWithCrLf(std::string_view text)
{
    AnsiString out;
    out.reserve(text.size() + text.size() / 8);
    for (const AnsiString& line : SplitLines(text)) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}   // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner)
{
    SetColor(clWindow);
    SetTabStop(true);
    lines_.OnChange = [this] { LinesChanged(); };
}

// Shares the const overload's refresh; as_const picks that overload, without which this would call
// itself. After a SetText, call Lines() again rather than use a kept reference, which shows the
// old lines until then.
TStringList& TMemo::Lines()
{
    return const_cast<TStringList&>(std::as_const(*this).Lines());
}

const TStringList& TMemo::Lines() const
{
    if (linesStale_) {
        // The lines follow the text only when asked for: typing in a long list
        // costs no split per key.
        inSync_ = true;
        try {
            lines_.SetText(text_);
        } catch (const EStringListError&) {
            // More lines than a string list holds: it keeps the first ones, the
            // text stays whole.
        }
        // Cleared only after the catch, because the list sends its change notice before it throws.
        // With the flag down, that notice would mark the text stale and replace it by the
        // shortened lines.
        inSync_ = false;
        linesStale_ = false;
    }
    return lines_;
}

// At most one copy is left outdated by an edit: LinesChanged marks the text and clears the lines'
// flag, while SetText first brings the text up to date through this method and then marks the
// lines.
const AnsiString& TMemo::Text() const
{
    if (textStale_) {
        text_ = lines_.Text();
        textStale_ = false;
    }
    return text_;
}

void TMemo::LinesChanged()
{
    if (inSync_) return;
    // The text follows the lines when asked for: a delete from a long pool costs
    // no join of all its lines.
    textStale_ = true;
    linesStale_ = false;
    // Dropped before the notices go out, so that a view or handler asking for LineCount gets the
    // new count.
    rowCount_.reset();
    Changed(TProp::Items);
    if (OnChange) OnChange(this);
}

void TMemo::SetText(std::string_view s)
{
    if (Text() == s) return;
    text_ = AnsiString(s);
    linesStale_ = true;
    rowCount_.reset();
    Changed(TProp::Items);
    if (OnChange) OnChange(this);
}

void TMemo::LoadFromFile(std::string_view fileName)
{
    const std::size_t limit = loadLimit_ != 0 ? loadLimit_ : MaxFileBytes;
    FileBytes file = ReadFileLimited(ResolveFileName(fileName), limit);
    if (file.error == FileReadError::TooLarge) throw EInvalidOperation("Text greater than 32K");
    if (!file) throw EFOpenError(FormatS("Cannot open file %s", fileName));
    // The text ends at a byte 26, as a string list's load ends there: the same file
    // gives a list and a memo the same lines.
    std::string_view bytes(file.bytes);
    bytes = bytes.substr(0, bytes.find('\x1A'));
    // Every failure throws before this point, so a failed load leaves the memo as it was. Line
    // ends are made uniform: "a", LF, "b" is stored as "a", CR LF, "b", CR LF.
    SetText(LinesWithCrLf(bytes));
}

void TMemo::SaveToFile(std::string_view fileName) const
{
    WriteFileAtomic(ResolveFileName(fileName), LinesWithCrLf(Text()), fileName);
}

void TMemo::SetWordWrap(bool w)
{
    if (wordWrap_ == w) return;
    wordWrap_ = w;
    rowCount_.reset();
    Changed(TProp::Look);
}

void TMemo::SetScrollBars(TScrollStyle s)
{
    if (scrollBars_ == s) return;
    scrollBars_ = s;
    rowCount_.reset();
    Changed(TProp::Look);
}

int TMemo::CharsPerRow() const
{
    int width = Width() - FrameWidth;
    if (scrollBars_ == ssVertical || scrollBars_ == ssBoth) width -= ScrollBarWidth;
    // Never below 1, since RowsOf divides by it and a very narrow box would give 0 or less.
    return std::max(1, width / FixedCharWidth);
}

int TMemo::RowsOf(std::string_view line) const
{
    // A box that has not been given a width yet wraps nothing.
    if (!wordWrap_ || line.empty() || Width() <= 0) return 1;
    if (rowsOfLine_) return std::max(1, rowsOfLine_(line));
    const int per = CharsPerRow();
    // Division rounded up: at 10 characters a row, 20 characters take 29 / 10 = 2 rows and 21 take
    // 30 / 10 = 3. Word breaks are not considered.
    return static_cast<int>((line.size() + static_cast<std::size_t>(per) - 1) / static_cast<std::size_t>(per));
}

// The cached count also remembers its width, because SetBounds does not drop it; changes of text,
// wrapping or scroll bars do.
int TMemo::LineCount() const
{
    // The count after each change event and the count a handler reads next are one
    // count, not two.
    if (!rowCount_ || rowCountWidth_ != Width()) {
        rowCount_ = CountRows();
        rowCountWidth_ = Width();
    }
    return *rowCount_;
}

// Counts from whichever copy is current, so that asking for the count forces neither a join nor a
// split.
int TMemo::CountRows() const
{
    const bool wraps = wordWrap_ && Width() > 0;
    if (textStale_) {
        // The text is the lines, each followed by CR LF.
        if (!wraps) return lines_.Count();
        int rows = 0;
        // Reading by index works across the gaps that deletes leave in the list; Items() would
        // close them first.
        for (int i = 0; i < lines_.Count(); ++i) rows += RowsOf(lines_[i]);
        return rows;
    }
    int rows = 0;
    // Follows the line-end rules of SplitLines without building any strings, and is not bound by
    // the list's item limit. "a", CR LF, CR LF, "b" makes 3 rows when nothing wraps, the empty
    // line being one.
    const std::string_view text(text_);
    const std::size_t n = text.size();
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            rows += RowsOf(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // The line after the last line end is shown but counts only when it holds something.
    if (start < n) rows += RowsOf(text.substr(start));
    return rows;
}

void TMemo::SetReadOnly(bool v)
{
    if (readOnly_ == v) return;
    readOnly_ = v;
    Changed(TProp::ReadOnly);
}

// The way in for the user's edits: read-only blocks these, while the program's own SetText still
// works. The modified mark is set first, so a change handler already sees it.
void TMemo::UserSetText(std::string_view s)
{
    if (readOnly_) return;
    modified_ = true;
    SetText(s);
}

// ---------------------------------------------------------------- TListBox, TImage

TListBox::TListBox(TComponent* owner) : TWinControl(owner)
{
    SetColor(clWindow);
    SetTabStop(true);
    items_.OnChange = [this] { Changed(TProp::Items); };
}

TImage::TImage(TComponent* owner) : TControl(owner) {}

void TImage::SetPicture(std::string_view resourceName)
{
    picture_ = AnsiString(resourceName);
    Changed(TProp::Picture);
}

// ---------------------------------------------------------------- menus

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

void TMenuItem::SetCaption(std::string_view s)
{
    caption_ = AnsiString(s);
}

// Only links the item into the menu; its lifetime still follows the owner given at construction.
void TMenuItem::Add(TMenuItem* item)
{
    item->parent_ = this;
    items_.push_back(item);
}

void TMenuItem::Click()
{
    if (OnClick) OnClick(this);
}

// The root item is owned by the menu as a component, so the component destructor deletes it.
TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), root_(new TMenuItem(this)) {}

void TPopupMenu::Popup(int x, int y)
{
    Host().PopupMenu(*this, TPoint{x, y});
}
