#pragma once
// The letter-grid game with all its forms on the headless host. The current
// directory (word lists) is a scratch directory; the program's directory
// (plint.ini, the interface-text files) is its sub-directory "prog".

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "grid/GridForms.h"
#include "grid/Iniunit.h"
#include "grid/Plinlist.h"
#include "grid/Plinte1.h"
#include "grid/omplint.h"
#include "platform/Files.h"
#include "platform/IniFiles.h"
#include "platform/Random.h"
#include "tests/support/HeadlessHost.h"
#include "tests/support/TempDir.h"

using namespace grid;

// The English test lists.
inline const char* const kEnglish2 = "AN\r\nAT\r\nIT\r\nTO\r\nA\r\n";
inline const char* const kEnglish3 = "FOX\r\nCAT\r\nDOG\r\nTEN\r\nNET\r\nACT\r\n";

// Interface texts of one language: a marker in every key the game reads.
inline std::string TextsFile(const std::string& tag)
{
    std::string s = "[PlinteForm]\r\n";
    for (const char* k : {"LMDLabel1", "LMDLabel2", "LMDLabel3", "Label1", "Label2", "Label3", "Label4",
                          "SprogLab", "LukKnap", "CheckOrdKnap", "LanguageButton", "VisKnap", "HelpKnap",
                          "NytOrdKnap", "AboutButton", "Dansk1", "Dansk2", "Deutsch1", "Deutsch2",
                          "English1", "English2", "WordList1", "UserLang1"})
        s += std::string(k) + "Caption=" + tag + " " + k + "\r\n";
    s += "[ListForm]\r\nCaption=" + tag + " ListForm\r\n";
    for (const char* k : {"LMDLabel1", "oxButton1", "oxButton2", "oxButton3", "oxButton4", "oxButton5", "oxButton6"})
        s += std::string(k) + "Caption=" + tag + " " + k + "\r\n";
    s += "[AboutBox]\r\nCaption=" + tag + " AboutBox\r\nCommentsCaption=" + tag + " Comments\r\n";
    return s;
}

class GridGame : public ::testing::Test {
protected:
    GridGame() : cwd_(dir.path())
    {
        dir.write("2letters.wdl", kEnglish2);
        dir.write("3letters.wdl", kEnglish3);
        dir.write("prog/dansk.ini", TextsFile("da"));
        dir.write("prog/English.ini", TextsFile("en"));
        dir.write("prog/deutsch.ini", TextsFile("de"));
        SetProgramDir(dir / "prog");
        Script({});
        CreateForms();
    }
    ~GridGame() override { SetRandomSource({}); }

    void CreateForms()
    {
        f = CreateGridForms(*h.app);
    }

    // The random numbers: the scripted values first, then 0, 1, 2 ... each taken
    // modulo the range asked for. Every range asked for is recorded.
    void Script(std::vector<int> values)
    {
        script_.assign(values.begin(), values.end());
        SetRandomSource([this](int n) {
            ranges.push_back(n);
            int v;
            if (!script_.empty()) {
                v = script_.front();
                script_.pop_front();
            } else {
                v = next_++;
            }
            return ((v % n) + n) % n;
        });
    }

    // Writes a settings file naming both languages.
    void Settings(const std::string& sprog, const std::string& lists)
    {
        dir.write("prog/plint.ini", "[Sprog]\r\nSprog=" + sprog + "\r\nLists=" + lists + "\r\n");
    }

    // Starts the program: the first activation reads the settings, applies both
    // languages and draws a word. Boxes of the start are cleared.
    void Start()
    {
        f->Show();
        h.host.boxes.clear();
    }

    // Puts a round on the grid: the target word and the letters under the nine
    // cells ('.' for an empty cell), as a draw leaves them.
    void SetRound(const std::string& target, const std::string& cells)
    {
        f->ClearBoard();
        f->LineCheck->SetText(target);
        for (int k = 1; k <= 9; ++k)
            f->EditN(k)->SetText(cells[static_cast<std::size_t>(k - 1)] == '.' ? std::string()
                                                                               : cells.substr(static_cast<std::size_t>(k - 1), 1));
    }

    // The grid as the player sees it: per square its caption, '.' for none, in
    // lower case when the square is red.
    std::string Grid() const
    {
        std::string s;
        for (int k = 1; k <= 9; ++k) {
            const AnsiString& c = f->Rum(k)->Caption();
            char ch = c.empty() ? '.' : c[0];
            if (f->Rum(k)->Color() == clRed) ch = c.empty() ? 'r' : static_cast<char>(ch | 0x20);
            else if (f->Rum(k)->Color() != clYellow) ch = '?';
            s += ch;
        }
        return s;
    }

    // The hidden cells, '.' for an empty one.
    std::string Cells() const
    {
        std::string s;
        for (int k = 1; k <= 9; ++k) s += f->EditN(k)->Text().empty() ? std::string(".") : f->EditN(k)->Text();
        return s;
    }

    std::vector<std::string> PoolLines() const
    {
        std::vector<std::string> v;
        for (const AnsiString& s : f->Memo1->Lines().Items()) v.push_back(utf8(s));
        return v;
    }

    static std::vector<std::string> Items(const TListBox& lb)
    {
        std::vector<std::string> v;
        for (const AnsiString& s : lb.Items().Items()) v.push_back(utf8(s));
        return v;
    }

    std::string Ini(const std::string& section, const std::string& key) const
    {
        return TIniFile(PathToAnsi(dir / "prog" / "plint.ini")).ReadString(section, key, "(none)");
    }

    HeadlessApp h;
    TempDir dir;
    TPlinteForm* f = nullptr;
    std::vector<int> ranges;

private:
    CurrentDirScope cwd_;
    std::deque<int> script_;
    int next_ = 0;
};
