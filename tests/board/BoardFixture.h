#pragma once
// The board game with all its forms on the headless host, in a scratch directory
// that is both the current directory (small word lists) and the program's
// directory (the shipped interface-text files and a settings file naming English).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Abouklav.h"
#include "board/BoardForms.h"
#include "board/Iniklavr.h"
#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "board/Newpass.h"
#include "board/Pasklavr.h"
#include "common/Passwords.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/QuickPasswords.h"
#include "tests/support/TempDir.h"

// The English test lists: a few words of each length.
inline void WriteEnglishLists(const TempDir& dir)
{
    dir.write("2letters.wdl", "AN\r\nAT\r\nIT\r\nTO\r\n");
    dir.write("3letters.wdl", "CAT\r\nDOG\r\nTEN\r\nNET\r\nice\r\n");
    dir.write("4letters.wdl", "CATS\r\nTENT\r\n");
    dir.write("5letters.wdl", "TENTS\r\n");
}

// A settings file as the game writes it, with both languages given.
inline std::string SettingsFile(std::string_view ui, std::string_view lists)
{
    return "[Sprog]\r\nSprog=" + std::string(ui) + "\r\nLists=" + std::string(lists) + "\r\n";
}

// Copies a shipped file from the data folder into dir.
inline void CopyShipped(const TempDir& dir, std::string_view name)
{
    std::filesystem::copy_file(std::filesystem::path(VOMBEL_SOURCE_DIR) / "data" / std::string(name),
                               dir / name, std::filesystem::copy_options::overwrite_existing);
}

// The password the test password file holds, and that file (its stored form made
// with few iterations, so the tests run quickly).
inline constexpr const char* kTestPassword = "bolgu";
inline std::string PasswordFileText(std::string_view value)
{
    return "[Kodeord]\r\nAdgangskode=" + std::string(value) + "\r\n";
}

class BoardGame : public ::testing::Test {
protected:
    BoardGame() : cwd_(dir.path()), programDir_(ProgramDir())
    {
        SetProgramDir(dir.path());
        WriteEnglishLists(dir);
        for (const char* name : {"dansk.ini", "English.ini", "deutsch.ini"}) CopyShipped(dir, name);
        dir.write("vomklavr.ini", SettingsFile("English", "English"));
        dir.write("TAV.TAV", PasswordFileText(MakeStoredPassword(kTestPassword, 1000)));
        SetRandomSource({});
        RandSeed(12345);
        f1 = CreateBoardForms(*h.app);
        SetHost(&h.host);
    }
    ~BoardGame() override
    {
        SetRandomSource({});
        SetProgramDir(programDir_);
    }

    // Starts the program: the first activation applies the language, shows the
    // about box and starts a game.
    void Start()
    {
        h.host.modalScripts["AboutBox"] = [](TForm& f) { f.SetModalResult(mrOk); };
        f1->Show();
        h.host.waves.clear();
        h.host.boxes.clear();
    }

    // Board from five rows of five characters:
    //   '.' white and empty, 'y' settled, 'l' lime, 'a' aqua, 'f' fuchsia (each
    //   with a letter), capitals 'L', 'A', 'F' the same colours without a letter.
    void SetBoard(const std::vector<std::string>& rows)
    {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                TLabel* s = f1->Felt(r * 5 + c + 1);
                char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                TColor col = SquareEmpty;
                switch (ch) {
                case 'y': col = SquareSettled; break;
                case 'l': case 'L': col = SquareHorizontal; break;
                case 'a': case 'A': col = SquareVertical; break;
                case 'f': case 'F': col = SquareBoth; break;
                default: break;
                }
                s->SetColor(col);
                bool letter = ch == 'y' || ch == 'l' || ch == 'a' || ch == 'f';
                s->SetCaption(letter ? "E" : "");
            }
    }

    // The board in the same notation.
    std::vector<std::string> Board() const
    {
        std::vector<std::string> rows(5, std::string(5, '?'));
        for (int k = 1; k <= 25; ++k) {
            TLabel* s = f1->Felt(k);
            bool letter = !s->Caption().empty();
            char ch = '?';
            switch (s->Color()) {
            case SquareEmpty: ch = letter ? 'w' : '.'; break;
            case SquareSettled: ch = letter ? 'y' : 'Y'; break;
            case SquareHorizontal: ch = letter ? 'l' : 'L'; break;
            case SquareVertical: ch = letter ? 'a' : 'A'; break;
            case SquareBoth: ch = letter ? 'f' : 'F'; break;
            default: break;
            }
            rows[static_cast<std::size_t>((k - 1) / 5)][static_cast<std::size_t>((k - 1) % 5)] = ch;
        }
        return rows;
    }

    // Puts a letter on the board as the player does: select it, click the square.
    void Place(int square, std::string_view letter)
    {
        f1->SelectedLetter = AnsiString(letter);
        f1->Felt(square)->Click();
    }

    std::vector<std::string> Words() const
    {
        return {f1->EditN(11)->Text(), f1->EditN(12)->Text()};
    }

    // Letters on the board from five rows of five characters: '.' a white empty
    // square, any other character a settled (yellow) square with that letter.
    void SetLetters(const std::vector<std::string>& rows)
    {
        for (int k = 1; k <= 25; ++k) {
            char ch = rows[static_cast<std::size_t>((k - 1) / 5)][static_cast<std::size_t>((k - 1) % 5)];
            f1->Felt(k)->SetCaption(ch == '.' ? std::string() : std::string(1, ch));
            f1->Felt(k)->SetColor(ch == '.' ? SquareEmpty : SquareSettled);
        }
    }

    // The captions of the board in the same notation ('.' for an empty caption).
    std::vector<std::string> Letters() const
    {
        std::vector<std::string> rows(5);
        for (int k = 1; k <= 25; ++k) {
            const AnsiString& c = f1->Felt(k)->Caption();
            rows[static_cast<std::size_t>((k - 1) / 5)] += c.empty() ? std::string(".") : c;
        }
        return rows;
    }

    // The texts of five letter holders from `first` joined, '.' for an empty one.
    std::string Holders(int first) const
    {
        std::string s;
        for (int i = first; i < first + 5; ++i) s += f1->EditN(i)->Text().empty() ? "." : f1->EditN(i)->Text();
        return s;
    }

    HeadlessApp h;
    TempDir dir;
    TForm1* f1 = nullptr;

private:
    CurrentDirScope cwd_;
    std::filesystem::path programDir_;
};
