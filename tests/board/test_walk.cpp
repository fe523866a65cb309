// A seeded random walk through the board game's lock, editor and about box: the
// password dialog answered right, wrong, with the code word and cancelled, the
// new-password dialog, the editor's edits, saves and language buttons, and the
// word-list, settings and password files changed, spoilt and removed between
// the steps. The rules are checked after every step. VOMBEL_WALK_STEPS and
// VOMBEL_WALK_SEED make a long soak of it (a step here costs some 40 ms: the
// default walk is short); VOMBEL_WALK_SLOW=1 lets it also set
// new non-empty passwords (each takes the full key stretching).

#include <cstdlib>
#include <map>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/IniFiles.h"
#include "tests/board/BoardFixture.h"
#include "tests/support/Walk.h"

namespace {

// The first character of each name is the word length. EditorScript relies on it to tell which
// memo a file belongs to, so a name added here must start with its digit. The saves are watched
// only for these eight files.
const char* const kListFiles[] = {"2letters.wdl", "3letters.wdl", "4letters.wdl", "5letters.wdl",
                                  "2bogstav.wdl", "3bogstav.wdl", "2buchst.wdl",  "5buchst.wdl"};

// Ten of the twelve draws give an awkward file; 10 and 11 fall to the default, a plain list in
// upper case with CR LF ends.
std::string OddContent(std::mt19937& rng)
{
    switch (rng() % 12) {
    case 0: return "";
    case 1: return "CAT";
    case 2: return "\r\n\r\nDOG\r\n\r\n";
    case 3: return "tent\r\ncats\r\n";
    case 4: return std::string(300, 'A') + "\r\nTENT\r\n";
    // The explicit length carries the text past its zero byte; 18 bytes end at the last CR,
    // without the LF. The literal is cut before the D because a hex escape would otherwise take D
    // as a further digit.
    case 5: return std::string("A\0B\r\nC\x1A" "D\r\n\xFF\xFF\r\nTEN\r\n", 18);
    case 6: return "\xC6\xD8\xC5\r\n\xC4\xD6\xDC\r\n\xDF\r\n\xE6\xF8\xE5\r\n";
    case 7: return "AN\nAT\rIT\r\nTO";
    case 8: {
        // Each line adds 7 bytes and the loop ends on the first size above the limit, so the text
        // is 1 to 7 bytes too long for a memo.
        std::string s;
        while (s.size() <= TMemo::MaxText) s += "TENTS\r\n";
        return s;
    }
    case 9: return "\r\n";
    default: return "CAT\r\nDOG\r\nTEN\r\nNET\r\n";
    }
}

// Only the start of the text is compared, since a file name may follow it. rfind with position 0
// can match nowhere but at the front.
bool KnownError(const std::string& text)
{
    for (const char* p : {"Cannot open file ", "Text greater than 32K", "Cannot create file ", "Unable to write to ",
                          "Unable to insert a line", "Cannot find the specified file.",
                          // the same message of the media system in Danish and German
                          "Den angivne fil blev ikke fundet.", "Die angegebene Datei wurde nicht gefunden."})
        if (text.rfind(p, 0) == 0) return true;
    return false;
}

// The walk keeps its own model of the lock, password_ and filePassword_, next to the real files.
// Step and NewPassScript update it whenever they change the password file, and PasswordScript
// derives from it what the lock must do. A new step that touches TAV.TAV must update the model as
// well.
class BoardWalk : public BoardGame {
protected:
    // The scripts are set once and answer the dialogs that a step opens, so a single click on the
    // lock can run through password, editor and saves before Step returns. The loop ends at the
    // first failure, because later steps would start from a state the model no longer describes.
    void Walk(unsigned seed, long steps)
    {
        rng_.seed(seed);
        slow_ = EnvNumber("VOMBEL_WALK_SLOW", 0) != 0;
        Start();
        // PasswordScript types this word literally. If it did not match the stored code word, its
        // expectations would mean nothing, so the walk returns here before taking a step.
        ASSERT_TRUE(PasswordMatches("tuskad", ChangePasswordCodeWord()));
        password_ = kTestPassword;
        h.host.modalScripts["PasswordDlg"] = [this](TForm& d) { PasswordScript(static_cast<TPasswordDlg&>(d)); };
        h.host.modalScripts["NewPassDlg"] = [this](TForm& d) { NewPassScript(static_cast<TNewPassDlg&>(d)); };
        h.host.modalScripts["Form2"] = [this](TForm& e) { EditorScript(static_cast<TForm2&>(e)); };
        h.host.modalScripts["AboutBox"] = [this](TForm& a) { AboutScript(a); };
        for (long i = 0; i < steps && !HasFailure(); ++i) {
            // Check and Opened must see only the boxes and dialogs of the step about to run.
            h.host.boxes.clear();
            h.host.modals.clear();
            // Step and seed go into the failure messages, so a failing walk can be repeated with
            // the same VOMBEL_WALK_SEED.
            where_ = "step " + std::to_string(i) + ", seed " + std::to_string(seed);
            std::string what = Step();
            Check(what);
        }
    }

    void Do(const std::function<void()>& action) { h.app->Dispatch(action); }

    bool Opened(const char* form) const
    {
        for (TForm* f : h.host.modals)
            if (f->Name() == form) return true;
        return false;
    }

    // One draw from 0 to 99 is cut into bands, tested in rising order: 45 in 100 go to the lock,
    // 10 to the about box, 8 to the language menus, 3 to a new game, 16 to a word list, 8 to the
    // password file, 5 to the texts and 5 to the settings. A draw of 70, for example, is not below
    // 66 but below 82, so it changes a word list. The returned name appears in the trace.
    std::string Step()
    {
        const unsigned r = rng_() % 100;
        if (r < 45) {
            Do([&] { f1->Get<TButton>("ListeKnap")->Click(); });
            return "lock";
        }
        if (r < 55) {
            Do([&] { f1->Get<TButton>("OmKnap")->Click(); });
            return "about";
        }
        if (r < 63) {
            static const char* const items[] = {"Dansk1", "Engelsk1", "Tysk1", "Dansk2", "Engelsk2", "Tysk2"};
            const char* item = items[rng_() % 6];
            Do([&] { f1->Get<TMenuItem>(item)->Click(); });
            return item;
        }
        if (r < 66) {
            Do([&] { f1->Get<TButton>("NytSpilKnap")->Click(); });
            return "new game";
        }
        if (r < 82) {
            const char* name = kListFiles[rng_() % std::size(kListFiles)];
            if (rng_() % 4 == 0) std::filesystem::remove(dir / name);
            else dir.write(name, OddContent(rng_));
            return std::string("file ") + name;
        }
        if (r < 90) {
            // The password file: removed, plain text, spoilt, or a stored form.
            switch (rng_() % 5) {
            // A missing or unreadable file opens nothing new: the password read
            // before still holds.
            case 0: std::filesystem::remove(dir / "TAV.TAV"); filePassword_.reset(); break;
            case 1: dir.write("TAV.TAV", PasswordFileText("kiwi")); filePassword_ = "kiwi"; break;
            // The explicit length keeps the zero byte in the text. The section header is not
            // closed and no value follows, so the model counts the file as holding no password.
            case 2: dir.write("TAV.TAV", std::string("\xFF\x00\x1A[Kodeord\r\n", 12)); filePassword_.reset(); break;
            // An empty password is a known one: the optional holds "", and PasswordScript will
            // then type nothing and expect the editor. That differs from reset(), which leaves the
            // earlier password standing.
            case 3: dir.write("TAV.TAV", PasswordFileText("")); filePassword_ = ""; break;
            default:
                // The file now holds a derived form, but the text to type is still the test
                // password, so that is what the model keeps.
                dir.write("TAV.TAV", PasswordFileText(MakeStoredPassword(kTestPassword, 1000)));
                filePassword_ = kTestPassword;
                break;
            }
            return "password file";
        }
        if (r < 95) {
            const char* name = rng_() % 2 ? "dansk.ini" : "deutsch.ini";
            if (rng_() % 2) std::filesystem::remove(dir / name);
            else CopyShipped(dir, name);
            return std::string("texts ") + name;
        }
        // The two names are drawn separately and can disagree. The lower-case and the empty name
        // stand for settings that are not written as the program's own language names.
        static const char* const names[] = {"Danish", "English", "German", "danish", ""};
        if (rng_() % 3 == 0) std::filesystem::remove(dir / "vomklavr.ini");
        else dir.write("vomklavr.ini", SettingsFile(names[rng_() % 5], names[rng_() % 5]));
        return "settings";
    }

    // Of eight draws, 0 closes the dialog, 1 cancels, 2 types a wrong text, and the rest type the
    // password or, one time in three, the code word. One time in four the dialog is first switched
    // by a click on SkiftLab.
    void PasswordScript(TPasswordDlg& d)
    {
        log_ += " password";
        // A password in the file replaces the remembered one; with the file missing or spoilt, the
        // earlier one still counts.
        if (filePassword_) password_ = *filePassword_;
        const unsigned r = rng_() % 8;
        if (r == 0) return;   // closed with the system menu
        if (r == 1) {
            Application->Dispatch([&] { d.CancelBtn->Click(); });
            return;
        }
        bool code = rng_() % 3 == 0;
        const bool skift = rng_() % 4 == 0;
        if (skift) Application->Dispatch([&] { d.SkiftLab->Click(); });
        // The change-password code word (its stored form is what the game keeps).
        const std::string codeWord = "tuskad";
        std::string typed = r == 2 ? "wrong" : code ? codeWord : password_;
        // The expectations are fixed before OK is clicked, because NewPassScript can change
        // password_ during that click. With the password "kiwi" and "tuskad" typed, the plain
        // dialog must refuse and the switched one must open the new-password dialog. If the
        // password were the code word itself, the plain dialog would get no expectation at all.
        const bool expectEditor = !skift && typed == password_ && typed != codeWord;
        const bool expectNewPass = skift && typed == codeWord;
        const bool refused = typed == "wrong" || (skift && typed != codeWord) ||
                             (!skift && typed == codeWord && password_ != codeWord);
        d.Password->SetText(typed);
        // Without this, a dialog opened earlier in the step could pass for one opened by the OK
        // click.
        h.host.modals.clear();
        Application->Dispatch([&] { d.OKBtn->Click(); });
        if (expectEditor) {
            EXPECT_TRUE(Opened("Form2")) << where_ << ": the right password did not open the editor: '" << password_ << "' " << log_;
        }
        if (expectNewPass) {
            EXPECT_TRUE(Opened("NewPassDlg")) << where_ << ": the code word did not open the new-password dialog";
        }
        if (refused) {
            EXPECT_FALSE(Opened("Form2") || Opened("NewPassDlg")) << where_ << ": a wrong text opened the lock";
        }
        // A refused text can leave the dialog without a result; the script then closes it as
        // cancelled.
        if (d.ModalResult() == mrNone) d.SetModalResult(mrCancel);
    }

    // Draw 0 closes, 1 cancels, 2 sets the empty password, and 3 and 4 set a real one, but only
    // when slow_ is on. Otherwise those two become a mismatch, which needs no key stretching.
    void NewPassScript(TNewPassDlg& d)
    {
        log_ += " newpass";
        const std::string before = FileBytes(dir / "TAV.TAV");
        const unsigned r = rng_() % 5;
        std::string a, b;
        if (r == 0) return;
        if (r == 1) {
            Application->Dispatch([&] { d.Get<TButton>("CancelBtn")->Click(); });
            EXPECT_EQ(FileBytes(dir / "TAV.TAV"), before) << where_;
            return;
        }
        if (r == 2 || !slow_) {
            // The mismatch differs only in the case of one letter, so the comparison has to tell P
            // from p.
            a = r == 2 ? "" : "pear";
            b = r == 2 ? "" : "Pear";
        } else {
            a = b = r == 3 ? "kiwi" : "\xC6\xD8\xC5";
        }
        d.Password->SetText(a);
        d.Edit1->SetText(b);
        Application->Dispatch([&] {
            // The result is in place before the click, so the handler runs last and can still
            // change it.
            d.SetModalResult(mrOk);
            d.Get<TButton>("OKBtn")->Click();
        });
        if (a != b) {
            // A stop box after two equal entries means the save failed; then neither the file nor
            // the model is checked or changed. The test for an empty list must come first, as
            // back() needs an element.
            EXPECT_EQ(FileBytes(dir / "TAV.TAV"), before) << where_ << ": a mismatch changed the password file";
        } else if (h.host.boxes.empty() || h.host.boxes.back().flags != MB_ICONSTOP) {
            // The fallback "ERROR" tells a missing value from an empty one, which is what an empty
            // password must leave behind.
            const AnsiString v = TIniFile(PathToAnsi(dir / "TAV.TAV")).ReadString("Kodeord", "Adgangskode", "ERROR");
            if (a.empty()) {
                EXPECT_EQ(v, "") << where_;
            }
            else EXPECT_TRUE(PasswordMatches(a, v)) << where_ << ": the new password does not open the lock";
            password_ = a;
            filePassword_ = a;
        }
        // Both fields must be blank after OK, whether the entries matched or not.
        EXPECT_EQ(d.Password->Text(), "");
        EXPECT_EQ(d.Edit1->Text(), "");
    }

    // Up to seven actions follow one another in the same editor. Draws 0 to 3 edit a memo, 4 to 6
    // save one, 7 and 8 press a language button, and 9 ends early.
    void EditorScript(TForm2& e)
    {
        log_ += " editor";
        const int n = static_cast<int>(rng_() % 8);
        for (int i = 0; i < n && !HasFailure(); ++i) {
            const unsigned r = rng_() % 10;
            if (r < 4) {
                TMemo* m = e.Memo(static_cast<int>(rng_() % 4) + 1);
                // Words, blank lines, national letters, and lines wider than the box.
                static const char* const bits[] = {"AB\r\n", "tent\r\n", "\r\n", "\xC6\xD8\xC5\r\n", "Q",
                                                   "TOOLONGWORDS\r\n",
                                                   "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\r\n"};
                // One edit in seven empties the memo; the others append. "Q" has no line end, so a
                // following "AB" joins it as the line "QAB".
                m->SetText(rng_() % 7 == 0 ? std::string() : m->Text() + bits[rng_() % 7]);
            } else if (r < 7) {
                const int k = static_cast<int>(rng_() % 4) + 1;
                const std::string text = e.Memo(k)->Text();
                // The bytes of every listed file are kept, so that a file which appears,
                // disappears or changes during the save shows up afterwards.
                std::map<std::string, std::string> before;
                for (const char* name : kListFiles)
                    if (std::filesystem::exists(dir / name)) before[name] = FileBytes(dir / name);
                h.host.boxes.clear();
                Application->Dispatch([&] { e.GemKnap(k)->Click(); });
                for (const char* name : kListFiles) {
                    const bool now = std::filesystem::exists(dir / name);
                    auto it = before.find(name);
                    if (now != (it != before.end()) || (now && FileBytes(dir / name) != it->second)) {
                        // Memo k holds words of k + 1 letters: saving memo 2 may touch only files
                        // starting with '3'.
                        EXPECT_EQ(name[0], static_cast<char>('1' + k)) << where_ << ": save " << k << " wrote " << name;
                        std::string lines;
                        // The file may hold the memo text as it is, or its lines each ended with
                        // CR LF. A memo ending in "Q" without a line end may thus be saved with
                        // one added.
                        TStringList sl;
                        sl.SetText(text);
                        for (const AnsiString& s : sl.Items()) lines += s + "\r\n";
                        EXPECT_TRUE(FileBytes(dir / name) == text || FileBytes(dir / name) == lines)
                            << where_ << ": save " << k << " wrote other than its memo into " << name;
                    }
                }
                CheckBoxes("editor save");
            } else if (r < 9) {
                const char* b = r == 7 ? (rng_() % 2 ? "DanskKnap" : "EngKnap") : "TyskKnap";
                Application->Dispatch([&] { e.Get<TButton>(b)->Click(); });
            } else {
                break;
            }
            CheckEditor(e);
        }
        if (rng_() % 2) Application->Dispatch([&] { e.LukKnap->Click(); });
        if (e.ModalResult() == mrNone) e.SetModalResult(mrCancel);
    }

    void AboutScript(TForm& a)
    {
        log_ += " about";
        auto& box = static_cast<TAboutBox&>(a);
        const unsigned r = rng_() % 4;
        if (r == 1) Application->Dispatch([&] { box.ProgramIcon->Click(); });
        if (r == 2) Application->Dispatch([&] { box.ProgramIcon->DblClick(); });
        if (rng_() % 2) Application->Dispatch([&] { box.OKButton->Click(); });
        if (a.ModalResult() == mrNone) a.SetModalResult(mrOk);
    }

    // The count is checked in the language of the screen: three lines in English must read "3
    // words". With another name in LangEd there is no known suffix, and the check is left out.
    void CheckEditor(TForm2& e)
    {
        const AnsiString& ui = f1->LangEd->Text();
        const char* suffix = ui == "Danish" ? " ord" : ui == "English" ? " words" : ui == "German" ? " W\xF6rter" : nullptr;
        if (!suffix) return;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(e.CountLabel(k)->Caption(), std::to_string(e.Memo(k)->LineCount()) + suffix)
                << where_ << ": count of memo " << k;
    }

    void CheckBoxes(const std::string& what)
    {
        for (const auto& b : h.host.boxes) {
            const std::string text = utf8(b.text);
            EXPECT_FALSE(text.empty()) << where_ << " " << what;
            // "ERROR" is the fallback used when reading INI values, so it must not reach the
            // player in a message.
            EXPECT_EQ(text.find("ERROR"), std::string::npos) << where_ << " " << what << ": " << text;
            if (b.flags == MB_ICONSTOP) {
                EXPECT_TRUE(KnownError(text)) << where_ << " " << what << ": " << text;
                const std::string prefix = "Cannot open file ";
                // The complaint has to be true: the named file, taken relative to the test
                // directory unless its path is absolute, must not be there as a regular file.
                if (text.rfind(prefix, 0) == 0) {
                    std::filesystem::path p = text.substr(prefix.size());
                    EXPECT_FALSE(std::filesystem::is_regular_file(p.is_absolute() ? p : dir.path() / p))
                        << where_ << " " << what << ": " << text;
                }
            }
        }
    }

    void Check(const std::string& what)
    {
        // The trace takes its copy of log_ before the log is cleared for the next step; swapping
        // the two lines would lose the list of dialogs.
        SCOPED_TRACE(where_ + " (" + what + log_ + ")");
        log_.clear();
        CheckBoxes(what);
        // The password file is whole: a readable INI file whose value is empty,
        // plain text or a stored form.
        if (filePassword_) {
            // With no password known to be in the file there is nothing to read back, so a removed
            // or spoilt file is left out.
            const AnsiString v = TIniFile(PathToAnsi(dir / "TAV.TAV")).ReadString("Kodeord", "Adgangskode", "ERROR");
            EXPECT_NE(v, "ERROR") << "the password file lost its value";
        }
        EXPECT_FALSE(h.host.quit);
    }

    // All choices come from this one generator, so adding or moving a draw changes the rest of the
    // walk for a given seed.
    std::mt19937 rng_;
    // The text the lock should accept now, even after the file has gone.
    std::string password_;
    // No value means a missing or spoilt file; an empty string means a file with the empty
    // password.
    std::optional<std::string> filePassword_ = std::string(kTestPassword);
    std::string where_;
    // The dialogs answered during the current step, in order, such as " password editor".
    std::string log_;
    bool slow_ = false;
};

TEST_F(BoardWalk, RandomStepsKeepTheRules)
{
    Walk(static_cast<unsigned>(EnvNumber("VOMBEL_WALK_SEED", 1)), EnvNumber("VOMBEL_WALK_STEPS", 60));
}

}   // namespace
