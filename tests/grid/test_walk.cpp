// A seeded random walk through the whole letter-grid game: squares, keys, buttons,
// menus, levels, the word-list window and its saves, word-list and pool files that
// are odd, missing or appear again. The game's rules are checked after every step.
// VOMBEL_WALK_STEPS and VOMBEL_WALK_SEEDS make a long soak of it.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/Text.h"
#include "tests/grid/GridFixture.h"
#include "tests/support/Walk.h"

namespace {

// Files the walk rewrites, removes and puts back.
const char* const kListFiles[] = {"2letters.wdl", "3letters.wdl", "2bogstav.wdl", "3bogstav.wdl",
                                  "2buchst.wdl",  "3buchst.wdl",  "pool.plf"};

// Contents a word-list or pool file can have in the walk.
std::string OddContent(std::mt19937& rng)
{
    switch (rng() % 14) {
    case 0: return "";
    case 1: return "CAT";
    case 2: return "CAT\r\n";
    case 3: return "\r\n\r\nDOG\r\n\r\nCAT\r\n";
    case 4: return "fox\r\ncat\r\nnet\r\n";
    case 5: return std::string(300, 'A') + "\r\n" + std::string(400, 'B') + "\r\nCAT\r\n";
    case 6: return std::string("A\0B\r\nC\x1A" "D\r\n\xFF\xFF\xFF\r\nTEN\r\n", 20);
    case 7: return "\xC6\xD8\xC5\r\n\xC4\xD6\xDC\r\n\xDF\xC6\r\n\xE6\xF8\xE5\r\n";   // ÆØÅ ÄÖÜ ßÆ æøå
    case 8: return "A-B-E\r\nA, B, E\r\n.AB\r\nAAB\r\nTENTS\r\n";
    case 9: return "AN\nAT\rIT\r\nTO";
    case 10: {
        std::string s;
        while (s.size() <= TMemo::MaxText) s += "CAT\r\nDOG\r\n";
        return s;
    }
    case 11: return "AN\r\n";
    case 12: return "\r\n";
    default: return "FOX\r\nCAT\r\nDOG\r\nTEN\r\nNET\r\nACT\r\n";
    }
}

// Error messages the message loop may show: the platform's file errors.
bool KnownError(const std::string& text)
{
    for (const char* p : {"Cannot open file ", "Text greater than 32K", "Cannot create file ", "Unable to write to "})
        if (text.rfind(p, 0) == 0) return true;
    return false;
}

// The platform's IndexOf: a linear search folding a-z only.
bool Holds(const TListBox& lb, const AnsiString& w)
{
    auto fold = [](const AnsiString& s) {
        AnsiString r = s;
        for (char& c : r)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return r;
    };
    for (const AnsiString& s : lb.Items().Items())
        if (fold(s) == fold(w)) return true;
    return false;
}

// A text with its line ends made alike and no last line end.
std::string Lines(std::string s)
{
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
        r += s[i] == '\r' ? '\n' : s[i];
    }
    if (!r.empty() && r.back() == '\n') r.pop_back();
    return r;
}

class GridWalk : public GridGame {
protected:
    // Runs `steps` random steps from `seed`; stops at the first broken rule.
    void Walk(unsigned seed, long steps)
    {
        rng_.seed(seed);
        Settings("English", "English");
        for (const char* name : {"3bogstav.wdl", "3buchst.wdl"}) dir.write(name, kEnglish3);
        for (const char* name : {"2bogstav.wdl", "2buchst.wdl"}) dir.write(name, kEnglish2);
        dir.write("pool.plf", "ZAP\r\nDOG\r\nCAT\r\nFOX\r\n");
        list_ = static_cast<TListForm*>(h.app->Forms()[2]);
        h.host.modalScripts["AboutBox"] = [this](TForm& box) {
            if (rng_() % 2) Application->Dispatch([&] { box.Get<TButton>("OKButton")->Click(); });
            else box.SetModalResult(mrOk);
        };
        h.app->Dispatch([&] { f->Show(); });
        Check("start");
        for (long i = 0; i < steps && !HasFatalFailure() && !HasFailure(); ++i) {
            h.host.boxes.clear();
            std::string what = Step();
            Check("step " + std::to_string(i) + " (" + what + "), seed " + std::to_string(seed));
        }
        // A walk that never gets a word approved has not tried the scoring.
        if (steps >= 1000 && !HasFailure()) {
            EXPECT_GT(approvals_, 0) << "seed " << seed;
        }
        RecordProperty("approved_words", static_cast<int>(approvals_));
    }

    void Do(const std::function<void()>& action) { h.app->Dispatch(action); }

    void SetOpenAnswer()
    {
        h.host.openAnswers.clear();
        switch (rng_() % 4) {
        case 0: h.host.openAnswers.push_back(std::nullopt); break;
        case 1: h.host.openAnswers.push_back(AnsiString("missing.plf")); break;
        default: h.host.openAnswers.push_back(PathToAnsi(dir / "pool.plf")); break;
        }
    }

    std::string Step()
    {
        const unsigned r = rng_() % 100;
        if (r < 30) {
            int k = static_cast<int>(rng_() % 9) + 1;
            Do([&] { f->Rum(k)->Click(); });
            return "square " + std::to_string(k);
        }
        if (r < 45) {
            static const char keys[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZacdt\xC6\xD8\xC5\xC4\xD6\xDC\xDF\x08\x1B";
            char c = keys[rng_() % (sizeof keys - 1)];
            Do([&] { f->SamlEdit->TypeChar(c); });
            return "type " + std::to_string(static_cast<unsigned char>(c));
        }
        if (r < 50) {
            // A player who knows a word: the target, or one of a check list.
            AnsiString w = f->LineCheck->Text();
            const TListBox* lists[] = {f->ListBox1, f->ListBox2, f->ListBox3};
            const TListBox* lb = lists[rng_() % 3];
            if (rng_() % 2 && lb->Items().Count() > 0) w = lb->Items()[static_cast<int>(rng_() % static_cast<unsigned>(lb->Items().Count()))];
            // Uncovering first, as the player must.
            for (int n = 0; n < 20 && f->ClickCount < 3; ++n) {
                const int k = static_cast<int>(rng_() % 9) + 1;
                Do([&] { f->Rum(k)->Click(); });
            }
            Do([&] {
                f->SamlEdit->SetText("");
                for (char c : w) f->SamlEdit->TypeChar(c);
            });
            return "word " + utf8(w);
        }
        if (r < 52) {
            unsigned short key = rng_() % 3 == 0 ? 'A' : VK_RETURN;
            Do([&] { f->SamlEdit->PressKey(key); });
            return "key " + std::to_string(key);
        }
        if (r < 60) {
            CheckWord(rng_() % 4 == 0 ? "LMDLabel2" : "CheckOrdKnap");
            return "check";
        }
        if (r < 62) {
            Do([&] { f->VisKnap->Click(); });
            return "show";
        }
        if (r < 65) {
            SetOpenAnswer();
            Do([&] { f->NytOrdKnap->Click(); });
            return "new word";
        }
        if (r < 68) {
            SetOpenAnswer();
            Do([&] { f->LevelButton->Click(); });
            return "level";
        }
        if (r < 70) {
            Do([&] { f->Get<TButton>(rng_() % 2 ? "HelpKnap" : "AboutButton")->Click(); });
            return "help/about";
        }
        if (r < 74) {
            static const char* const items[] = {"Dansk1", "English1", "Deutsch1", "Dansk2", "English2", "Deutsch2"};
            const char* item = items[rng_() % 6];
            SetOpenAnswer();
            Do([&] { f->Get<TMenuItem>(item)->Click(); });
            return item;
        }
        if (r < 77) {
            Do([&] { f->LanguageButton->Click(); });
            return "language button";
        }
        if (r < 80) {
            Do([&] { f->Get<TLabel>("LMDLabel3")->Click(); });
            return "list window";
        }
        if (r < 86) return ListWindowStep();
        if (r < 89) {
            SetOpenAnswer();
            h.app->FormFocused(rng_() % 2 ? static_cast<TForm*>(f) : static_cast<TForm*>(list_));
            return "activate";
        }
        if (r < 96) {
            const char* name = kListFiles[rng_() % std::size(kListFiles)];
            if (rng_() % 4 == 0) std::filesystem::remove(dir / name);
            else dir.write(name, OddContent(rng_));
            return std::string("file ") + name;
        }
        if (r < 98) {
            const char* name = rng_() % 2 ? "prog/dansk.ini" : "prog/deutsch.ini";
            if (rng_() % 2) std::filesystem::remove(dir / name);
            else dir.write(name, TextsFile(name[5] == 'd' && name[6] == 'a' ? "da" : "de"));
            return std::string("texts ") + name;
        }
        // The settings file: removed, or naming some languages.
        static const char* const names[] = {"Danish", "English", "German", "danish", ""};
        if (rng_() % 3 == 0) std::filesystem::remove(dir / "prog" / "plint.ini");
        else Settings(names[rng_() % 5], names[rng_() % 5]);
        return "settings";
    }

    std::string ListWindowStep()
    {
        const unsigned r = rng_() % 10;
        if (r < 3) {
            TMemo* m = rng_() % 2 ? list_->Memo1 : list_->Memo2;
            static const char* const bits[] = {"AB\r\n", "xyz\r\n", "\r\n", "\xC6\xD8\r\n", "Q"};
            m->SetText(rng_() % 5 == 0 ? std::string() : m->Text() + bits[rng_() % 5]);
            return "edit memo";
        }
        if (r < 6) {
            const int b = rng_() % 2 ? 1 : 2;
            const TMemo* m = b == 1 ? list_->Memo1 : list_->Memo2;
            const std::string expected = Lines(m->Text());
            // A save writes the one file its memo shows, whole, and nothing else.
            std::map<std::string, std::string> before;
            for (const char* name : kListFiles)
                if (std::filesystem::exists(dir / name)) before[name] = FileBytes(dir / name);
            Do([&] { list_->Get<TButton>(b == 1 ? "oxButton1" : "oxButton2")->Click(); });
            const bool failed = !h.host.boxes.empty();
            std::string written;
            for (const char* name : kListFiles) {
                bool now = std::filesystem::exists(dir / name);
                auto it = before.find(name);
                if (now != (it != before.end()) || (now && FileBytes(dir / name) != it->second)) {
                    EXPECT_TRUE(written.empty()) << "a save wrote two files";
                    written = name;
                    EXPECT_EQ(Lines(FileBytes(dir / name)), expected) << "a save wrote other than its memo: " << name;
                }
            }
            if (!written.empty()) {
                EXPECT_FALSE(failed);
                auto shown = list_->MemoLanguage(b);
                EXPECT_TRUE(shown.has_value()) << "a save of a memo that shows no file wrote " << written;
                if (shown) {
                    std::string want(WordListFileName(*shown, b == 1 ? 2 : 3));
                    EXPECT_EQ(written, want) << "a save wrote another language's file than the one on show";
                }
            }
            return "save memo " + std::to_string(b);
        }
        static const char* const buttons[] = {"oxButton3", "oxButton4", "oxButton5", "oxButton6"};
        const char* b = buttons[rng_() % 4];
        SetOpenAnswer();
        Do([&] { list_->Get<TButton>(b)->Click(); });
        return std::string("list ") + b;
    }

    // A check, with what it must do to the counters worked out beforehand.
    void CheckWord(const char* control)
    {
        const AnsiString w = f->SamlEdit->Text();
        const int tries = f->Tries, right = f->RightAnswers, points = f->Points;
        int gain = -1;   // -1: some approval rule not checked here
        if (w.size() == 3 && (Holds(*f->ListBox1, w) || Holds(*f->ListBox3, w))) gain = 2;
        else if ((w.size() == 1 || w.size() == 2) && Holds(*f->ListBox2, w)) gain = 1;
        else if (!w.empty()) gain = 0;
        SetOpenAnswer();
        if (control[0] == 'L') Do([&] { f->Get<TLabel>(control)->Click(); });
        else Do([&] { f->CheckOrdKnap->Click(); });
        if (w.empty()) {
            EXPECT_EQ(f->Tries, tries) << "an empty word counted a try";
            return;
        }
        if (tries < 32767) {
            EXPECT_EQ(f->Tries, tries + 1);
        }
        if (gain > 0) ++approvals_;
        if (gain >= 0 && right < 32767 && points < 32766) {
            EXPECT_EQ(f->RightAnswers, right + (gain > 0 ? 1 : 0)) << utf8(w);
            EXPECT_EQ(f->Points, points + gain) << utf8(w);
        }
    }

    // The game's rules, after every step.
    void Check(const std::string& where)
    {
        SCOPED_TRACE(where);
        // Counters.
        EXPECT_GE(f->ClickCount, 0);
        EXPECT_LE(f->ClickCount, 3);
        EXPECT_GE(f->Tries, 0);
        EXPECT_GE(f->RightAnswers, 0);
        EXPECT_GE(f->Points, 0);
        EXPECT_EQ(f->RightAnswers, f->ApprovedWords);
        EXPECT_LE(f->RightAnswers, f->Tries);
        EXPECT_GE(f->Points, f->RightAnswers);
        EXPECT_LE(f->Points, 2 * f->RightAnswers);
        EXPECT_EQ(f->TryLab->Caption(), std::to_string(f->Tries));
        EXPECT_EQ(f->RightLab->Caption(), std::to_string(f->RightAnswers));
        EXPECT_EQ(f->AllPointsLab->Caption(), std::to_string(f->Points));
        EXPECT_EQ(f->GoodWordLab->Caption(), std::to_string(f->ApprovedWords));
        EXPECT_EQ(f->SamlEdit->ReadOnly(), f->ClickCount < 3);
        EXPECT_LE(f->SamlEdit->Text().size(), 3u + 9u);

        // The grid and the hidden word: every letter shown is the one hidden there,
        // a red square hides nothing, and every counted click shows on the grid
        // until letters are taken into the word.
        int uncovered = 0;
        std::string cells;
        for (int k = 1; k <= 9; ++k) {
            const AnsiString& caption = f->Rum(k)->Caption();
            const AnsiString& cell = f->EditN(k)->Text();
            EXPECT_LE(cell.size(), 1u) << "cell " << k;
            if (!caption.empty()) {
                EXPECT_EQ(caption, cell) << "square " << k;
                EXPECT_EQ(f->Rum(k)->Color(), clYellow) << "square " << k;
                ++uncovered;
            }
            if (f->Rum(k)->Color() == clRed) {
                EXPECT_TRUE(cell.empty()) << "red square " << k;
                ++uncovered;
            }
            cells += cell;
        }
        if (f->ClickCount < 3) {
            EXPECT_EQ(uncovered, f->ClickCount) << Grid();
        }
        else EXPECT_LE(uncovered, 3) << Grid();

        std::string letters = f->EdiN1->Text() + f->EdiN2->Text() + f->EdIn3->Text();
        if (!f->LineCheck->Text().empty()) {
            // The hidden letters: each letter of the word three times at the easy
            // level, once at the expert level; nothing else.
            std::string want;
            // A level change whose draw did not happen (the pool list dialog
            // cancelled) leaves the word drawn at the other level on the grid.
            // A word-list file that fails to load in the refill stops the draw
            // that started it, after the word was taken and before its letters
            // were hidden: that round has no letters to find until the next draw.
            bool failed = false;
            for (const auto& b : h.host.boxes) failed = failed || b.flags == MB_ICONSTOP;
            if (cells + "|" + f->LineCheck->Text() != lastDraw_) {
                drawnExpert_ = f->Expert;
                drawStopped_ = failed;
            }
            lastDraw_ = cells + "|" + f->LineCheck->Text();
            for (char c : letters) want += std::string(drawnExpert_ ? 1 : 3, c);
            std::sort(want.begin(), want.end());
            std::string have = cells;
            std::sort(have.begin(), have.end());
            if (!drawStopped_) {
                EXPECT_EQ(have, want) << "target " << utf8(f->LineCheck->Text()) << ", letters " << utf8(letters);
            }
            // The letters are the word's first three, in order.
            std::size_t at = 0;
            for (char c : letters) {
                at = f->LineCheck->Text().find(c, at);
                EXPECT_NE(at, std::string::npos) << utf8(f->LineCheck->Text()) << " lacks " << c;
                if (at == std::string::npos) break;
                ++at;
            }
            EXPECT_LE(f->LineCheck->Text().size(), 255u);
        }
        const AnsiString& level = f->LevelButton->Caption();
        if (level == "EXPERT" || level == "EXPERTE") {
            EXPECT_TRUE(f->Expert);
        }
        if (level == "NEMMEST" || level == "EASIEST" || level == "LEICHTER" || level == "LEICHTEST") {
            EXPECT_FALSE(f->Expert);
        }
        EXPECT_LE(f->UserLanguageDanish + f->UserLanguageEnglish + f->UserLanguageGerman, 1);
        EXPECT_LE(f->WordListDanish + f->WordListEnglish + f->WordListGerman, 1);

        // The word-list window's counts: a count on show is the right one (a
        // window whose first load failed shows none yet).
        for (auto [label, memo] : {std::pair{list_->Label1, list_->Memo1}, std::pair{list_->Label2, list_->Memo2}}) {
            if (!label->Caption().empty()) {
                EXPECT_EQ(label->Caption(), std::to_string(memo->LineCount() - 1)) << label->Name();
            }
        }

        // Messages: never empty or "ERROR"; errors only the platform's file errors,
        // and a file said to be missing is missing.
        for (const auto& b : h.host.boxes) {
            const std::string text = utf8(b.text);
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find("ERROR"), std::string::npos) << text;
            if (b.flags == MB_ICONSTOP) {
                EXPECT_TRUE(KnownError(text)) << text;
                const std::string prefix = "Cannot open file ";
                if (text.rfind(prefix, 0) == 0) {
                    std::filesystem::path p = text.substr(prefix.size());
                    EXPECT_FALSE(std::filesystem::is_regular_file(p.is_absolute() ? p : dir.path() / p)) << text;
                }
            }
        }
    }

    TListForm* list_ = nullptr;
    long approvals_ = 0;
    bool drawnExpert_ = false;
    bool drawStopped_ = false;
    std::string lastDraw_;
    std::mt19937 rng_;
};

TEST_F(GridWalk, ThousandsOfRandomStepsKeepTheRules)
{
    const long steps = EnvNumber("VOMBEL_WALK_STEPS", 3000);
    Walk(static_cast<unsigned>(EnvNumber("VOMBEL_WALK_SEED", 1)), steps);
}

}   // namespace
