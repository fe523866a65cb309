/*
 * Runs the life of forms and of the application object: showing, hiding, closing, keyboard focus,
 * start-up and error display. Forms keep their own state and leave everything on screen to the
 * host, which ends a modal run once a form's modal result is set. Modeless forms also report to
 * Application, which tracks the active one and decides when activation handlers run. Application
 * may be null; forms then skip that reporting and call their creation and activation handlers
 * directly.
 */
#include "platform/Forms.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/SysUtils.h"

TApplication* Application = nullptr;

// ---------------------------------------------------------------- TForm

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    // A form starts hidden; Show or ShowModal puts it on the screen.
    SetVisible(false);
    SetColor(clBtnFace);
}

TForm::~TForm()
{
    // Each stored function resets its global only while that still points at this form, so a newer
    // form that has taken over the variable keeps it.
    for (const auto& clear : globals_)
        clear();
}

void TForm::SetClientSize(int w, int h)
{
    clientWidth_ = w;
    clientHeight_ = h;
    SetBounds({Left(), Top(), w, h});
    AlignControls();
}

// Binding a name again replaces the earlier handler. Each kind of event has its own map, so one
// name may stand in several.
void TForm::Bind(std::string_view handlerName, TNotifyEvent handler)
{
    handlers_[AnsiString(handlerName)] = std::move(handler);
}

void TForm::BindKeyPress(std::string_view handlerName, TKeyPressEvent handler)
{
    keyPressHandlers_[AnsiString(handlerName)] = std::move(handler);
}

void TForm::BindKey(std::string_view handlerName, TKeyEvent handler)
{
    keyHandlers_[AnsiString(handlerName)] = std::move(handler);
}

// Gives nullptr also when the name belongs to a component that is not a control.
TControl* TForm::FindControl(std::string_view name) const
{
    return dynamic_cast<TControl*>(FindComponent(name));
}

void TForm::MissingControl(std::string_view name)
{
    throw std::logic_error("no control named " + std::string(name));
}

int TForm::ShowModal()
{
    if (modal_) throw EInvalidOperation("Cannot make a visible window modal");
    // Set before any handler runs, so that a Close or Hide called from OnShow sets a result
    // instead of hiding the form under ShowModal.
    modal_ = true;
    // A result left from an earlier showing would otherwise end this one at once.
    modalResult_ = mrNone;
    Host().PrepareForm(*this);
    SetVisible(true);
    if (OnShow) OnShow(this);
    FocusFirstControl();
    // A modal form is active while it is shown; the form beneath it keeps its
    // place as the program's active form.
    DoActivate();
    // The show or activation handler may already have set a result; the modal loop is then never
    // entered.
    if (modalResult_ == mrNone) Host().RunModal(*this);
    SetVisible(false);
    Host().HideForm(*this);
    modal_ = false;
    int r = modalResult_;
    return r;
}

// Showing a form that is already visible does not run OnShow again, but still settles the focus
// and passes the form to the host and the application.
void TForm::Show()
{
    bool wasVisible = Visible();
    if (!wasVisible) Host().PrepareForm(*this);
    SetVisible(true);
    if (!wasVisible && OnShow) OnShow(this);
    FocusFirstControl();
    Host().ShowForm(*this);
    if (Application) Application->FormFocused(this);
}

void TForm::Hide()
{
    // A modal form is not hidden here: the result makes the host's modal run return, and ShowModal
    // then does the hiding. A result already set is kept.
    if (modal_) {
        if (modalResult_ == mrNone) SetModalResult(mrCancel);
        return;
    }
    if (!Visible()) return;
    SetVisible(false);
    Host().HideForm(*this);
    if (Application) Application->FormHidden(this);
}

void TForm::Close()
{
    // Runs first, so a modal result chosen by the handler wins over mrCancel.
    if (OnClose) OnClose(this);
    if (modal_) {
        if (modalResult_ == mrNone) SetModalResult(mrCancel);
        return;
    }
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    Hide();
}

void TForm::SetModalResult(int r)
{
    modalResult_ = r;
    Changed(TProp::ModalResult);
}

// The new control is recorded before the old one's exit handler runs, so a nested call from that
// handler starts from the right state. A null control leaves the form without focus, and the host
// is told so.
void TForm::FocusControl(TWinControl* control)
{
    if (control == activeControl_) return;
    TWinControl* old = activeControl_;
    activeControl_ = control;
    if (old) old->DoExit();
    // An exit handler may have moved the focus on by itself.
    if (activeControl_ != control) return;
    if (control) control->DoEnter();
    Host().FocusChanged(control);
}

void TForm::FocusFirstControl()
{
    // Without an active control the first one in tab order takes the focus.
    if (activeControl_ && activeControl_->CanFocus()) return;
    for (TWinControl* w : TabList()) {
        if (w->CanFocus() && w->TabStop()) {
            FocusControl(w);
            return;
        }
    }
}

void TForm::ControlGone(TWinControl* control)
{
    // No exit handler runs here, because the control is already being destroyed.
    if (activeControl_ == control) activeControl_ = nullptr;
}

namespace {
// Walks depth first: a control comes before its own children, and TabOrder ranks siblings only. A
// panel of order 0 holding a button of order 9 thus puts that button ahead of the panel's sibling
// of order 1. Equal orders keep the sequence of Controls().
void CollectTabList(const TWinControl& parent, std::vector<TWinControl*>& out)
{
    std::vector<TWinControl*> kids;
    for (TControl* c : parent.Controls())
        if (auto* w = dynamic_cast<TWinControl*>(c)) kids.push_back(w);
    std::stable_sort(kids.begin(), kids.end(),
                     [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TWinControl* w : kids) {
        if (w->Focusable()) out.push_back(w);
        CollectTabList(*w, out);
    }
}
}   // namespace

std::vector<TWinControl*> TForm::TabList() const
{
    std::vector<TWinControl*> out;
    CollectTabList(*this, out);
    return out;
}

void TForm::SelectNext(TWinControl* current, bool forward, bool checkTabStop)
{
    auto list = TabList();
    std::vector<TWinControl*> ok;
    // The current control stays in the list even if it cannot take focus, since its place decides
    // which one is next.
    for (TWinControl* w : list)
        if (w == current || (w->CanFocus() && (!checkTabStop || w->TabStop()))) ok.push_back(w);
    if (ok.empty()) return;
    auto it = std::find(ok.begin(), ok.end(), current);
    std::size_t n = ok.size();
    std::size_t i;
    if (it == ok.end()) {
        i = forward ? 0 : n - 1;
    } else {
        std::size_t at = static_cast<std::size_t>(it - ok.begin());
        // Wraps at both ends. With n = 3, going back from 0 gives (0 + 3 - 1) % 3 = 2; adding n
        // first keeps the unsigned index from dropping below zero.
        i = forward ? (at + 1) % n : (at + n - 1) % n;
    }
    if (ok[i] != current) FocusControl(ok[i]);
}

void TForm::DoCreate()
{
    if (!OnCreate) return;
    if (Application) Application->Dispatch([this] { OnCreate(this); });
    else OnCreate(this);
}

void TForm::DoActivate()
{
    if (!OnActivate) return;
    if (Application) Application->Dispatch([this] { OnActivate(this); });
    else OnActivate(this);
}

// ---------------------------------------------------------------- TApplication

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication()
{
    // The host goes back to the language it had before this application.
    if (language_ != "English") Host().LanguageChanged("English");
    if (Application == this) Application = nullptr;
}

// The folder comes from ProgramDir() and only the file name from the running process, so a
// directory set by a test shows in the result.
AnsiString TApplication::ExeName() const
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = ProgramDir() / "program";
    return PathToAnsi(ProgramDir() / exe.filename());
}

const AnsiString& TApplication::Title() const
{
    if (title_.empty()) {
        // Without a title of its own the program is named after its executable:
        // the file name without folder and extension, lower case after its first letter.
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        AnsiString name = ec ? AnsiString() : PathToAnsi(exe.stem());
        if (!name.empty()) name = AnsiString(1, AnsiUpperChar(name[0])) + AnsiLowerCase(name.substr(1));
        // Kept in a member because a reference is returned; each call without a set title works it
        // out again.
        defaultTitle_ = name;
        return defaultTitle_;
    }
    return title_;
}

void TApplication::HelpCommand(int command, long data)
{
    if (helpFile_.empty()) return;
    Host().ShowHelp(helpFile_, command, data);
}

void TApplication::Registered(TForm* form)
{
    // The form is listed, and made main form if it is the first, before its creation handler runs,
    // so the handler can already find it through Application.
    forms_.push_back(form);
    if (!mainForm_) mainForm_ = form;
    Host().FormCreated(*form);
    form->DoCreate();
}

int TApplication::Run()
{
    if (!mainForm_) return 0;
    Dispatch([this] { mainForm_->Show(); });
    // A handler run while the main form was being shown may have ended the program; the loop must
    // not start then.
    if (!terminated_) Host().RunMainLoop();
    return 0;
}

void TApplication::SetLanguage(std::string_view name)
{
    // The match is exact, so "danish" gives English.
    AnsiString language = name == "Danish" || name == "German" ? AnsiString(name) : AnsiString("English");
    if (language == language_) return;
    language_ = language;
    Host().LanguageChanged(language_);
}

void TApplication::Terminate()
{
    terminated_ = true;
    Host().Quit();
}

// Exception and bad_alloc are caught ahead of std::exception, the general case. Anything thrown
// that is not a std::exception passes through to the caller.
void TApplication::Dispatch(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& e) {
        ShowException(e);
    } catch (const std::bad_alloc& e) {
        ShowException(Exception("Out of memory"));
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

void TApplication::ShowException(const std::exception& e)
{
    AnsiString msg;
    if (auto* pe = dynamic_cast<const Exception*>(&e)) msg = pe->Message();
    else msg = e.what();
    MessageBox(msg, Title(), MB_ICONSTOP);
}

void TApplication::MessageBox(std::string_view text, std::string_view caption, unsigned flags)
{
    Host().MessageBox(text, caption, flags, std::nullopt);
}

void TApplication::MessageBoxAt(std::string_view text, std::string_view caption, TPoint at,
                                unsigned flags)
{
    Host().MessageBox(text, caption, flags, at);
}

void TApplication::FormFocused(TForm* form)
{
    if (!form || form->IsModal()) return;   // modal forms do not change the active form
    if (form == activeForm_) return;
    // Stored before the handler runs, so a handler that shows the same form again does not
    // activate it twice.
    activeForm_ = form;
    form->DoActivate();
}

void TApplication::FormHidden(TForm* form)
{
    // Hiding a form that is not the active one changes nothing. When the main form itself is
    // hidden, no form is active afterwards.
    if (form != activeForm_) return;
    activeForm_ = nullptr;
    // The window beneath takes the focus: the main form, when it is on the screen.
    if (mainForm_ && mainForm_ != form && mainForm_->Visible()) FormFocused(mainForm_);
}

void ShowMessage(std::string_view text)
{
    if (Application) Application->MessageBox(text, Application->Title(), MB_OK);
    else Host().MessageBox(text, "", MB_OK, std::nullopt);
}
