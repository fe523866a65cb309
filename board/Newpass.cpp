#include "board/Newpass.h"

#include "board/Klavr1.h"
#include "board/Pasklavr.h"
#include "common/Passwords.h"
#include "platform/Layout.h"

TNewPassDlg* NewPassDlg = nullptr;

namespace {

const TControlLayout kControls[] = {
    // The platform sizes a label to its text; here the prompts get the fields' width,
    // so that the longer texts of the activation fit.
    {.cls = "TLabel", .name = "Label1", .bounds = {8, 9, 191, 13}, .caption = "Enter password:"},
    {.cls = "TEdit", .name = "Password", .bounds = {8, 27, 191, 20}, .color = clWindow, .tabOrder = 0,
     .passwordChar = '*'},
    {.cls = "TBitBtn", .name = "OKBtn", .bounds = {18, 107, 77, 27}, .caption = "OK", .modalResult = mrOk,
     .kind = "OK", .tabStop = false, .tabOrder = 2, .onClick = "OKBtnClick"},
    {.cls = "TBitBtn", .name = "CancelBtn", .bounds = {122, 107, 77, 27}, .caption = "Cancel",
     .modalResult = mrCancel, .kind = "Cancel", .tabStop = false, .tabOrder = 3, .onClick = "CancelBtnClick"},
    {.cls = "TEdit", .name = "Edit1", .bounds = {8, 69, 191, 20}, .color = clWindow, .tabOrder = 1,
     .passwordChar = '*'},
    {.cls = "TLabel", .name = "Label2", .bounds = {8, 51, 191, 13}, .caption = "Confirm password:"},
};

}   // namespace

const TFormLayout NewPassDlgLayout = {
    .name = "NewPassDlg",
    .caption = " NytKodeord",
    .clientWidth = 213,
    .clientHeight = 144,
    .position = poScreenCenter,
    .borderStyle = bsDialog,
    .minimizable = false,
    .font = TFont{.Name = "MS Sans Serif", .Height = 11, .Bold = true},
    .controls = kControls,
    .onActivate = "FormActivate",
    .onShow = "FormShow",
};

TNewPassDlg::TNewPassDlg(TComponent* owner) : TForm(owner)
{
    SetGlobal(NewPassDlg);
    Bind("FormShow", [this](TObject* s) { FormShow(s); });
    Bind("FormActivate", [this](TObject* s) { FormActivate(s); });
    Bind("OKBtnClick", [this](TObject* s) { OKBtnClick(s); });
    Bind("CancelBtnClick", [this](TObject* s) { CancelBtnClick(s); });
    ApplyLayout(NewPassDlgLayout);
    Label1 = Get<TLabel>("Label1");
    Label2 = Get<TLabel>("Label2");
    Password = Get<TEdit>("Password");
    Edit1 = Get<TEdit>("Edit1");
}

void TNewPassDlg::FormShow(TObject*)
{
    // Every showing starts in the first field, as the tab order says: a form keeps
    // its last focused control between showings, and an OK clicked with the mouse
    // would otherwise keep the focus, so that Enter sent two empty fields.
    FocusControl(Password);
}

void TNewPassDlg::FormActivate(TObject*)
{
    struct Texts {
        const char* caption;
        const char* label1;
        const char* label2;
    };
    static constexpr Texts danish{"Nyt Kodeord", "Indtast Ønsket Kodeord", "Bekræft Nyt Kodeord"};
    static constexpr Texts english{"New Password", "Enter New Password", "Confirm New Password"};
    static constexpr Texts german{"Neues PassWort", "Neues Passwort einfügen", "Neues Passwort bestätigen"};
    if (const auto t = ByInterfaceLanguage(danish, english, german)) {
        SetCaption(ansi(t->caption));
        Label1->SetCaption(ansi(t->label1));
        Label2->SetCaption(ansi(t->label2));
    }
}

void TNewPassDlg::OKBtnClick(TObject*)
{
    const AnsiString typed = Password->Text();
    const AnsiString confirmed = Edit1->Text();
    // Both fields are emptied however the handler ends, a failed write included.
    struct EmptyBoth {
        TNewPassDlg& d;
        ~EmptyBoth()
        {
            d.Password->SetText("");
            d.Edit1->SetText("");
        }
    } empty{*this};
    if (typed == confirmed) {
        // Only the stored form reaches the file; a write that fails leaves the old
        // file whole and shows "Unable to write to", and no success is announced.
        const AnsiString stored = MakeStoredPassword(typed);
        WritePasswordFile(stored);
        if (PasswordDlg) PasswordDlg->PasswordWritten(stored);
        ShowMessage(ansi(" Ny INI-fil skrevet og indlæst. Kontroller og evt. juster passwordet."));
        if (typed.empty())
            ShowMessage(" Du har INTET password lige nu. Begge dine Felter var tomme.  Brug RedigerKnap og "
                        "KodeordDialog for at oprette et KodeOrd. ");
        Close();
    } else {
        ShowMessage(" Make sure you type the exact same password twice. NB. CaseSensitive");
    }
}

void TNewPassDlg::CancelBtnClick(TObject*)
{
    Password->SetText("");
    Edit1->SetText("");
}
