// The password lock in front of the word-list editor: TAV.TAV, the password
// dialog's two modes, and the new-password dialog.

#include <sys/stat.h>

#include "platform/IniFiles.h"
#include "platform/SysUtils.h"

#include "tests/board/BoardFixture.h"

namespace {

// Drives one started program through several showings of the lock. OpenLock empties the records
// before it clicks, so what Modals() and BoxTexts() give afterwards belongs to the latest showing
// alone.
class PasswordLock : public BoardGame {
protected:
    PasswordLock()
    {
        // Start() comes before the scripts, so a test can rely on f1 and the dialogs being there
        // in its first line.
        Start();
        // Each showing of the editor or the new-password dialog is recorded and closed.
        h.host.modalScripts["Form2"] = [](TForm& f) { f.SetModalResult(mrCancel); };
        // Tests that work inside this dialog overwrite the entry with their own script; the others
        // only need its name in the record.
        h.host.modalScripts["NewPassDlg"] = [](TForm& f) { f.SetModalResult(mrCancel); };
    }

    // Clicks "Se på Listerne"; while the password dialog is up, `act` runs on it.
    void OpenLock(const std::function<void(TPasswordDlg&)>& act)
    {
        // `act` is captured by copy because the script stays in the map after OpenLock returns.
        // Whatever `act` itself holds by reference must live as long as the script can still run.
        h.host.modalScripts["PasswordDlg"] = [act](TForm& f) { act(static_cast<TPasswordDlg&>(f)); };
        h.host.modals.clear();
        h.host.boxes.clear();
        // The whole showing runs inside this call, so the modals and boxes are complete when it
        // returns and can be checked at once.
        h.app->Dispatch([&] { f1->Get<TButton>("ListeKnap")->Click(); });
    }

    // Types a text and presses OK, through the message loop.
    static void TypeAndOk(TPasswordDlg& d, std::string_view text)
    {
        d.Password->SetText(text);
        // This is a dispatch inside the one OpenLock is already running, as a click in an open
        // modal dialog would be.
        Application->Dispatch([&] { d.OKBtn->Click(); });
    }

    // The names come in the order of showing, which lets a test tell the lock alone from the lock
    // followed by another form.
    std::vector<std::string> Modals() const
    {
        std::vector<std::string> names;
        for (TForm* f : h.host.modals) names.push_back(f->Name());
        return names;
    }

    // The default "ERROR" keeps a missing entry apart from an empty one: a stored empty password
    // gives "", a lost key gives "ERROR".
    AnsiString FileValue() const
    {
        return TIniFile(PathToAnsi(dir / "TAV.TAV")).ReadString("Kodeord", "Adgangskode", "ERROR");
    }
};

// A program started in a fresh folder, with no password file unless the test writes one.
class FreshStart : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so `dir` exists before cwd_ takes its
    // path, and programDir_ keeps the old directory before the body sets the new one.
    FreshStart() : cwd_(dir.path()), programDir_(ProgramDir())
    {
        SetProgramDir(dir.path());
        WriteEnglishLists(dir);
        dir.write("vomklavr.ini", SettingsFile("English", "English"));
    }
    // The program directory is global state; putting it back here keeps later tests away from a
    // folder that goes with `dir`.
    ~FreshStart() override { SetProgramDir(programDir_); }

    TempDir dir;
    HeadlessApp h;

private:
    CurrentDirScope cwd_;
    std::filesystem::path programDir_;
};

// One row of the table: a file value, what the user does, and what must be shown. The value is
// wrapped by PasswordFileText, so an empty fileValue is an entry with no password, not a missing
// file.
struct LockCase {
    const char* what;
    std::string fileValue;   // written into TAV.TAV before the dialog opens
    bool skift;              // SkiftLab clicked before typing
    const char* typed;
    std::vector<std::string> modals;   // the forms shown modally, in order
    std::vector<std::string> boxes;    // the messages, in order
};

// Something in TAV.TAV's place that cannot be read at all.
enum class Unreadable { Folder, Fifo, Oversize, Device };

// The tests loop over this array, not over the enum. A new kind must be added here, in Name and in
// PutInPlace, or it goes untested.
const Unreadable kUnreadable[] = {Unreadable::Folder, Unreadable::Fifo, Unreadable::Oversize,
                                  Unreadable::Device};

const char* Name(Unreadable kind)
{
    switch (kind) {
    case Unreadable::Folder: return "a folder";
    case Unreadable::Fifo: return "a FIFO";
    case Unreadable::Oversize: return "a file beyond the INI bound";
    case Unreadable::Device: return "a link to /dev/zero";
    }
    // Reached only for a value outside the enumerators; it gives the function a result on every
    // path.
    return "?";
}

// Returns void because the ASSERT macros leave by a plain return. A failed one ends this helper
// only, and the calling test carries on.
void PutInPlace(const std::filesystem::path& p, Unreadable kind)
{
    // mkfifo and create_symlink both fail when the name is taken. remove_all also clears a folder,
    // and for a link it removes the link and not its target.
    std::filesystem::remove_all(p);
    switch (kind) {
    case Unreadable::Folder: std::filesystem::create_directory(p); break;
    // Opening a FIFO for reading normally blocks until a writer comes, so a program that simply
    // opened the file would hang here.
    case Unreadable::Fifo: ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); break;
    case Unreadable::Oversize: {
        // A readable password entry first, then more than the bound.
        std::string text = PasswordFileText("");
        // The file ends up longer than MaxIniFileBytes by the length of the entry. A reader that
        // cut it at the bound would still find the empty password at the front and open to an
        // empty text, which is why the tests also type "".
        text += std::string(MaxIniFileBytes, ';');
        std::FILE* f = std::fopen(p.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        break;
    }
    // Reading /dev/zero has no end, so a reader that waits for the end of the file would not come
    // back.
    case Unreadable::Device: std::filesystem::create_symlink("/dev/zero", p); break;
    }
}

}   // namespace

TEST_F(PasswordLock, WhatTheTypedTextOpens)
{
    const std::string stored = MakeStoredPassword("bolgu", 1000);
    // A stored form of the code word itself, for the case where the user has chosen the code word
    // as password.
    const std::string storedCodeWord = MakeStoredPassword("tuskad", 1000);
    const std::vector<std::string> editor = {"PasswordDlg", "Form2"};
    const std::vector<std::string> newPass = {"PasswordDlg", "NewPassDlg"};
    const std::vector<std::string> none = {"PasswordDlg"};
    const std::string wait = " Please wait while we fetch the lists.";
    const std::string wrong = "Wrong Password";
    const std::string noPassword =
        " You have NO Password at this time. Use the EditButton and CodewordDialog to establish a new Password.";
    const std::string unreadable =
        " The password file TAV.TAV cannot be read. The password read before still holds.";
    // Read the last row as an example: the first showing reads the good password, the damaged
    // value then fails to read, so the box says the earlier password holds. The text typed matches
    // that one, and the editor follows with its waiting message. The unreadable message stands
    // first because it comes before OK is pressed.
    const std::vector<LockCase> cases = {
        {"the password opens the editor", stored, false, "bolgu", editor, {wait}},
        {"letter case matters", stored, false, "Bolgu", none, {wrong}},
        {"the code word alone opens nothing", stored, false, "tuskad", none, {wrong}},
        {"after SkiftLab the password is refused", stored, true, "bolgu", none, {wrong}},
        {"after SkiftLab the code word opens the new-password dialog", stored, true, "tuskad", newPass, {}},
        {"a password equal to the code word never opens the editor", storedCodeWord, false, "tuskad", newPass, {}},
        {"no password: the empty text opens", "", false, "", editor, {noPassword, wait}},
        {"no password: any other text is wrong", "", false, "x", none, {noPassword, wrong}},
        {"a plain-text file opens with its text", "hemmelig", false, "hemmelig", editor, {wait}},
        {"a plain-text file keeps letter case", "hemmelig", false, "HEMMELIG", none, {wrong}},
        {"a value ERROR is a failed read: ERROR typed opens nothing", "ERROR", false, "ERROR", none,
         {unreadable, wrong}},
        {"a damaged stored form opens nothing with ERROR", "PBKDF2-SHA256$0$00$00", false, "ERROR", none,
         {unreadable, wrong}},
        {"a damaged stored form keeps the password read before", "PBKDF2-SHA256$0$00$00", false, "bolgu",
         editor, {unreadable, wait}},
    };
    for (const LockCase& c : cases) {
        // The file as it was at start-up (the test password), then the case's value.
        dir.write("TAV.TAV", PasswordFileText(stored));
        // This showing is cancelled at once and serves only to make the dialog read the good
        // password. Without it a failed read would fall back on whatever the preceding row left,
        // such as the plain-text password before the ERROR row.
        OpenLock([](TPasswordDlg& d) { d.SetModalResult(mrCancel); });
        dir.write("TAV.TAV", PasswordFileText(c.fileValue));
        OpenLock([&](TPasswordDlg& d) {
            // The click changes what the typed text is held against, from the password to the code
            // word, so it has to come before OK.
            if (c.skift) d.SkiftLab->Click();
            TypeAndOk(d, c.typed);
        });
        EXPECT_EQ(Modals(), c.modals) << c.what;
        EXPECT_EQ(h.host.BoxTexts(), c.boxes) << c.what;
        // The field is emptied after a right text as well as a wrong one, so nothing typed waits
        // for the next user.
        EXPECT_EQ(PasswordDlg->Password->Text(), "") << c.what;
        // No message may repeat the typed text. Searching for an empty string always succeeds at
        // position 0, so an empty text is replaced by the character 1, which no message contains.
        for (const auto& b : h.host.boxes) EXPECT_EQ(b.text.find(c.typed[0] ? c.typed : "\x01"), std::string::npos);
    }
}

// Differs from the damaged-file rows above in that no password has been read earlier in the run,
// so there is nothing to fall back on.
TEST_F(FreshStart, AFailedReadNeverOpensWhateverIsTyped)
{
    // The key missing: nothing was ever read, so the lock stays shut whatever is typed.
    dir.write("TAV.TAV", "[Kodeord]\r\n");
    TForm1* f = CreateBoardForms(*h.app);
    // The count is asserted first because the next line indexes the vector.
    ASSERT_EQ(h.host.BoxTexts().size(), 1u);
    EXPECT_EQ(h.host.BoxTexts()[0],
              " Kodeordsfilen TAV.TAV kan ikke læses. Ordlisterne forbliver låst, indtil filen er rettet.");
    // Registered before Show, so that an about box coming up from then on is answered and cannot
    // hold the test.
    h.host.modalScripts["AboutBox"] = [](TForm& a) { a.SetModalResult(mrOk); };
    f->Show();
    // "ERROR" and the empty text are the ones a careless read would let in: the first if a failure
    // marker were taken for the password, the second if a missing key were taken for no password.
    for (const char* typed : {"ERROR", "", "bolgu", "error"}) {
        h.host.boxes.clear();
        h.host.modals.clear();
        h.host.modalScripts["PasswordDlg"] = [typed](TForm& d) {
            static_cast<TPasswordDlg&>(d).Password->SetText(typed);
            Application->Dispatch([&] { static_cast<TPasswordDlg&>(d).OKBtn->Click(); });
        };
        h.app->Dispatch([&] { f->Get<TButton>("ListeKnap")->Click(); });
        ASSERT_EQ(h.host.modals.size(), 1u) << typed;   // the dialog alone, never the editor
        // Both messages return in every round, which shows that each showing tries the file again.
        EXPECT_EQ(h.host.BoxTexts(),
                  (std::vector<std::string>{" The password file TAV.TAV cannot be read. The word lists stay "
                                            "locked until the file is mended.",
                                            "Wrong Password"}))
            << typed;
    }
}

// The fixture's start has already read the file, so there is a password to keep although no
// showing came before the removal.
TEST_F(PasswordLock, AFileRemovedWhileRunningKeepsThePasswordReadBefore)
{
    std::filesystem::remove(dir / "TAV.TAV");
    OpenLock([](TPasswordDlg& d) { TypeAndOk(d, "ERROR"); });
    EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg"}));
    // This second showing also meets the missing file. It proves that the failed read and the
    // wrong text just before did not replace the password held.
    OpenLock([](TPasswordDlg& d) { TypeAndOk(d, "bolgu"); });
    EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg", "Form2"}));
}

TEST_F(FreshStart, FirstStartCreatesThePasswordFileWithTheDefaultPasswordInStoredForm)
{
    CreateBoardForms(*h.app);
    // The two Danish messages come while the forms are created.
    EXPECT_EQ(h.host.BoxTexts(),
              (std::vector<std::string>{" INI-Filen IKKE Fundet. Skriver NY INI-fil. ",
                                        " Ny INI-fil skrevet og indlæst. Kontroller og evt. juster passwordet."}));
    const auto text = dir.read("TAV.TAV");
    ASSERT_TRUE(text.has_value());
    // The default password must not stand in clear anywhere in the file, not only outside its own
    // entry.
    EXPECT_EQ(text->find("bolgu"), std::string::npos);
    // The fallback here is empty, and an empty value would fail the IsStoredPassword check, so a
    // missing entry cannot pass.
    const AnsiString value = TIniFile(PathToAnsi(dir / "TAV.TAV")).ReadString("Kodeord", "Adgangskode", "");
    EXPECT_TRUE(IsStoredPassword(value));
    EXPECT_TRUE(PasswordMatches("bolgu", value));
    // The dialog holds the very string that the file holds, so the clear text is not kept as the
    // expected value either.
    EXPECT_EQ(PasswordDlg->ExpectedPassword, value);
}

TEST_F(FreshStart, AProgramDirectoryThatCannotBeWrittenIsReportedAndTheDefaultHolds)
{
    // A program directory that does not exist: nothing can be created in it.
    SetProgramDir(dir / "gone");
    // The new program directory must be set before this call, since the password file is looked
    // for while the forms are created.
    CreateBoardForms(*h.app);
    const auto texts = h.host.BoxTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], " INI-Filen IKKE Fundet. Skriver NY INI-fil. ");
    EXPECT_EQ(texts[1], "Unable to write to " + (dir / "gone" / "TAV.TAV").string());   // no success claimed
    // Although nothing reached the disk, the default must be in force, or the user would be locked
    // out from the first start.
    EXPECT_TRUE(PasswordMatches("bolgu", PasswordDlg->ExpectedPassword));
}

// The default password that a first start could not write holds for the whole run:
// every showing of the lock, not only the one after the creation.
TEST_F(FreshStart, ADefaultPasswordThatCouldNotBeWrittenHoldsForTheWholeRun)
{
    SetProgramDir(dir / "gone");
    CreateBoardForms(*h.app);
    h.host.modalScripts["Form2"] = [](TForm& f) { f.SetModalResult(mrCancel); };
    // The right text twice in a row shows that opening does not use the password up; the right
    // text after "ERROR" shows that a refusal does not disturb it.
    for (const char* typed : {"bolgu", "bolgu", "ERROR", "bolgu"}) {
        h.host.modals.clear();
        h.host.modalScripts["PasswordDlg"] = [typed](TForm& f) {
            auto& d = static_cast<TPasswordDlg&>(f);
            d.Password->SetText(typed);
            Application->Dispatch([&] { d.OKBtn->Click(); });
        };
        // The dialog is shown directly instead of through the main form's button, so the main form
        // need not be visible.
        h.app->Dispatch([] { PasswordDlg->ShowModal(); });
        std::vector<std::string> shown;
        for (TForm* f : h.host.modals) shown.push_back(f->Name());
        // `typed` is turned into a std::string because == on two char pointers would compare
        // addresses, not texts.
        const std::vector<std::string> expected =
            std::string(typed) == "bolgu" ? std::vector<std::string>{"PasswordDlg", "Form2"}
                                          : std::vector<std::string>{"PasswordDlg"};
        EXPECT_EQ(shown, expected) << typed;
    }
    // None of the four showings may have created the folder or the file on the way.
    EXPECT_FALSE(std::filesystem::exists(dir / "gone" / "TAV.TAV"));
}

TEST_F(PasswordLock, ModesTextsCancelAndTheSystemMenu)
{
    // German texts; SkiftLab's mode ends with the next showing.
    f1->LangEd->SetText("German");
    // This showing is left with SkiftLab's mode on. The next one opens with the ordinary password,
    // which it could not do if the mode had lasted.
    OpenLock([](TPasswordDlg& d) {
        EXPECT_EQ(d.Caption(), "PassWort");
        EXPECT_EQ(d.Label1->Caption(), " Schreib Passwort");
        // The letter ä is why this text goes through ansi(), while the plain ones above are
        // compared as they stand.
        EXPECT_EQ(d.SkiftLab->Caption(), ansi(" Passwort ändern"));
        EXPECT_EQ(d.Password->PasswordChar(), '*');
        EXPECT_EQ(d.ActiveControl(), d.Password);
        d.SkiftLab->Click();
        d.SetModalResult(mrCancel);
    });
    OpenLock([](TPasswordDlg& d) { TypeAndOk(d, "bolgu"); });
    EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg", "Form2"}));
    // The waiting message follows the chosen language as well, not only the captions.
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{" Bitte warten während die Listen geholt werden."}));

    // Cancel empties the field and shows the about box; the system menu does neither.
    h.host.modalScripts["AboutBox"] = [](TForm& f) { f.SetModalResult(mrOk); };
    OpenLock([](TPasswordDlg& d) {
        d.Password->SetText("bol");
        Application->Dispatch([&] { d.CancelBtn->Click(); });
    });
    EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg", "AboutBox"}));
    EXPECT_EQ(PasswordDlg->Password->Text(), "");
    // Close() stands for the system menu. The half-typed text is still in the field afterwards and
    // no about box follows, the opposite of the Cancel button on both counts.
    OpenLock([](TPasswordDlg& d) {
        d.Password->SetText("bol");
        d.Close();
    });
    EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg"}));
    EXPECT_EQ(PasswordDlg->Password->Text(), "bol");
}

TEST_F(PasswordLock, ANewPasswordIsStoredAndTakesEffectAtTheNextShowing)
{
    // `changed` decides which half of the checks applies: the old value still in the file, or the
    // new one in force.
    struct NewCase {
        const char* what;
        const char* first;
        const char* second;
        std::vector<std::string> boxes;
        bool changed;
    };
    const std::string written = ansi(" Ny INI-fil skrevet og indlæst. Kontroller og evt. juster passwordet.");
    // Two empty fields count as a match and remove the password, so that row expects the success
    // message and then a warning. Texts differing only in the first letter's case count as
    // different.
    const std::vector<NewCase> cases = {
        {"two different texts", "pindsvin", "Pindsvin",
         {" Make sure you type the exact same password twice. NB. CaseSensitive"}, false},
        {"the same text twice", "pindsvin", "pindsvin", {utf8(written)}, true},
        {"both empty", "", "",
         {utf8(written), " Du har INTET password lige nu. Begge dine Felter var tomme.  Brug RedigerKnap og "
                         "KodeordDialog for at oprette et KodeOrd. "},
         true},
    };
    for (const NewCase& c : cases) {
        const AnsiString stored = MakeStoredPassword(kTestPassword, 1000);
        // The preceding row may have left another password in the file, so each row starts again
        // from the test password.
        dir.write("TAV.TAV", PasswordFileText(stored));
        h.host.modalScripts["NewPassDlg"] = [&](TForm& f) {
            auto& d = static_cast<TNewPassDlg&>(f);
            EXPECT_EQ(d.ActiveControl(), d.Password);
            EXPECT_EQ(d.Edit1->PasswordChar(), '*');
            d.Password->SetText(c.first);
            d.Edit1->SetText(c.second);
            // Cleared just before the click, so that only what OK itself reports is compared.
            h.host.boxes.clear();
            Application->Dispatch([&] { d.Get<TButton>("OKBtn")->Click(); });
            EXPECT_EQ(h.host.BoxTexts(), c.boxes) << c.what;
            // Both fields are emptied after a mismatch too, so the user starts again from nothing.
            EXPECT_EQ(d.Password->Text(), "");
            EXPECT_EQ(d.Edit1->Text(), "");
        };
        OpenLock([](TPasswordDlg& d) {
            d.SkiftLab->Click();
            TypeAndOk(d, "tuskad");
        });
        // The code word typed after SkiftLab is the way to this dialog; if it failed, the checks
        // inside the script would not have run at all.
        EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg", "NewPassDlg"})) << c.what;
        const AnsiString value = FileValue();
        if (!c.changed) {
            // The value must be the same string as before, since a new stored form of the same
            // password would also mean that the file was written.
            EXPECT_EQ(value, stored) << c.what;
            continue;
        }
        const auto text = dir.read("TAV.TAV");
        // An empty password has no stored form: the entry is simply empty. The search for clear
        // text is also kept to this branch, because an empty string would be found in any text.
        if (*c.first) {
            EXPECT_TRUE(IsStoredPassword(value)) << c.what;
            EXPECT_EQ(text->find(c.first), std::string::npos) << "no password in clear";
        } else {
            EXPECT_EQ(value, "");
        }
        // The next showing reads the file: the new password opens, the old one does not.
        OpenLock([](TPasswordDlg& d) { TypeAndOk(d, "bolgu"); });
        EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg"})) << c.what;
        // For the row with empty fields this types nothing, and the editor must still open.
        OpenLock([&](TPasswordDlg& d) { TypeAndOk(d, c.first); });
        EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg", "Form2"})) << c.what;
    }
}

// Each showing of the new-password dialog starts in its first field, wherever the
// focus was left; Cancel empties both fields.
TEST_F(PasswordLock, TheNewPasswordDialogStartsInItsFirstFieldAndCancelEmptiesBoth)
{
    // Counted inside the script, so that the test can tell at its end whether the checks in there
    // ran.
    int showings = 0;
    h.host.modalScripts["NewPassDlg"] = [&](TForm& f) {
        auto& d = static_cast<TNewPassDlg&>(f);
        ++showings;
        EXPECT_EQ(d.ActiveControl(), d.Password) << "showing " << showings;
        d.Password->SetText("pindsvin");
        // One letter short of the first field, so OK finds a mismatch and the password file stays
        // as it was for the next round.
        d.Edit1->SetText("pindsvi");
        // The first showing leaves the focus in Edit1, the later ones on OK. The check at the top
        // of showing 2 therefore follows the one case, and that of showing 3 the other.
        if (showings == 1) {
            d.FocusControl(d.Edit1);   // the player tabbed on, then cancelled
            Application->Dispatch([&] { d.Get<TButton>("CancelBtn")->Click(); });
            EXPECT_EQ(d.Password->Text(), "");
            EXPECT_EQ(d.Edit1->Text(), "");
        } else {
            // OK clicked with the mouse takes the focus.
            d.FocusControl(d.Get<TButton>("OKBtn"));
            h.host.boxes.clear();
            Application->Dispatch([&] { d.Get<TButton>("OKBtn")->Click(); });
        }
        // A button that left the dialog without a result would keep the modal showing open, so it
        // is cancelled here.
        if (d.ModalResult() == mrNone) d.SetModalResult(mrCancel);
    };
    for (int i = 0; i < 3; ++i)
        OpenLock([](TPasswordDlg& d) {
            d.SkiftLab->Click();
            TypeAndOk(d, "tuskad");
        });
    EXPECT_EQ(showings, 3);
    EXPECT_EQ(NewPassDlg->Edit1->Text(), "");
}

TEST_F(PasswordLock, ANewPasswordThatCannotBeWrittenKeepsTheOldFileWhole)
{
    // The whole text is kept, not just the entry, so that a file cut short or partly overwritten
    // would show.
    const auto before = dir.read("TAV.TAV");
    h.host.modalScripts["NewPassDlg"] = [&](TForm& f) {
        auto& d = static_cast<TNewPassDlg&>(f);
        d.Password->SetText("pindsvin");
        d.Edit1->SetText("pindsvin");
        // The limit is a local of the script, so it covers the write made by OK and is meant to be
        // gone when the old password is tried afterwards.
        FileSizeLimit full(16);   // the disk is full
        h.host.boxes.clear();
        Application->Dispatch([&] { d.Get<TButton>("OKBtn")->Click(); });
        // Exactly one box: the failure must not be followed by the message that a new file was
        // written.
        ASSERT_EQ(h.host.boxes.size(), 1u);
        EXPECT_EQ(h.host.boxes[0].text, "Unable to write to " + PathToAnsi(dir / "TAV.TAV"));
        EXPECT_EQ(d.Password->Text(), "");   // the typed text is not left behind
        EXPECT_EQ(d.Edit1->Text(), "");
    };
    OpenLock([](TPasswordDlg& d) {
        d.SkiftLab->Click();
        TypeAndOk(d, "tuskad");
    });
    EXPECT_EQ(dir.read("TAV.TAV"), before);
    // The failed change must leave the old password in force in the dialog as well as in the file.
    OpenLock([](TPasswordDlg& d) { TypeAndOk(d, "bolgu"); });
    EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg", "Form2"}));
}

// The password that holds after a lost file is the latest one known, whether it was read or
// chosen. Here the old one was both read and used, which makes it the likeliest to return by
// mistake.
TEST_F(PasswordLock, APasswordReplacedInThisRunDoesNotComeBackWhenTheFileIsLost)
{
    // The lock is opened once with the old password, then the password is changed
    // (to none) and the file is lost: the password that holds is the new one.
    OpenLock([](TPasswordDlg& d) { TypeAndOk(d, "bolgu"); });
    ASSERT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg", "Form2"}));
    h.host.modalScripts["NewPassDlg"] = [](TForm& f) {
        auto& d = static_cast<TNewPassDlg&>(f);
        d.Password->SetText("");
        d.Edit1->SetText("");
        Application->Dispatch([&] { d.Get<TButton>("OKBtn")->Click(); });
    };
    OpenLock([](TPasswordDlg& d) {
        d.SkiftLab->Click();
        TypeAndOk(d, "tuskad");
    });
    // Proves that the empty password reached the file before the file is removed; otherwise the
    // rest would test a change that did not happen.
    ASSERT_EQ(FileValue(), "");
    std::filesystem::remove(dir / "TAV.TAV");

    OpenLock([](TPasswordDlg& d) { TypeAndOk(d, "bolgu"); });
    EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg"})) << "the replaced password opened the lock";
    // The wording is "chosen before", not "read before", since this password came from the
    // new-password dialog. The second message follows because the one that holds is empty.
    EXPECT_EQ(h.host.BoxTexts(),
              (std::vector<std::string>{" The password file TAV.TAV cannot be read. The password chosen before still "
                                        "holds.",
                                        " You have NO Password at this time. Use the EditButton and CodewordDialog "
                                        "to establish a new Password.",
                                        "Wrong Password"}));
    // The other half of the proof: the empty password is really in force, and the lock has not
    // merely closed for everything.
    OpenLock([](TPasswordDlg& d) { TypeAndOk(d, ""); });
    EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg", "Form2"}));
}

TEST_F(FreshStart, APasswordFileThatCannotBeReadAtAllKeepsTheLockShut)
{
    for (Unreadable kind : kUnreadable) {
        // The object must be in place before the forms are created, so that this program has no
        // successful read behind it.
        PutInPlace(dir / "TAV.TAV", kind);
        // Each kind gets a program of its own, so nothing held in the preceding round can decide
        // the outcome.
        HeadlessApp app;
        TForm1* f = CreateBoardForms(*app.app);
        EXPECT_EQ(app.host.BoxTexts(),
                  (std::vector<std::string>{
                      " Kodeordsfilen TAV.TAV kan ikke læses. Ordlisterne forbliver låst, indtil filen er rettet."}))
            << Name(kind);
        // An empty expected value would match an empty text and open the lock, so a failed read
        // must leave something else there.
        EXPECT_NE(PasswordDlg->ExpectedPassword, "") << Name(kind);
        // The start-up message has already come in Danish; the language is set now for the
        // messages compared in the loop.
        f->LangEd->SetText("English");
        app.host.modalScripts["Form2"] = [](TForm& e) { e.SetModalResult(mrCancel); };
        for (const char* typed : {"", "ERROR", "bolgu"}) {
            app.host.boxes.clear();
            app.host.modals.clear();
            app.host.modalScripts["PasswordDlg"] = [typed](TForm& d) {
                static_cast<TPasswordDlg&>(d).Password->SetText(typed);
                Application->Dispatch([&] { static_cast<TPasswordDlg&>(d).OKBtn->Click(); });
            };
            app.app->Dispatch([&] { f->Get<TButton>("ListeKnap")->Click(); });
            ASSERT_EQ(app.host.modals.size(), 1u) << Name(kind) << ", typed \"" << typed << "\"";
            EXPECT_EQ(app.host.BoxTexts(),
                      (std::vector<std::string>{" The password file TAV.TAV cannot be read. The word lists stay "
                                                "locked until the file is mended.",
                                                "Wrong Password"}))
                << Name(kind) << ", typed \"" << typed << "\"";
        }
    }
    // The last kind leaves a link to a device in the folder; it is taken away before the folder
    // itself is cleared.
    std::filesystem::remove_all(dir / "TAV.TAV");
}

TEST_F(PasswordLock, APasswordFileThatBecomesUnreadableKeepsThePasswordReadBeforeAndEndsTheCodeWordMode)
{
    const std::string kept = " The password file TAV.TAV cannot be read. The password read before still holds.";
    for (Unreadable kind : kUnreadable) {
        // What the last round left must go first: writing to that name could block on the FIFO,
        // follow the link or fail on the folder.
        std::filesystem::remove_all(dir / "TAV.TAV");
        dir.write("TAV.TAV", PasswordFileText(MakeStoredPassword(kTestPassword, 1000)));
        // Read once, then SkiftLab clicked and the dialog left in code-word mode.
        OpenLock([](TPasswordDlg& d) {
            d.SkiftLab->Click();
            d.SetModalResult(mrCancel);
        });
        // Put in place after the good read and the cancelled code-word showing, so the next
        // showing meets the failure with both a kept password and a mode to end.
        PutInPlace(dir / "TAV.TAV", kind);
        struct Try {
            const char* typed;
            std::vector<std::string> modals;
            std::vector<std::string> boxes;
        };
        // The code word is the telling row. Were the old mode still on, it would bring up the
        // new-password dialog; here it must be just another wrong text. The kept password must
        // open the editor for the same reason.
        const std::vector<Try> tries = {
            {"", {"PasswordDlg"}, {kept, "Wrong Password"}},
            {"tuskad", {"PasswordDlg"}, {kept, "Wrong Password"}},
            {"bolgu", {"PasswordDlg", "Form2"}, {kept, " Please wait while we fetch the lists."}},
        };
        for (const Try& t : tries) {
            OpenLock([&](TPasswordDlg& d) { TypeAndOk(d, t.typed); });
            EXPECT_EQ(Modals(), t.modals) << Name(kind) << ", typed \"" << t.typed << "\"";
            EXPECT_EQ(h.host.BoxTexts(), t.boxes) << Name(kind) << ", typed \"" << t.typed << "\"";
            // The next showing starts in code-word mode again, should the read not end it.
            OpenLock([](TPasswordDlg& d) {
                // Each try ends the mode, so it is switched on again here; otherwise only the
                // first try would test that a failed read ends it.
                d.SkiftLab->Click();
                d.SetModalResult(mrCancel);
            });
        }
    }
    std::filesystem::remove_all(dir / "TAV.TAV");
}

// Here the password that holds was neither read nor chosen, so the message has to give a third
// reason for it.
TEST_F(FreshStart, AfterAFailedFirstWriteTheDefaultPasswordHoldsAndNothingClaimsItWasRead)
{
    // A program directory that does not exist: TAV.TAV can be neither written nor read.
    SetProgramDir(dir / "gone");
    TForm1* f = CreateBoardForms(*h.app);
    f->LangEd->SetText("English");
    h.host.modalScripts["Form2"] = [](TForm& e) { e.SetModalResult(mrCancel); };
    const std::string held =
        " The password file TAV.TAV cannot be read. It could not be written at the start either, so the "
        "default password holds until the file is mended.";
    struct Try {
        const char* typed;
        std::vector<std::string> boxes;
        // 1 means the lock alone, 2 means that the editor opened after it.
        std::size_t modals;
    };
    const std::vector<Try> tries = {
        {"", {held, "Wrong Password"}, 1},
        {"bolgu", {held, " Please wait while we fetch the lists."}, 2},
    };
    for (const Try& t : tries) {
        h.host.boxes.clear();
        h.host.modals.clear();
        h.host.modalScripts["PasswordDlg"] = [&](TForm& d) {
            static_cast<TPasswordDlg&>(d).Password->SetText(t.typed);
            Application->Dispatch([&] { static_cast<TPasswordDlg&>(d).OKBtn->Click(); });
        };
        h.app->Dispatch([&] { f->Get<TButton>("ListeKnap")->Click(); });
        EXPECT_EQ(h.host.modals.size(), t.modals) << t.typed;
        const auto texts = h.host.BoxTexts();
        // Guards the slice below: with fewer than two messages, begin() + 2 would lie beyond the
        // end of the vector.
        ASSERT_GE(texts.size(), 2u) << t.typed;
        // The editor's own opening may add its messages after these.
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 2), t.boxes) << t.typed;
    }
}

// OK matches the typed text against the expected value and against the code word
// at once, in one wait that keeps the window painted; what it finds is what the
// two matches one after the other find, in either mode of the dialog.
TEST_F(PasswordLock, OkMatchesBothAtOnceWithTheResultsOfTheMatchesInTurn)
{
    dir.write("TAV.TAV", PasswordFileText(MakeStoredPassword("bolgu", 1000)));
    for (bool skift : {false, true}) {
        // Five texts in two modes give ten showings: both right words, a change of letter case,
        // the empty text and the failure marker.
        for (const char* typed : {"bolgu", "tuskad", "Bolgu", "", "ERROR"}) {
            OpenLock([&](TPasswordDlg& d) {
                if (skift) d.SkiftLab->Click();
                // The count is taken as a difference, so waits from the opening of the dialog or
                // from earlier rounds do not matter.
                const int waitsBefore = h.host.paintedWaits;
                // Called directly instead of through OK, so the two results can be seen before the
                // dialog acts on them.
                const TPasswordDlg::TypedMatch m = d.MatchTyped(typed);
                EXPECT_EQ(h.host.paintedWaits, waitsBefore + 1) << typed;
                EXPECT_EQ(m.expected, PasswordMatches(typed, d.ExpectedPassword)) << skift << typed;
                EXPECT_EQ(m.codeWord, PasswordMatches(typed, ChangePasswordCodeWord())) << skift << typed;
                // Fixed answers besides the comparison, since both ways of matching could agree
                // and be wrong together. The code word gives expected = false and codeWord = true
                // in the ordinary mode, but true for both after SkiftLab.
                EXPECT_EQ(m.expected, std::string(typed) == (skift ? "tuskad" : "bolgu")) << skift << typed;
                EXPECT_EQ(m.codeWord, std::string(typed) == "tuskad") << skift << typed;
                d.SetModalResult(mrCancel);
            });
        }
    }
    // A press of OK waits once.
    h.host.paintedWaits = 0;
    OpenLock([](TPasswordDlg& d) { TypeAndOk(d, "bolgu"); });
    // One wait for the whole showing: OK must go through the joint match and not add a second
    // match of its own.
    EXPECT_EQ(h.host.paintedWaits, 1);
    EXPECT_EQ(Modals(), (std::vector<std::string>{"PasswordDlg", "Form2"}));
}
