// The board game's start-up, main window and the handlers of its buttons and tiles.

#include <map>
#include <span>
#include <string>

#include "platform/IniFiles.h"
#include "platform/MPlayer.h"
#include "platform/SysUtils.h"

#include "tests/board/BoardFixture.h"

namespace {
// Copies a sound out of the program's resources, to compare with the bytes the host was asked to
// play. An unknown name gives an empty string.
std::string Resource(std::string_view name)
{
    auto r = FindResource(name, "WAVE");
    return r ? std::string(*r) : std::string();
}
}   // namespace

TEST_F(BoardGame, StartUpCreatesTheFormsInOrderAndTheFirstActivationDealsAndShowsTheAboutBox)
{
    // Looked at before Start, so this part covers what creation alone does. Form1 comes first and
    // is the main form.
    const auto& forms = h.app->Forms();
    ASSERT_EQ(forms.size(), 6u);
    EXPECT_EQ(forms[0]->Name(), "Form1");
    EXPECT_EQ(forms[1]->Name(), "Form2");
    EXPECT_EQ(forms[2]->Name(), "Form3");
    EXPECT_EQ(forms[3]->Name(), "AboutBox");
    EXPECT_EQ(forms[4]->Name(), "PasswordDlg");
    EXPECT_EQ(forms[5]->Name(), "NewPassDlg");
    EXPECT_EQ(h.app->MainForm(), f1);
    EXPECT_EQ(f1->Caption(), " Vombels MiniKlavrint");
    EXPECT_EQ(f1->ClientWidth(), 633);
    EXPECT_EQ(f1->ClientHeight(), 369);

    Start();
    // The one modal form so far comes from the first activation, not from creation.
    ASSERT_EQ(h.host.modals.size(), 1u);
    EXPECT_EQ(h.host.modals[0]->Name(), "AboutBox");
    EXPECT_TRUE(f1->GameLanguageEnglish);
    // Shows that the English two-letter list has been loaded by the time the start is over.
    EXPECT_EQ(f1->ListBox(2)->Items().Count(), 5);
    for (int i = 1; i <= 5; ++i) {
        // A tile shows exactly one letter, the same one as its hidden PreLab counterpart, through
        // which a deal passes before it reaches the tiles.
        EXPECT_EQ(f1->Brik(i)->Caption().size(), 1u) << i;
        EXPECT_EQ(f1->Brik(i)->Caption(), f1->PreLab(i)->Caption());
        EXPECT_TRUE(f1->Brik(i)->Visible());
        EXPECT_EQ(f1->Brik(i)->Color(), clYellow);
    }
    EXPECT_EQ(f1->RigtigLabel->Caption(), "0");
    EXPECT_EQ(f1->AllPointLab->Caption(), "0");
    EXPECT_EQ(f1->PladeTalLab->Caption(), "00");   // the designed caption stays until a score

    // Closing the about box from the main form's button does not start a new game.
    std::vector<AnsiString> before;
    for (int i = 1; i <= 5; ++i) before.push_back(f1->Brik(i)->Caption());
    f1->Get<TButton>("OmKnap")->Click();
    // Gives the main form the focus again, as happens when the about box closes. The second
    // activation must neither deal nor open another box, hence two modals in all and unchanged
    // letters.
    h.app->FormFocused(f1);
    EXPECT_EQ(h.host.modals.size(), 2u);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Caption(), before[i - 1]);
}

TEST_F(BoardGame, MissingWordListAtStartSkipsAboutBoxAndGameButIsShown)
{
    // Has to happen before Start, because the lists are read on the first activation. The failure
    // there ends the handler before the about box and the deal.
    std::filesystem::remove(dir / "3letters.wdl");
    Start();
    EXPECT_TRUE(h.host.modals.empty());
    // The message was shown and cleared by Start; the board and tiles stay empty.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Caption(), "");
    // "Nyt Spil" then starts a game.
    f1->Get<TButton>("NytSpilKnap")->Click();
    // The missing list does not block the game for good: a deal needs the letter table, not the
    // word list.
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(f1->Brik(i)->Caption().empty());
}

TEST_F(BoardGame, MissingWordListMessageCaptionedWithTitle)
{
    std::filesystem::remove(dir / "3letters.wdl");
    // Closes the about box at once should it open. The form is shown directly instead of through
    // Start, because Start clears the message this test wants to read.
    h.host.modalScripts["AboutBox"] = [](TForm& f) { f.SetModalResult(mrOk); };
    f1->Show();
    ASSERT_EQ(h.host.boxes.size(), 1u);
    EXPECT_EQ(h.host.boxes[0].text, "Cannot open file 3letters.wdl");
    // The box title has no leading blank, unlike the caption of the main form.
    EXPECT_EQ(h.host.boxes[0].caption, "Vombels MiniKlavrint");
}

TEST_F(BoardGame, TileClickSelectsItsLetterLimeAndTheOthersYellowWithAClick)
{
    Start();
    f1->Brik(3)->Click();
    EXPECT_EQ(f1->SelectedLetter, f1->Brik(3)->Caption());
    // Exactly one tile is lime after a click; choosing tile 5 below has to turn tile 3 back to
    // yellow.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Color(), i == 3 ? clLime : clYellow);
    f1->Brik(5)->Click();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Color(), i == 5 ? clLime : clYellow);
    ASSERT_EQ(h.host.waves.size(), 2u);
    EXPECT_EQ(h.host.waves[0].bytes, Resource("CLICK"));
    // The sound is played to its end before the handler goes on.
    EXPECT_TRUE(h.host.waves[0].wait);

    // Placing hides the lime tile; the letter stays selected for further squares.
    AnsiString letter = f1->SelectedLetter;
    // Square 13 is the middle of the board, which is numbered row by row, five to a row.
    f1->Felt(13)->Click();
    EXPECT_FALSE(f1->Brik(5)->Visible());
    EXPECT_EQ(f1->Brik(5)->Color(), clLime);
    // The tile is already hidden, yet a second square still takes the same letter: placing reads
    // SelectedLetter, not the tile.
    f1->Felt(1)->Click();
    EXPECT_EQ(f1->Felt(1)->Caption(), letter);
    EXPECT_EQ(h.host.waves.size(), 2u);   // squares play no sound
}

TEST_F(BoardGame, LukPlaysDohToItsEndAndEndsTheProgram)
{
    Start();
    f1->Get<TButton>("LukKnap")->Click();
    ASSERT_EQ(h.host.waves.size(), 1u);
    // The order matters to the user: the program waits for the sound and then quits. Both the
    // application's own flag and the host's quit request are checked, as either alone would not
    // show that the loop ends.
    EXPECT_EQ(h.host.waves[0].bytes, Resource("DOH"));
    EXPECT_TRUE(h.host.waves[0].wait);
    EXPECT_TRUE(h.app->Terminated());
    EXPECT_TRUE(h.host.quit);
}

TEST_F(BoardGame, NewLettersCostOnePointButNeverTakeTheTotalBelowZero)
{
    Start();
    // Three clicks starting from 2 give 1, then 0, then 0 again, so the third one meets the lower
    // limit.
    f1->TotalPoints = 2;
    f1->NyBogstavLab->Click();
    EXPECT_EQ(f1->AllPointLab->Caption(), "1");
    f1->NyBogstavLab->Click();
    f1->NyBogstavLab->Click();
    EXPECT_EQ(f1->TotalPoints, 0);
    EXPECT_EQ(f1->AllPointLab->Caption(), "0");
    // The click that costs nothing still deals and sounds, hence three sounds.
    EXPECT_EQ(h.host.waves.size(), 3u);
}

TEST_F(BoardGame, ScoreResetsKeepTheHighestBoardNumberAndTheDanishNoteNeedsTheMenuFlag)
{
    Start();
    // Set directly to values other than zero, so that each reset, and the one value that must
    // survive, can be told from the state after a start.
    f1->WordCount = 4;
    f1->TotalPoints = 30;
    f1->HighestBoardNumber = 7;
    f1->AllPointLab->Click();
    EXPECT_EQ(f1->RigtigLabel->Caption(), "0");
    EXPECT_EQ(f1->AllPointLab->Caption(), "0");
    EXPECT_EQ(f1->HighestBoardNumber, 7);
    // The interface is English here, so the click on the score resets without a remark.
    EXPECT_TRUE(h.host.boxes.empty());

    // Sets the flag that the menu item would set, without switching the interface texts.
    f1->UserLanguageDanish = true;
    f1->AllPointLab->Click();
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{" Du Klikkede jo på Skiltet "}));

    f1->TotalPoints = 9;
    // A new game clears the total just like the click on the score, and it too leaves the highest
    // board number alone.
    f1->Get<TButton>("NytSpilKnap")->Click();
    EXPECT_EQ(f1->TotalPoints, 0);
    EXPECT_EQ(f1->HighestBoardNumber, 7);
}

TEST_F(BoardGame, NewBoardClearsTheBoardKeepsTilesAndScoresAndZeroesTheHighest)
{
    Start();
    // Selects tile 2 and then places it on square 7, so there is both a filled square to clear and
    // a hidden tile whose state can be checked.
    f1->Brik(2)->Click();
    AnsiString kept[5];
    for (int i = 1; i <= 5; ++i) kept[i - 1] = f1->Brik(i)->Caption();
    f1->Felt(7)->Click();
    f1->TotalPoints = 12;
    f1->WordCount = 3;
    f1->HighestBoardNumber = 9;
    f1->Get<TButton>("SkemaKnap")->Click();
    for (int k = 1; k <= 25; ++k) {
        // Both letter and colour have to go back; a square that kept its colour would look
        // occupied.
        EXPECT_EQ(f1->Felt(k)->Caption(), "");
        EXPECT_EQ(f1->Felt(k)->Color(), SquareEmpty);
    }
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Caption(), kept[i - 1]);
    EXPECT_FALSE(f1->Brik(2)->Visible());   // stays hidden until the next deal
    EXPECT_EQ(f1->TotalPoints, 12);
    EXPECT_EQ(f1->WordCount, 3);
    // The opposite of the two resets above: those clear the points and keep this number, a new
    // board keeps the points and clears this number.
    EXPECT_EQ(f1->HighestBoardNumber, 0);
    // A plain "0", which tells this written value from the designed caption "00".
    EXPECT_EQ(f1->PladeTalLab->Caption(), "0");
}

TEST_F(BoardGame, LanguagePopupOpensAtTheWindowsCornerPlusOffset)
{
    EXPECT_EQ(f1->PopupMenu1->Items().Items()[0]->Caption(), "SpilleSprog");   // as designed
    Start();
    f1->SetBounds({100, 60, 633, 369});
    f1->Get<TButton>("SprogKnap")->Click();
    ASSERT_EQ(h.host.popups.size(), 1u);
    EXPECT_EQ(h.host.popups[0].menu, f1->PopupMenu1);
    // The window's corner at 100, 60 plus an offset of 170, 40. The popup follows the window, so
    // moving the form moves the menu with it.
    EXPECT_EQ(h.host.popups[0].at, (TPoint{270, 100}));
    // The menu opens through the button's handler and not by itself on a right click.
    EXPECT_FALSE(f1->PopupMenu1->AutoPopup());
    auto& top = f1->PopupMenu1->Items().Items();
    ASSERT_EQ(top.size(), 2u);
    // The English interface texts have replaced the designed caption.
    EXPECT_EQ(top[0]->Caption(), TIniFile(PathToAnsi(dir / "English.ini")).ReadString("Form1", "SpilSprog1Caption", ""));
    // Index 1 of the second submenu is the English interface item; the first submenu holds the
    // game languages.
    EXPECT_EQ(top[1]->Items()[1]->Name(), "Engelsk2");
}

TEST_F(BoardGame, HelpFollowsTheInterfaceLanguageAndKeepsTheLastFileForOtherNames)
{
    Start();
    // The help handler goes by the text in LangEd. "ERROR" names no language, and as no help file
    // has been chosen yet, the click does nothing.
    f1->LangEd->SetText("ERROR");
    f1->Get<TButton>("HelpKnap")->Click();
    EXPECT_TRUE(h.host.helps.empty());   // never set: no help

    // The order of the rows counts: "english" directly follows "English", so it yields the same
    // file even if the spelling is not recognised and the last file is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"German", "DEUKLAVR.HLP"}, {"Danish", "VOMKLAVR.HLP"}, {"English", "ENGKLAVR.HLP"},
        {"english", "ENGKLAVR.HLP"}};
    for (auto [lang, file] : cases) {
        f1->LangEd->SetText(lang);
        f1->Get<TButton>("HelpKnap")->Click();
        ASSERT_FALSE(h.host.helps.empty());
        EXPECT_EQ(h.host.helps.back().file, file) << lang;
        EXPECT_EQ(h.host.helps.back().command, 3);
        EXPECT_EQ(h.host.helps.back().data, 0);
    }
    EXPECT_TRUE(h.host.waves.empty());   // help plays no sound
}

TEST_F(BoardGame, PictureClickPlaysTheSoundFileToItsEndOrReportsItMissing)
{
    Start();
    // Called without Dispatch, so the exception reaches the test itself and its type can be
    // checked. The player must be left closed, or the next click would find it half open.
    EXPECT_THROW(f1->ProgramIcon->Click(), EMCIDeviceError);   // raised inside the handler
    EXPECT_FALSE(f1->MediaPlayer1->IsOpen());
    // The message loop shows it and the program goes on.
    h.app->Dispatch([&] { f1->ProgramIcon->Click(); });
    ASSERT_EQ(h.host.boxes.size(), 1u);
    EXPECT_EQ(h.host.boxes[0].caption, "Vombels MiniKlavrint");
    EXPECT_FALSE(f1->MediaPlayer1->IsOpen());

    // The same click works as soon as the file is there, so the failures before have left nothing
    // behind in the player.
    dir.write("KarmaPom.WAV", Resource("DONE"));
    h.app->Dispatch([&] { f1->ProgramIcon->Click(); });
    // Still the one box from the failed click; success adds none.
    EXPECT_EQ(h.host.boxes.size(), 1u);
    ASSERT_EQ(h.host.waves.size(), 1u);
    EXPECT_TRUE(h.host.waves[0].wait);
    EXPECT_EQ(h.host.waves[0].bytes, Resource("DONE"));
    EXPECT_FALSE(f1->MediaPlayer1->IsOpen());
    // Wait applies to one playback and is off again afterwards.
    EXPECT_FALSE(f1->MediaPlayer1->Wait());
}

TEST_F(BoardGame, MainFormLayoutPlacesTheDesignedControls)
{
    struct Case {
        const char* name;
        TRect bounds;
        TColor color;
    };
    // Bounds are left, top, width and height relative to the parent: Felt7 at 30, 30 is measured
    // inside LMDPanel1, not on the form. Neighbouring squares lie 24 apart while being 25 wide, so
    // they share a border line.
    const Case cases[] = {
        {"LMDPanel1", {18, 18, 133, 133}, 0x004080FF}, {"Felt1", {6, 6, 25, 25}, clWhite},
        {"Felt25", {102, 102, 25, 25}, clWhite},       {"Felt7", {30, 30, 25, 25}, clWhite},
        {"Brik1", {18, 252, 40, 40}, clYellow},        {"Brik5", {210, 252, 40, 40}, clYellow},
        {"PladeTalLab", {378, 12, 73, 61}, 0x00FFB0DF}, {"RigtigLabel", {456, 12, 67, 61}, clLime},
        {"AllPointLab", {528, 12, 91, 61}, clBlue},    {"LMDLabel1", {174, 0, 181, 163}, 0x00A3ACFE},
        {"NyBogstavLab", {264, 216, 97, 127}, 0x0000FF80}, {"SprogKnap", {380, 144, 41, 211}, clRed},
        {"LukKnap", {534, 324, 79, 31}, clBlack},      {"OmKnap", {444, 336, 67, 19}, 0x00FF0080},
    };
    for (const Case& c : cases) {
        auto* ctl = f1->Get<TControl>(c.name);
        EXPECT_EQ(ctl->Bounds(), c.bounds) << c.name;
        EXPECT_EQ(ctl->Color(), c.color) << c.name;
    }
    EXPECT_EQ(f1->Felt(7)->Parent(), f1->Get<TPanel>("LMDPanel1"));
    // One caption string is split into lines at its "||" marks; the blank after "på" belongs to
    // the line and is kept.
    EXPECT_EQ(f1->Get<TButton>("ListeKnap")->CaptionLines(),
              (std::vector<AnsiString>{"Se", ansi("på "), "List", "erne"}));
    EXPECT_EQ(f1->Get<TButton>("OmKnap")->GradientTo(), clFuchsia);
    EXPECT_EQ(utf8(f1->NyBogstavLab->Hint()), "Klik HER for et sæt \r\nNYE BOGSTAVER\r\nKoster kun ET POINT.");
    EXPECT_EQ(utf8(f1->Get<TLabel>("LMDLabel4")->Caption()), "Højeste Pladetal");
    // These controls are never seen but carry state the game works with: FeedEdit the last letter
    // dealt, LangEd the interface language, PreLab1 a letter of the deal.
    for (const char* hidden : {"PreLab1", "FeedEdit", "EditN12", "ListBox4", "LangEd", "ListLangEd"})
        EXPECT_FALSE(f1->Get<TControl>(hidden)->Visible()) << hidden;
    EXPECT_TRUE(f1->ListBox(1)->Sorted());
}

// ---------------------------------------------------------------- dealing

TEST_F(BoardGame, DealingNeverRepeatsALetterInARowAcrossDeals)
{
    Start();
    // Starts with the last tile of the first deal, so the rule is checked across the border
    // between two deals as well as inside one.
    AnsiString last = f1->Brik(5)->Caption();
    for (int deal = 0; deal < 2000; ++deal) {
        f1->NewLetters();
        for (int i = 1; i <= 5; ++i) {
            AnsiString l = f1->Brik(i)->Caption();
            ASSERT_EQ(l.size(), 1u);
            // ASSERT stops at the first repeat and names the deal and tile, instead of reporting
            // thousands of follow-up failures.
            ASSERT_NE(l, last) << "deal " << deal << " tile " << i;
            last = l;
        }
        // FeedEdit carries the last letter over to the next deal. Without it the first tile of a
        // deal could repeat the fifth tile of the one before.
        ASSERT_EQ(f1->FeedEdit->Text(), last);
    }
}

TEST_F(BoardGame, ACompleteDealIsLeftAlone)
{
    Start();
    AnsiString feed = f1->FeedEdit->Text();
    std::vector<AnsiString> tiles;
    for (int i = 1; i <= 5; ++i) tiles.push_back(f1->Brik(i)->Caption());
    int draws = 0;
    // Counts the calls and returns the highest index allowed. With all five tiles filled no number
    // may be drawn at all, so a stray call to DealLetters cannot change a player's letters.
    SetRandomSource([&](int n) { ++draws; return n - 1; });
    TForm2::DealLetters();
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(f1->FeedEdit->Text(), feed);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Caption(), tiles[i - 1]);
}

TEST_F(BoardGame, DuringADealTheTilesStayEmptyAndTakeTheLettersWhenComplete)
{
    Start();
    f1->FeedEdit->SetText("Z");   // the deal is complete: nothing is received
    // Empties the letters but leaves FeedEdit at "Z", so the first letter drawn, an A, is no
    // repeat.
    TForm2::ClearTiles();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->PreLab(i)->Caption(), "");
    // Draw the same index twice, then others: the repeat is dropped.
    std::vector<int> draws = {0, 0, 10, 0, 13, 17, 20};
    std::size_t next = 0;
    SetRandomSource([&](int) { return draws[next++]; });
    TForm2::DealLetters();
    EXPECT_EQ(next, 6u);
    std::string dealt;
    for (int i = 1; i <= 5; ++i) dealt += f1->Brik(i)->Caption();
    EXPECT_EQ(dealt, "ABACD");   // English table: 0 A, 10 B, 13 C, 17 D
}

namespace {
// The letter tables of the game: each letter with its weight (its number of
// indices), in index order from 0.
struct Run {
    const char* letter;   // UTF-8
    int weight;
};
// The first index of a letter is the sum of the weights before it. Changing one weight therefore
// moves all later letters, and with them the fixed indices and sizes checked below.
const Run kDanishRuns[] = {{"A", 10}, {"B", 3}, {"C", 1}, {"D", 3},  {"E", 11}, {"F", 3}, {"G", 3}, {"H", 3},
                           {"I", 11}, {"J", 2}, {"K", 3}, {"L", 3},  {"M", 3},  {"N", 3}, {"O", 9}, {"P", 3},
                           {"Q", 1},  {"R", 3}, {"S", 3}, {"T", 3},  {"U", 10}, {"V", 3}, {"W", 1}, {"X", 1},
                           {"Y", 9},  {"Z", 1}, {"Æ", 7}, {"Ø", 12}, {"Å", 8}};
// A has indices 0 to 9, B 10 to 12, C 13 and 14, D 15 to 17. The trace of the deal above depends
// on these ranges.
const Run kEnglishRuns[] = {{"A", 10}, {"B", 3}, {"C", 2}, {"D", 3}, {"E", 10}, {"F", 3}, {"G", 3},
                            {"H", 3},  {"I", 11}, {"J", 2}, {"K", 3}, {"L", 3},  {"M", 3}, {"N", 3},
                            {"O", 9},  {"P", 3}, {"Q", 1}, {"R", 3}, {"S", 3},  {"T", 3}, {"U", 10},
                            {"V", 3},  {"W", 6}, {"X", 1}, {"Y", 4}, {"Z", 1}};
const Run kGermanRuns[] = {{"A", 10}, {"B", 3}, {"C", 1}, {"D", 3}, {"E", 11}, {"F", 3}, {"G", 3}, {"H", 3},
                           {"I", 11}, {"J", 2}, {"K", 3}, {"L", 3}, {"M", 3},  {"N", 3}, {"O", 9}, {"P", 3},
                           {"Q", 1},  {"R", 3}, {"S", 3}, {"T", 3}, {"U", 10}, {"V", 3}, {"W", 1}, {"X", 1},
                           {"Y", 6},  {"Z", 6}, {"Ä", 7}, {"Ö", 7}, {"Ü", 7},  {"ß", 4}};

std::span<const Run> Runs(TLanguage lang)
{
    switch (lang) {
    case TLanguage::Danish: return kDanishRuns;
    case TLanguage::German: return kGermanRuns;
    // English is the fallback for any other value.
    default: return kEnglishRuns;
    }
}

// The whole table, index by index (code page 1252 letters).
std::string DesignTable(TLanguage lang)
{
    std::string t;
    // Turns each letter from UTF-8 into its single code page byte and repeats it by weight. Taking
    // the first byte of the UTF-8 text would give the wrong character for Æ or ß.
    for (const Run& r : Runs(lang)) t.append(static_cast<std::size_t>(r.weight), ansi(r.letter).at(0));
    return t;
}

// Expected weights of each table.
std::map<char, int> Weights(TLanguage lang)
{
    std::map<char, int> w;
    // Adds instead of assigning, so a letter listed in two runs would get the sum of both.
    for (const Run& r : Runs(lang)) w[ansi(r.letter).at(0)] += r.weight;
    return w;
}
}   // namespace

TEST(LetterTables, EveryIndexDealsTheLetterOfItsLanguagesTable)
{
    for (TLanguage lang : {TLanguage::Danish, TLanguage::English, TLanguage::German}) {
        const std::span<const char> table = LetterTable(lang);
        // Compared as UTF-8 so that a failure prints readable letters. Comparing the whole string
        // checks the order of the indices as well as the weights.
        EXPECT_EQ(utf8(std::string(table.begin(), table.end())), utf8(DesignTable(lang)))
            << "language " << static_cast<int>(lang);
    }
    // Guards the expected tables themselves: a typing error in a weight changes the sum and is
    // caught here.
    EXPECT_EQ(DesignTable(TLanguage::Danish).size(), 136u);
    EXPECT_EQ(DesignTable(TLanguage::English).size(), 109u);
    EXPECT_EQ(DesignTable(TLanguage::German).size(), 136u);
}

TEST(LetterTables, SizesAndLettersOfEachLanguage)
{
    EXPECT_EQ(LetterTable(TLanguage::Danish).size(), 136u);
    EXPECT_EQ(LetterTable(TLanguage::English).size(), 109u);
    EXPECT_EQ(LetterTable(TLanguage::German).size(), 136u);
    auto dk = Weights(TLanguage::Danish);
    auto en = Weights(TLanguage::English);
    auto de = Weights(TLanguage::German);
    EXPECT_EQ(dk[ansi("Ø")[0]], 12);
    EXPECT_EQ(dk[ansi("Å")[0]], 8);
    EXPECT_EQ(dk['Y'], 9);
    EXPECT_EQ(en['W'], 6);
    EXPECT_EQ(en['C'], 2);
    // The lookups above use letters that exist, so operator[] has not added entries and the size
    // is the number of letters.
    EXPECT_EQ(en.size(), 26u);
    EXPECT_EQ(de[ansi("ß")[0]], 4);
    EXPECT_EQ(de['Z'], 6);
    // Uses count, because operator[] would add the missing letter to the map.
    EXPECT_EQ(dk.count(ansi("Ä")[0]), 0u);
    EXPECT_EQ(de.count(ansi("Æ")[0]), 0u);
    // Index ranges: the table is in alphabetical runs (Danish Æ 109-115).
    EXPECT_EQ(LetterTable(TLanguage::Danish)[109], ansi("Æ")[0]);
    // The four ß take the last indices of the German table: 136 - 4 = 132.
    EXPECT_EQ(LetterTable(TLanguage::German)[132], ansi("ß")[0]);
    EXPECT_EQ(LetterTable(TLanguage::English)[108], 'Z');
}

TEST_F(BoardGame, DealtLetterFrequenciesFollowTheWeightsWithoutTheLastLetter)
{
    Start();
    for (TLanguage lang : {TLanguage::Danish, TLanguage::English, TLanguage::German}) {
        // The flags are set directly, so no menu click is needed and no Danish or German word list
        // has to exist.
        f1->GameLanguageDanish = lang == TLanguage::Danish;
        f1->GameLanguageEnglish = lang == TLanguage::English;
        f1->GameLanguageGerman = lang == TLanguage::German;
        // A fixed seed makes the sequence repeatable, so the statistical check gives the same
        // result on every run.
        RandSeed(777);
        std::map<char, int> seen;
        std::map<char, double> expected;
        auto w = Weights(lang);
        const double total = static_cast<double>(LetterTable(lang).size());
        int n = 0;
        for (int deal = 0; deal < 8000; ++deal) {
            // Read before the deal, because DealLetters replaces it with the new fifth letter.
            char prev = f1->FeedEdit->Text()[0];
            TForm2::ClearTiles();
            TForm2::DealLetters();
            for (int i = 1; i <= 5; ++i) {
                char c = f1->Brik(i)->Caption()[0];
                ++seen[c];
                ++n;
                // Each letter's chance is its weight among the letters other than the previous.
                auto it = w.find(prev);
                // The previous letter can be missing from the table when the language has just
                // changed, for instance an Å from the Danish round at the start of the English
                // one. It then takes no weight away.
                const double prevWeight = it == w.end() ? 0 : it->second;
                // Example in English after an A: 109 - 10 = 99 indices remain, so B is expected
                // with 3/99. Summing these chances over all draws gives the expected count even
                // though the chance changes from draw to draw.
                for (auto [l, weight] : w)
                    if (l != prev) expected[l] += weight / (total - prevWeight);
                prev = c;
            }
        }
        double chi2 = 0;
        // Sum of squared deviations, each divided by its expected count. A letter that was never
        // dealt is entered in `seen` as 0 here and adds its full expected count.
        for (auto [l, e] : expected) chi2 += (seen[l] - e) * (seen[l] - e) / e;
        // 28-32 degrees of freedom: chi-square above 70 happens by chance far below 0.1 %.
        EXPECT_LT(chi2, 70.0) << static_cast<int>(lang);
        // The expected letters are all in `seen` by now, so a larger size would mean that a letter
        // outside the table was dealt.
        EXPECT_EQ(seen.size(), w.size());
        EXPECT_EQ(n, 40000);
    }
}

TEST_F(BoardGame, PictureClickReportsADamagedSoundFileAndAMissingDevice)
{
    Start();
    struct Case {
        const char* what;
        std::string file;   // karmapom.wav, or nothing
        bool device;
        const char* message;
    };
    const std::string done = Resource("DONE");
    // Each row breaks one thing: half a sound file, four bytes that are no complete wave, a good
    // file without a device, and no file at all. The device is present in the other rows, so their
    // messages come from the file.
    const Case cases[] = {
        {"damaged", done.substr(0, done.size() / 2), true, TMediaPlayer::CannotPlayMessage},
        {"no wave at all", "RIFF", true, TMediaPlayer::CannotPlayMessage},
        {"no sound device", done, false, TMediaPlayer::NoDeviceMessage},
        {"missing", "", true, TMediaPlayer::FileNotFoundMessage},
    };
    for (const Case& c : cases) {
        // Clears the file of the previous row. Removing a file that is not there is no error, so
        // this also works in the first round.
        std::filesystem::remove(dir / "karmapom.wav");
        // An empty string means that no file is written, which is how the last row gets its
        // missing file.
        if (!c.file.empty()) dir.write("karmapom.wav", c.file);
        h.host.waveOutput = c.device;
        h.host.boxes.clear();
        h.app->Dispatch([&] { f1->ProgramIcon->Click(); });
        ASSERT_EQ(h.host.boxes.size(), 1u) << c.what;
        EXPECT_EQ(h.host.boxes[0].text, c.message) << c.what;
        EXPECT_EQ(h.host.boxes[0].caption, "Vombels MiniKlavrint") << c.what;
        // Whatever went wrong, the player ends closed and nothing has reached the host's sound
        // output.
        EXPECT_FALSE(f1->MediaPlayer1->IsOpen()) << c.what;
        EXPECT_TRUE(h.host.waves.empty()) << c.what;
    }
}

TEST(BoardForms, NoFormVariableOutlivesItsForm)
{
    TempDir dir;
    WriteEnglishLists(dir);
    // Makes the temporary folder the current one, so the forms find their word lists there.
    CurrentDirScope cwd(dir.path());
    // The password dialog's creation writes TAV.TAV: into the test's own folder.
    const auto programDir = ProgramDir();
    SetProgramDir(dir.path());
    // A destructor puts the program folder back even when the test is left early. As the last of
    // these locals it is destroyed first, so the old path is in force again before the temporary
    // folder goes.
    struct Restore {
        std::filesystem::path dir;
        ~Restore() { SetProgramDir(dir); }
    } restore{programDir};
    {
        // The application lives just inside this block. Its end destroys the forms, and the checks
        // after the block see what that did to the global pointers.
        HeadlessApp h;
        h.app->CreateForm<TForm1>();
        h.app->CreateForm<TForm2>();
        h.app->CreateForm<TForm3>();
        h.app->CreateForm<TAboutBox>();
        h.app->CreateForm<TPasswordDlg>();
        h.app->CreateForm<TNewPassDlg>();
        EXPECT_TRUE(Form1 && Form2 && Form3 && AboutBox && PasswordDlg && NewPassDlg);
        // A second password dialog leaves the variable on the newest; the first
        // one going does not clear it.
        auto* first = PasswordDlg;
        // Creation moves the variable to the new dialog at once. Destroying the older one must
        // compare before clearing: an unconditional reset to null would lose the dialog that is
        // still alive.
        auto* second = h.app->CreateForm<TPasswordDlg>();
        EXPECT_EQ(PasswordDlg, second);
        delete first;
        EXPECT_EQ(PasswordDlg, second);
    }
    // A pointer still set here would refer to a destroyed form, and the next application in the
    // same process could mistake it for a living one.
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form3, nullptr);
    EXPECT_EQ(AboutBox, nullptr);
    EXPECT_EQ(PasswordDlg, nullptr);
    EXPECT_EQ(NewPassDlg, nullptr);
}
