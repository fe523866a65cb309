#pragma once
// Forms, the application object and the message loop's dispatch.

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Controls.h"

// Modal results.
inline constexpr int mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4,
                     mrIgnore = 5, mrYes = 6, mrNo = 7;

enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TPosition { poDesigned, poScreenCenter };

struct TFormLayout;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientSize(int w, int h);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle b) { borderStyle_ = b; }
    bool Minimizable() const { return minimizable_; }
    void SetMinimizable(bool m) { minimizable_ = m; }
    TPosition Position() const { return position_; }
    void SetPosition(TPosition p) { position_ = p; }
    const AnsiString& Icon() const { return icon_; }
    bool KeyPreview() const { return keyPreview_; }

    // Builds the controls of a layout on this form and binds their events to the
    // handlers registered with Bind().
    void ApplyLayout(const TFormLayout& layout);
    // Handlers by name, for the layout's event bindings.
    void Bind(std::string_view handlerName, TNotifyEvent handler);
    void BindKeyPress(std::string_view handlerName, TKeyPressEvent handler);
    void BindKey(std::string_view handlerName, TKeyEvent handler);

    // A control of this form by name; nullptr when none.
    TControl* FindControl(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const { return dynamic_cast<T*>(FindComponent(name)); }
    // Like Find, but a missing control is a programming error (throws std::logic_error).
    template <class T>
    T* Get(std::string_view name) const
    {
        auto* c = Find<T>(name);
        if (!c) MissingControl(name);
        return c;
    }

    // Shows the form modally: returns when ModalResult becomes non-zero (a button
    // with a modal result, Close(), or the code setting it). Returns the result.
    int ShowModal();
    void Show();
    void Hide();
    // Closes the form: a modal one ends with mrCancel unless a result is set; the
    // main form ends the program.
    void Close();
    bool IsModal() const { return modal_; }

    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r);

    // The focused control of this form.
    TWinControl* ActiveControl() const { return activeControl_; }
    void FocusControl(TWinControl* control);
    // Moves the focus to the next (or previous) focusable control in tab order.
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);
    // Focusable controls in tab order.
    std::vector<TWinControl*> TabList() const;

    TNotifyEvent OnCreate;
    TNotifyEvent OnActivate;
    TNotifyEvent OnShow;
    TNotifyEvent OnClose;
    TKeyEvent OnKeyDownForm;

    // A control of this form is being destroyed.
    void ControlGone(TWinControl* control);

    // Points a program-wide form variable (Form1, AboutBox...) at this form, and
    // clears it again when the form is destroyed, so that it never dangles.
    template <class F>
    void SetGlobal(F*& global)
    {
        global = static_cast<F*>(this);
        globals_.push_back([&global, this] {
            if (global == this) global = nullptr;
        });
    }

    // Runs the creation handler (TApplication::CreateForm calls it).
    void DoCreate();
    // Runs the activation handler (TApplication's activation rule calls it).
    void DoActivate();

private:
    [[noreturn]] static void MissingControl(std::string_view name);
    void FocusFirstControl();
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    TBorderStyle borderStyle_ = bsSingle;
    bool minimizable_ = true;
    TPosition position_ = poDesigned;
    AnsiString icon_;
    bool keyPreview_ = false;
    bool modal_ = false;
    int modalResult_ = mrNone;
    TWinControl* activeControl_ = nullptr;
    std::map<AnsiString, TNotifyEvent> handlers_;
    std::map<AnsiString, TKeyPressEvent> keyPressHandlers_;
    std::map<AnsiString, TKeyEvent> keyHandlers_;
    std::vector<std::function<void()>> globals_;
};

// Message box flags (the subset the games use).
inline constexpr unsigned MB_OK = 0x0000, MB_ICONHAND = 0x0010, MB_ICONQUESTION = 0x0020,
                          MB_ICONEXCLAMATION = 0x0030, MB_ICONASTERISK = 0x0040;
inline constexpr unsigned MB_ICONSTOP = MB_ICONHAND;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // The title; without one set, the executable's name.
    const AnsiString& Title() const;
    void SetTitle(std::string_view t) { title_ = AnsiString(t); }
    // The executable's path and directory.
    AnsiString ExeName() const;
    void SetHelpFile(std::string_view f) { helpFile_ = AnsiString(f); }
    // Asks the help system for the current help file (command 3 = index).
    void HelpCommand(int command, long data);

    // Creates a form owned by the application and runs its creation handler; the
    // first form created becomes the main form.
    template <class T>
    T* CreateForm()
    {
        auto* f = new T(this);
        Registered(f);
        return f;
    }
    TForm* MainForm() const { return mainForm_; }
    const std::vector<TForm*>& Forms() const { return forms_; }

    // Shows the main form and runs the message loop until it closes.
    int Run();
    bool Terminated() const { return terminated_; }
    void Terminate();

    // Every user event enters here: runs the handler, and an error raised by the
    // platform ends it with its message shown in a box captioned with the title.
    void Dispatch(const std::function<void()>& handler);
    void ShowException(const std::exception& e);

    // A message box with one OK button, centred, or at a screen point.
    void MessageBox(std::string_view text, std::string_view caption, unsigned flags = MB_OK);
    void MessageBoxAt(std::string_view text, std::string_view caption, TPoint at, unsigned flags = MB_OK);

    // The language the platform's own dialogs and the media system's messages speak,
    // as a Windows installed in that language would: "Danish", "German", and English
    // for any other name. The games set it to their interface language; the host is
    // told of each change (THost::LanguageChanged).
    const AnsiString& Language() const { return language_; }
    void SetLanguage(std::string_view name);

    // The activation rule: a form's OnActivate runs when it becomes the active form
    // (first shown, or focus back from another modeless form). Modal forms and
    // message boxes do not change the active form, so closing them runs nothing.
    void FormFocused(TForm* form);
    TForm* ActiveForm() const { return activeForm_; }
    // Called by TForm when it is hidden or closed.
    void FormHidden(TForm* form);

private:
    void Registered(TForm* form);
    AnsiString title_;
    mutable AnsiString defaultTitle_;
    AnsiString helpFile_;
    TForm* mainForm_ = nullptr;
    TForm* activeForm_ = nullptr;
    std::vector<TForm*> forms_;
    bool terminated_ = false;
    AnsiString language_ = "English";
};

// The one application object. Created by the program (or a test) before any form.
extern TApplication* Application;

// ShowMessage: a box with one OK button, captioned with the application title.
void ShowMessage(std::string_view text);
