#include "board/Pasklavr.h"

#include <chrono>
#include <future>

#include "board/Abouklav.h"
#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "board/Newpass.h"
#include "common/Passwords.h"
#include "platform/Host.h"
#include "platform/IniFiles.h"
#include "platform/Layout.h"
#include "platform/SysUtils.h"

TPasswordDlg* PasswordDlg = nullptr;

namespace {

constexpr TColor kOrange = 0x000080FF;   // RGB (255, 128, 0)
const TFont kBold11{.Name = "MS Sans Serif", .Height = 11, .Bold = true};

const TControlLayout kControls[] = {
    {.cls = "TLabel", .name = "Label1", .bounds = {8, 9, 149, 16},
     .font = TFont{.Name = "MS Sans Serif", .Height = 13, .Color = clWhite, .Bold = true},
     .caption = "Skriv Adgangskode", .look = {.Alignment = taCenter}},
    {.cls = "TEdit", .name = "Password", .bounds = {8, 27, 149, 20}, .color = clWindow,
     .tabOrder = 0, .passwordChar = '*'},
    {.cls = "TBitBtn", .name = "OKBtn", .bounds = {10, 51, 55, 27}, .caption = "OK",
     .modalResult = mrOk, .kind = "OK", .tabOrder = 1, .onClick = "OKBtnClick"},
    {.cls = "TBitBtn", .name = "CancelBtn", .bounds = {92, 51, 65, 27}, .caption = "Fortryd",
     .modalResult = mrCancel, .kind = "Cancel", .tabOrder = 2, .onClick = "CancelBtnClick"},
    {.cls = "TLMDLabel", .name = "SkiftLab", .bounds = {0, 93, 165, 25}, .color = clFuchsia,
     .font = TFont{.Name = "MS Sans Serif", .Height = 13, .Color = clBlack, .Bold = true},
     .caption = "Skift Kodeord",
     .look = {.BevelOuter = bvRaised, .Frame = bvLowered, .Alignment = taCenter, .BevelLight = clYellow,
              .BevelShadow = kOrange},
     .onClick = "SkiftLabClick"},
};

// Empties the password field when the handler ends, also when an error ends it:
// the typed text is never left behind.
class EmptyOnExit {
public:
    explicit EmptyOnExit(TEdit& edit) : edit_(edit) {}
    ~EmptyOnExit() { edit_.SetText(""); }
    EmptyOnExit(const EmptyOnExit&) = delete;
    EmptyOnExit& operator=(const EmptyOnExit&) = delete;

private:
    TEdit& edit_;
};

}   // namespace

const TFormLayout PasswordDlgLayout = {
    .name = "PasswordDlg",
    .caption = " KodeOrd",
    .clientWidth = 165,
    .clientHeight = 118,
    .position = poScreenCenter,
    .borderStyle = bsSingle,
    .minimizable = false,
    .color = clRed,
    .font = kBold11,
    .controls = kControls,
    .onCreate = "FormCreate",
    .onActivate = "FormActivate",
    .onShow = "FormShow",
};

fs::path PasswordFilePath()
{
    return ResolveFileName("TAV.TAV", ProgramDir());
}

AnsiString ReadPasswordFile()
{
    // A folder, a FIFO, a device or a file beyond the INI bound in TAV.TAV's place
    // raises the platform's open error: that is a failed read like any other.
    try {
        return TIniFile(PathToAnsi(PasswordFilePath())).ReadString("Kodeord", "Adgangskode", "ERROR");
    } catch (const Exception&) {
        return "ERROR";
    }
}

void WritePasswordFile(const AnsiString& storedValue)
{
    TIniFile(PathToAnsi(PasswordFilePath())).WriteString("Kodeord", "Adgangskode", storedValue);
}

bool UsablePasswordValue(const AnsiString& value)
{
    if (value == "ERROR") return false;
    // A value that claims the stored form but is not a whole one was damaged.
    if (value.starts_with("PBKDF2") && !IsStoredPassword(value)) return false;
    return true;
}

TPasswordDlg::TPasswordDlg(TComponent* owner) : TForm(owner)
{
    SetGlobal(PasswordDlg);
    Bind("FormCreate", [this](TObject* s) { FormCreate(s); });
    Bind("FormShow", [this](TObject* s) { FormShow(s); });
    Bind("FormActivate", [this](TObject* s) { FormActivate(s); });
    Bind("SkiftLabClick", [this](TObject* s) { SkiftLabClick(s); });
    Bind("OKBtnClick", [this](TObject* s) { OKBtnClick(s); });
    Bind("CancelBtnClick", [this](TObject* s) { CancelBtnClick(s); });
    ApplyLayout(PasswordDlgLayout);
    Label1 = Get<TLabel>("Label1");
    Password = Get<TEdit>("Password");
    OKBtn = Get<TButton>("OKBtn");
    CancelBtn = Get<TButton>("CancelBtn");
    SkiftLab = Get<TLabel>("SkiftLab");
    FocusControl(Password);
}

void TPasswordDlg::PasswordWritten(const AnsiString& storedValue)
{
    stored_ = storedValue;
    storedFrom_ = StoredFrom::Set;
}

void TPasswordDlg::ReadExpectedPassword(bool danishOnly)
{
    const AnsiString value = ReadPasswordFile();
    if (UsablePasswordValue(value)) {
        stored_ = value;
        storedFrom_ = StoredFrom::Read;
        ExpectedPassword = value;
        return;
    }
    // A failed read ("ERROR", whatever made it fail) or a damaged value opens nothing.
    // The password that held before in this run (if any) still holds, so nothing the
    // file lost is lost here; a code-word mode is over all the same.
    ExpectedPassword = storedFrom_ != StoredFrom::None ? stored_ : AnsiString("ERROR");
    struct Texts {
        const char* danish;
        const char* english;
        const char* german;
    };
    static constexpr Texts locked{
        " Kodeordsfilen TAV.TAV kan ikke læses. Ordlisterne forbliver låst, indtil filen er rettet.",
        " The password file TAV.TAV cannot be read. The word lists stay locked until the file is mended.",
        " Die Passwortdatei TAV.TAV kann nicht gelesen werden. Die Wortlisten bleiben gesperrt, bis die Datei "
        "repariert ist."};
    static constexpr Texts read{
        " Kodeordsfilen TAV.TAV kan ikke læses. Det kodeord, der blev læst før, gælder stadig.",
        " The password file TAV.TAV cannot be read. The password read before still holds.",
        " Die Passwortdatei TAV.TAV kann nicht gelesen werden. Das zuvor gelesene Passwort gilt weiter."};
    static constexpr Texts set{
        " Kodeordsfilen TAV.TAV kan ikke læses. Det kodeord, der blev valgt før, gælder stadig.",
        " The password file TAV.TAV cannot be read. The password chosen before still holds.",
        " Die Passwortdatei TAV.TAV kann nicht gelesen werden. Das zuvor gewählte Passwort gilt weiter."};
    static constexpr Texts byDefault{
        " Kodeordsfilen TAV.TAV kan ikke læses. Den kunne heller ikke skrives ved starten, så "
        "standardkodeordet gælder, indtil filen er rettet.",
        " The password file TAV.TAV cannot be read. It could not be written at the start either, so the "
        "default password holds until the file is mended.",
        " Die Passwortdatei TAV.TAV kann nicht gelesen werden. Sie konnte auch beim Start nicht geschrieben "
        "werden, darum gilt das Standardpasswort, bis die Datei repariert ist."};
    const Texts* t = &locked;
    switch (storedFrom_) {
    case StoredFrom::None: break;
    case StoredFrom::Read: t = &read; break;
    case StoredFrom::Set: t = &set; break;
    case StoredFrom::Default: t = &byDefault; break;
    }
    if (danishOnly) ShowMessage(ansi(t->danish));
    else SayByLanguage(t->danish, t->english, t->german);
}

void TPasswordDlg::FormCreate(TObject*)
{
    std::error_code ec;
    if (fs::exists(PasswordFilePath(), ec)) {
        ReadExpectedPassword(true);
        return;
    }
    // The interface language is not known yet: these messages are Danish.
    ShowMessage(" INI-Filen IKKE Fundet. Skriver NY INI-fil. ");
    // Should the file not be writable, the lock still takes the default password
    // for this run; the platform's "Unable to write to" tells the player.
    stored_ = DefaultPassword();
    storedFrom_ = StoredFrom::Default;
    ExpectedPassword = stored_;
    WritePasswordFile(DefaultPassword());
    ShowMessage(ansi(" Ny INI-fil skrevet og indlæst. Kontroller og evt. juster passwordet."));
    ReadExpectedPassword(true);
}

void TPasswordDlg::FormShow(TObject*)
{
    Password->SetFocus();
}

void TPasswordDlg::FormActivate(TObject*)
{
    struct Texts {
        const char* label1;
        const char* skiftLab;
        const char* caption;
    };
    static constexpr Texts danish{" Skriv AdgangsKode", " Skift Kodeord ", "KodeOrd"};
    static constexpr Texts english{" Enter Passworde", " Change Password ", "PassWord"};
    static constexpr Texts german{" Schreib Passwort", " Passwort ändern", "PassWort"};
    if (const auto t = ByInterfaceLanguage(danish, english, german)) {
        Label1->SetCaption(ansi(t->label1));
        SkiftLab->SetCaption(ansi(t->skiftLab));
        SetCaption(ansi(t->caption));
    }
    // Back to password mode, whatever SkiftLab did before.
    ReadExpectedPassword(false);
    if (ExpectedPassword.empty()) {
        SayByLanguage(" Du har INTET password lige nu. Brug RedigerKnap og KodeordDialog for at oprette et KodeOrd.",
                      " You have NO Password at this time. Use the EditButton and CodewordDialog to establish a new Password.",
                      " Du hast KEIN Passwort gerade jetzt. Verwende RedigierKnopf og PassWordDialog um ein PassWort zu machen.");
    }
    Password->SetFocus();
}

void TPasswordDlg::SkiftLabClick(TObject*)
{
    // Nothing on the screen shows the change of mode.
    ExpectedPassword = ChangePasswordCodeWord();
    Password->SetFocus();
}

TPasswordDlg::TypedMatch TPasswordDlg::MatchTyped(const AnsiString& typed) const
{
    // Each match is a slow digest on purpose. Both run at once, each on a thread of
    // its own, so a right password costs the time of one; the window stays painted.
    std::future<bool> expected = PasswordMatchesAsync(typed, ExpectedPassword);
    std::future<bool> codeWord = PasswordMatchesAsync(typed, ChangePasswordCodeWord());
    Host().WaitKeepingPainted([&](std::chrono::milliseconds budget) {
        // A match that got no thread of its own runs in get() below.
        return expected.wait_for(budget) != std::future_status::timeout &&
               codeWord.wait_for(budget) != std::future_status::timeout;
    });
    TypedMatch m;
    m.expected = expected.get();
    m.codeWord = codeWord.get();
    return m;
}

void TPasswordDlg::OKBtnClick(TObject*)
{
    const AnsiString typed = Password->Text();
    const TypedMatch match = MatchTyped(typed);
    if (!match.expected) {
        SayByLanguage("Forkert KodeOrd", "Wrong Password", "Falsches Passwort");
        Password->SetText("");
        Close();
        return;
    }
    EmptyOnExit empty(*Password);
    if (match.codeWord) {
        NewPassDlg->ShowModal();
        Password->SetText("");
        Close();
        return;
    }
    // Closing only sets the result: this dialog stays behind the editor until
    // the handler has ended.
    Close();
    TForm2::ShowPleaseWait();
    Form2->ShowModal();
    Password->SetText("");
}

void TPasswordDlg::CancelBtnClick(TObject*)
{
    Password->SetText("");
    Close();
    AboutBox->ShowModal();
}
