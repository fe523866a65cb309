#pragma once
// Components and controls: real objects with the semantics the games rely on.
// A control notifies its view (the Qt host's widget, when there is one) when a
// property changes; user events come back through TApplication::Dispatch.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Classes.h"
#include "platform/Graphics.h"
#include "platform/Text.h"

class TForm;
class TWinControl;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;
using TKeyEvent = std::function<void(TObject* sender, unsigned short& key, TShiftState shift)>;

// Virtual key codes the games use.
inline constexpr unsigned short VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27;

// What changed, for a view.
enum class TProp {
    Caption, Color, Font, Bounds, Visible, Enabled, Hint, ReadOnly, Selection,
    Items, Picture, Look, Focus, ModalResult, All
};

class TControlView {
public:
    virtual ~TControlView() = default;
    virtual void Changed(TProp what) = 0;
    // The control is being destroyed: the view must forget it and never touch it again.
    virtual void ControlDestroyed() {}
};

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const AnsiString& Name() const { return name_; }
    void SetName(std::string_view name) { name_ = AnsiString(name); }
    TComponent* Owner() const { return owner_; }

    // Components this one owns, in creation order.
    const std::vector<TComponent*>& Components() const { return components_; }
    TComponent* FindComponent(std::string_view name) const;   // case-insensitive

    // Takes ownership of a new component; returns it.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        auto* c = new T(this, std::forward<Args>(args)...);
        return c;
    }

private:
    AnsiString name_;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
// alTop: the control spans its parent's width along the top edge (below any
// earlier control aligned so), whatever the parent's size.
enum TAlign { alNone, alTop };

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    // The form the control stands on (nullptr when none).
    TForm* ParentForm() const;

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width; }
    int Height() const { return bounds_.Height; }
    const TRect& Bounds() const { return bounds_; }
    void SetBounds(const TRect& r);
    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    // Visible and every parent visible.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& f);

    // Caption of labels, buttons and forms; the text of edits.
    const AnsiString& Caption() const { return caption_; }
    virtual void SetCaption(std::string_view s);

    const AnsiString& Hint() const { return hint_; }
    void SetHint(std::string_view s);
    bool ShowHint() const { return showHint_; }

    TNotifyEvent OnClick;
    // Runs the click the way a user click does: OnClick with this control as sender.
    virtual void Click();
    // A double click: the first press has clicked already, the second press runs this.
    TNotifyEvent OnDblClick;
    void DblClick();

    TControlView* View() const { return view_; }
    void SetView(TControlView* view) { view_ = view; }

protected:
    void Changed(TProp what);
    AnsiString caption_;

private:
    friend class TWinControl;
    TWinControl* parent_ = nullptr;
    TRect bounds_;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    bool showHint_ = true;
    TColor color_ = clBtnFace;
    TFont font_;
    AnsiString hint_;
    TControlView* view_ = nullptr;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    const std::vector<TControl*>& Controls() const { return controls_; }

    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v) { tabStop_ = v; }
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int v) { tabOrder_ = v; }
    // Whether the control can take the focus now: showing, enabled, focusable kind.
    virtual bool CanFocus() const;
    virtual bool Focusable() const { return false; }
    bool Focused() const;
    // Moves the focus to this control (through its form).
    void SetFocus();

    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // The form calls these when the focus moves; controls that override them
    // decide whether the events run.
    virtual void DoEnter();
    virtual void DoExit();
    // A typed character before the control takes it; may replace it or swallow it (key := 0).
    virtual void KeyPress(char& key);
    virtual void KeyDown(unsigned short& key, TShiftState shift);

    // Sends the parent form the "next dialog control" message: the focus moves
    // forward to the next control in tab order that has a tab stop.
    void SendNextDlgCtl();

    // Puts the controls aligned to the top edge in their places for the current size.
    void AlignControls();

private:
    friend class TControl;
    std::vector<TControl*> controls_;
    bool tabStop_ = false;
    int tabOrder_ = 0;
};

// Bevel and text-effect look of the 3-D labels and panels, and the text effect of buttons.
enum TBevelStyle { bvNone, bvLowered, bvRaised };
// teRaisedShadow: raised lettering that also casts a shadow; teRidged: lettering
// standing on a ridge, lit and shaded on both sides.
enum TTextEffect { teNone, teRaised, teLowered, teShadow, teRaisedShadow, teRidged };

struct TLook {
    TBevelStyle BevelOuter = bvNone;
    int BevelWidth = 1;
    TBevelStyle Frame = bvNone;        // frame style of the 3-D labels
    bool BlackShadow = false;          // frame's shadow colour black
    TTextEffect TextEffect = teNone;
    TAlignment Alignment = taLeftJustify;
    bool WordWrap = false;
    bool Transparent = false;
    // From the outside in: outer bevel, border, inner bevel (each bevel BevelWidth
    // wide), then the frame.
    TBevelStyle BevelInner = bvNone;
    int BorderWidth = 0;
    std::optional<TColor> BorderColor = {};   // none: the control's colour
    std::optional<TColor> BevelLight = {};    // none: white
    std::optional<TColor> BevelShadow = {};   // none: grey
    std::optional<TColor> TextLight = {};     // text effect's light; none: white
    std::optional<TColor> TextShadow = {};    // text effect's shadow; none: grey
    bool operator==(const TLook&) const = default;
};

// A label: the plain one and the 3-D label of the component pack alike.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    const TLook& Look() const { return look_; }
    void SetLook(const TLook& l);

private:
    TLook look_;
};

// A 3-D panel that holds controls.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
    const TLook& Look() const { return look_; }
    void SetLook(const TLook& l);

private:
    TLook look_;
};

// A push button of the component pack: coloured face with an optional gradient,
// "||" in its caption breaks the line.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);
    bool Focusable() const override { return true; }
    bool HasGradient() const { return hasGradient_; }
    TColor GradientTo() const { return gradientTo_; }
    void SetGradient(bool on, TColor to);
    // The result a click gives the form when it is shown modally (0: none).
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r) { modalResult_ = r; }
    // A bitmap button's glyph kind ("OK", "Cancel"), empty for plain buttons.
    const AnsiString& Kind() const { return kind_; }
    void SetKind(std::string_view k) { kind_ = AnsiString(k); }
    void Click() override;
    // The caption's lines, split at "||".
    std::vector<AnsiString> CaptionLines() const;
    // The caption's text effect and its colours (the rest of the look is not used).
    const TLook& Look() const { return look_; }
    void SetLook(const TLook& l);

private:
    TLook look_;
    bool hasGradient_ = false;
    TColor gradientTo_ = clBtnFace;
    int modalResult_ = 0;
    AnsiString kind_;
};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// A single-line edit. Its text is Caption(); Text()/SetText() name it as edits do.
// Setting a text that differs runs OnChange inside the write; an equal text does nothing.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);
    bool Focusable() const override { return true; }

    const AnsiString& Text() const { return caption_; }
    void SetText(std::string_view s) { SetCaption(s); }
    void SetCaption(std::string_view s) override;

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n) { maxLength_ = n; }
    void SetCharCase(TEditCharCase c);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    // The character shown in place of each typed one (0: the text itself). The
    // text stays in the model; the window shows only this character and never
    // copies the text to the clipboard.
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char c);

    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelection(int start, int length);

    TNotifyEvent OnChange;

    // A typed character, as the window delivers it: KeyPress (which may replace
    // or swallow it), then the edit takes it: backspace deletes, a printable
    // character replaces the selection, Escape and other control characters type nothing.
    void TypeChar(char key);
    // A key pressed (before its character): OnKeyDown.
    void PressKey(unsigned short key, TShiftState shift = 0);

    void KeyPress(char& key) override;

protected:
    virtual void Change();

private:
    int maxLength_ = 0;   // 0: no limit beyond 255
    TEditCharCase charCase_ = ecNormal;
    bool readOnly_ = false;
    char passwordChar_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line edit. It keeps its text exactly as typed or set (line ends as
// given, a last line end or not); Lines() is the same text as a string list.
class TMemo : public TWinControl {
public:
    // The largest file LoadFromFile takes by default, as the platform's memo.
    static constexpr std::size_t MaxText = 32758;
    // The width of one character in the fixed-width wrap used when no window
    // measures the rows (headless), in pixels.
    static constexpr int FixedCharWidth = 8;
    // The width the box's frame and a vertical scroll bar take, in pixels.
    static constexpr int FrameWidth = 4;
    static constexpr int ScrollBarWidth = 16;

    explicit TMemo(TComponent* owner);
    bool Focusable() const override { return true; }

    // The lines of the text (a last empty line is not one). Changing them
    // rewrites the text as the lines, each followed by CR LF.
    TStringList& Lines();
    const TStringList& Lines() const;
    // The whole text, exactly as set or typed (after a change of the lines, made
    // from them when asked for).
    const AnsiString& Text() const;
    // Replaces the text; an equal text does nothing, another runs OnChange once.
    void SetText(std::string_view s);
    // Loads a file whole up to a byte 26, its lines each followed by CR LF. A file larger than
    // LoadLimit() raises EInvalidOperation("Text greater than 32K") and leaves the
    // memo as it was; a file that cannot be opened raises EFOpenError.
    void LoadFromFile(std::string_view fileName);
    // Writes the text's lines whole, each followed by CR LF; never leaves a
    // half-written file (EFCreateError, EWriteError).
    void SaveToFile(std::string_view fileName) const;
    // The largest file LoadFromFile takes, in bytes; 0: no limit. MaxText unless set.
    std::size_t LoadLimit() const { return loadLimit_; }
    void SetLoadLimit(std::size_t bytes) { loadLimit_ = bytes; }

    // The number of lines as the box shows them, leaving out an empty last line.
    // Blank lines inside the text count; with word wrap each row of a wrapped
    // line counts (a memo of no width yet wraps nothing). Counted once per text,
    // width and measure; without wrap, after a change of the lines, their number.
    int LineCount() const;
    // Wraps lines wider than the box (the platform's memo does by default).
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool w);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s);
    // How many rows the box shows one line in (at least 1). The window sets it
    // to measure with its font and width; without one, the fixed-width wrap:
    // CharsPerRow() characters to a row.
    using TRowsOfLine = std::function<int(std::string_view line)>;
    void SetRowsOfLine(TRowsOfLine rows)
    {
        rowsOfLine_ = std::move(rows);
        rowCount_.reset();
    }
    int CharsPerRow() const;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }

    TNotifyEvent OnChange;
    // The user edited the text in the window.
    void UserSetText(std::string_view s);

private:
    void LinesChanged();
    int RowsOf(std::string_view line) const;
    int CountRows() const;
    // One of the text and the lines is made from the other only when asked for: a
    // pool drawn through line by line never joins its text, a typed text is split
    // only when its lines are read.
    mutable AnsiString text_;
    mutable bool textStale_ = false;
    mutable TStringList lines_;
    mutable bool linesStale_ = false;
    // The line count as last counted, and the width it was counted at.
    mutable std::optional<int> rowCount_;
    mutable int rowCountWidth_ = 0;
    mutable bool inSync_ = false;
    std::size_t loadLimit_ = MaxText;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = ssNone;
    TRowsOfLine rowsOfLine_;
    bool readOnly_ = false;
    bool modified_ = false;
};

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);
    bool Focusable() const override { return true; }
    TStringList& Items() { return items_; }
    const TStringList& Items() const { return items_; }
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool s) { items_.SetSorted(s); }

private:
    TStringList items_;
};

// A picture from the executable's resources.
class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);
    const AnsiString& Picture() const { return picture_; }
    void SetPicture(std::string_view resourceName);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool s) { stretch_ = s; }

private:
    AnsiString picture_;
    bool stretch_ = false;
};

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    const AnsiString& Caption() const { return caption_; }
    void SetCaption(std::string_view s);
    bool Checked() const { return checked_; }
    void SetChecked(bool c) { checked_ = c; }
    const std::vector<TMenuItem*>& Items() const { return items_; }
    void Add(TMenuItem* item);
    TMenuItem* Parent() const { return parent_; }
    TNotifyEvent OnClick;
    void Click();

private:
    AnsiString caption_;
    bool checked_ = false;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    TMenuItem& Items() { return *root_; }
    bool AutoPopup() const { return autoPopup_; }
    void SetAutoPopup(bool a) { autoPopup_ = a; }
    // Shows the menu at a screen point; a chosen item's click runs afterwards
    // through the message loop.
    void Popup(int x, int y);

private:
    TMenuItem* root_;
    bool autoPopup_ = true;
};
