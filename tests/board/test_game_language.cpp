// The settings file vomklavr.ini, the saved languages applied at the first
// activation, and the game language chosen from the language menu.

#include "common/Passwords.h"
#include "platform/IniFiles.h"

#include "tests/board/BoardFixture.h"

namespace {

// Index i names the list of words with i + 2 letters, so the words written to these files must
// keep the same order.
const char* const kDanishFiles[] = {"2bogstav.wdl", "3bogstav.wdl", "4bogstav.wdl", "5bogstav.wdl"};
const char* const kGermanFiles[] = {"2buchst.wdl", "3buchst.wdl", "4buchst.wdl", "5buchst.wdl"};

class GameLanguage : public BoardGame {
protected:
    // Gives each Danish and German list a single word, so the first word in a list box tells which
    // language was loaded.
    GameLanguage()
    {
        // Word i has i + 2 letters, counted after the conversion by ansi(): "BÅD" and "MAß" are
        // three letters each, though they take four bytes in a UTF-8 source.
        const char* danish[] = {"ØL", "BÅD", "ÆBLE", "ÆRTER"};
        const char* german[] = {"ÖL", "MAß", "ÜBEN", "ÄPFEL"};
        for (int i = 0; i < 4; ++i) {
            dir.write(kDanishFiles[i], ansi(danish[i]) + "\r\n");
            dir.write(kGermanFiles[i], ansi(german[i]) + "\r\n");
        }
    }

    // Shows the main form without clearing what the first activation showed.
    void Activate()
    {
        // The script must be in place before Show(), because the first activation opens the about
        // box as a modal form and something has to close it.
        h.host.modalScripts["AboutBox"] = [](TForm& f) { f.SetModalResult(mrOk); };
        f1->Show();
    }

    // Opens the file anew on each call, so the answer is what stands on disk now and not what the
    // form remembers. A missing file, section or key comes back as "ERROR".
    AnsiString Setting(std::string_view section, std::string_view key) const
    {
        return TIniFile(PathToAnsi(dir / "vomklavr.ini")).ReadString(section, key, "ERROR");
    }

    // A text of the shipped interface-text file, section Form1.
    AnsiString Shipped(std::string_view file, std::string_view key) const
    {
        // Expected captions are looked up rather than typed in, so rewording an interface text
        // does not break these tests.
        return TIniFile(PathToAnsi(dir / file)).ReadString("Form1", key, "ERROR");
    }

    // List n holds the words of n + 1 letters: 1 is the two-letter list and 4 the five-letter
    // list. An empty list gives an empty string, which matches none of the expected words.
    std::string FirstWord(int list) const
    {
        const auto& items = f1->ListBox(list)->Items();
        return items.Count() > 0 ? utf8(items[0]) : std::string();
    }

    TMenuItem* Item(std::string_view name) const { return f1->Get<TMenuItem>(name); }

    // Chooses a menu item as the player does: through the message loop.
    void Choose(std::string_view name)
    {
        // A switch that fails inside Dispatch shows up as a message box in h.host.boxes, which is
        // where the failure tests look for it.
        h.app->Dispatch([&] { Item(name)->Click(); });
    }

    // True when all five tiles carry exactly one character. Visibility is not looked at, so a tile
    // already placed on the board counts as dealt once it has a new letter.
    bool TilesDealt() const
    {
        for (int i = 1; i <= 5; ++i)
            if (f1->Brik(i)->Caption().size() != 1) return false;
        return true;
    }

    TButton* Button() const { return f1->SprogKnap; }
};

}   // namespace

TEST_F(GameLanguage, FirstStartCreatesTheSettingsFileAndAppliesEnglish)
{
    // Has to happen before Activate(), since the first activation is what looks for the file.
    std::filesystem::remove(dir / "vomklavr.ini");
    Activate();

    // Stops here if boxes are missing, because the next lines index into the list. The exact count
    // is checked after the texts, so a surplus box still leaves the texts compared.
    ASSERT_GE(h.host.boxes.size(), 2u);
    EXPECT_EQ(h.host.BoxTexts()[0], " INI-Filen IKKE Fundet. Skriver NY INI-fil. ");
    EXPECT_EQ(h.host.BoxTexts()[1], " New INI-fil written. Check and perhaps change password.");
    EXPECT_EQ(h.host.boxes.size(), 2u);

    const auto file = dir.read("vomklavr.ini");
    ASSERT_TRUE(file);
    EXPECT_EQ(Setting("Sprog", "Sprog"), "English");
    EXPECT_EQ(Setting("Sprog", "Lists"), "English");
    const AnsiString stored = Setting("Kodeord", "Adgangskode");
    // The password is stored in a converted form: it must be recognised as such, match "bolgu",
    // and the plain word may not occur anywhere in the file.
    EXPECT_TRUE(IsStoredPassword(stored)) << stored;
    EXPECT_TRUE(PasswordMatches("bolgu", stored));
    EXPECT_EQ(file->find("bolgu"), std::string::npos);
    // Written in this order: both languages first, then the password's section.
    EXPECT_LT(file->find("Sprog=English"), file->find("Lists=English"));
    // find() gives npos, the largest value, for a text that is absent, so these comparisons show
    // only the order. That the keys exist is settled by the Setting() checks above.
    EXPECT_LT(file->find("Lists=English"), file->find("[Kodeord]"));

    EXPECT_EQ(f1->LangEd->Text(), "English");
    EXPECT_EQ(f1->ListLangEd->Text(), "English");
    EXPECT_EQ(f1->Get<TButton>("EvalKnap")->Caption(), Shipped("English.ini", "EvalKnapCaption"));
    EXPECT_TRUE(f1->GameLanguageEnglish);
    EXPECT_FALSE(f1->GameLanguageDanish || f1->GameLanguageGerman);
    EXPECT_EQ(FirstWord(1), "AN");
    EXPECT_TRUE(TilesDealt());
    EXPECT_EQ(Button()->Caption(), "E||N||G||L||I||S||H");
    EXPECT_EQ(Button()->Color(), clBlue);
    EXPECT_EQ(Button()->Font().Color, clWhite);
    ASSERT_EQ(h.host.modals.size(), 1u);   // the about box follows
    // Applying the saved language at start does not count as a menu choice.
    EXPECT_FALSE(f1->UserLanguageEnglish);
}

TEST_F(GameLanguage, SavedLanguagesAreAppliedInterfaceFirstThenGame)
{
    struct Case {
        const char* ui;
        const char* lists;
        const char* textFile;
        const char* button;
        TColor face, text;
        const char* firstWord;
    };
    // Eight of the nine pairs; English with English is covered by the first start. The caption
    // names the game language in the interface language, so German reads TYSK under Danish, while
    // the colours and the first word depend on the game language alone.
    const Case cases[] = {
        {"Danish", "German", "dansk.ini", "T||Y||S||K|| || ", clBlack, clYellow, "ÖL"},
        {"English", "German", "English.ini", "G||E||R||M||A||N", clBlack, clYellow, "ÖL"},
        {"German", "German", "deutsch.ini", "D||E||U||T||S||C||H", clBlack, clYellow, "ÖL"},
        {"Danish", "Danish", "dansk.ini", "D||A||N||S||K||", clRed, clWhite, "ØL"},
        {"English", "Danish", "English.ini", "D||A||N||I||S||H", clRed, clWhite, "ØL"},
        {"German", "Danish", "deutsch.ini", "D||Ä||N||I||S||C||H", clRed, clWhite, "ØL"},
        {"Danish", "English", "dansk.ini", "E||N||G||E||L||S||K", clBlue, clWhite, "AN"},
        {"German", "English", "deutsch.ini", "E||N||G||L||I||S||C||H", clBlue, clWhite, "AN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ui) + " / " + c.lists);
        // A fresh start for each case: the button and flags as designed.
        Button()->SetCaption("S||P||R||O||G");
        // All cases share one form, so without this reset a value left by the previous case could
        // satisfy the checks.
        Button()->SetColor(clRed);
        f1->GameLanguageDanish = f1->GameLanguageEnglish = f1->GameLanguageGerman = false;
        dir.write("vomklavr.ini", SettingsFile(c.ui, c.lists));
        h.host.boxes.clear();
        // One click reads the settings file and applies both languages, which lets the cases
        // repeat what otherwise happens only at the first activation.
        Form3->oxButton5->Click();
        EXPECT_TRUE(h.host.boxes.empty());
        EXPECT_EQ(f1->LangEd->Text(), c.ui);
        EXPECT_EQ(f1->ListLangEd->Text(), c.lists);
        EXPECT_EQ(f1->Get<TButton>("LukKnap")->Caption(), Shipped(c.textFile, "LukKnapCaption"));
        EXPECT_EQ(utf8(Button()->Caption()), c.button);
        EXPECT_EQ(Button()->Color(), c.face);
        EXPECT_EQ(Button()->Font().Color, c.text);
        EXPECT_EQ(FirstWord(1), c.firstWord);
        EXPECT_TRUE(TilesDealt());
        // Applying the saved languages must leave both saved names as they were.
        EXPECT_EQ(Setting("Sprog", "Lists"), c.lists);
        EXPECT_EQ(Setting("Sprog", "Sprog"), c.ui);
    }
}

TEST_F(GameLanguage, ASavedGameLanguageThatIsNoLanguagePlaysEnglishAndLeavesTheFileAlone)
{
    // "english" in lower case names no language, exactly like a missing key.
    const std::string files[] = {
        SettingsFile("Danish", "english"),
        SettingsFile("Danish", "ERROR"),
        "[Sprog]\r\nSprog=Danish\r\n",
        "[Sprog]\r\nSprog=Danish\r\nLists=Klingon\r\n[Kodeord]\r\nAdgangskode=x\r\n",
    };
    // The four files cover a wrong case, the text "ERROR" itself, an absent key and an unknown
    // name. All must end in the same English game.
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Button()->SetCaption("S||P||R||O||G");
        f1->GameLanguageDanish = true;   // a switch leaves the previous flags
        f1->GameLanguageEnglish = f1->GameLanguageGerman = false;
        dir.write("vomklavr.ini", file);
        h.host.boxes.clear();
        Form3->oxButton5->Click();
        EXPECT_TRUE(h.host.boxes.empty());
        // The fallback to English is not written back: the file must be the same byte for byte.
        EXPECT_EQ(dir.read("vomklavr.ini"), file);
        EXPECT_TRUE(f1->GameLanguageEnglish);
        // Danish was set before the click, so this shows that the fallback also clears the flag of
        // the language before it.
        EXPECT_FALSE(f1->GameLanguageDanish || f1->GameLanguageGerman);
        EXPECT_EQ(FirstWord(1), "AN");
        EXPECT_TRUE(TilesDealt());
        EXPECT_EQ(Button()->Caption(), "E||N||G||E||L||S||K");   // English under Danish
        EXPECT_EQ(Button()->Color(), clBlue);
        // After a fallback this field and the flags disagree, so the flags are what tells the
        // language in play.
        EXPECT_NE(f1->ListLangEd->Text(), "English");   // keeps what was read
    }
}

TEST_F(GameLanguage, AnInterfaceLanguageThatIsNoLanguageKeepsTheDesignAndTheButtonCaption)
{
    // Read before Activate(), because applying an interface language replaces these texts.
    const AnsiString designedEval = f1->Get<TButton>("EvalKnap")->Caption();
    const AnsiString designedHint = f1->NyBogstavLab->Hint();
    const std::string file = SettingsFile("english", "German");
    dir.write("vomklavr.ini", file);
    Activate();
    EXPECT_TRUE(h.host.boxes.empty());
    EXPECT_EQ(f1->LangEd->Text(), "english");
    EXPECT_EQ(f1->Get<TButton>("EvalKnap")->Caption(), designedEval);
    EXPECT_EQ(f1->NyBogstavLab->Hint(), designedHint);
    // The two names are judged separately: an unknown interface language does not hinder a valid
    // game language.
    EXPECT_TRUE(f1->GameLanguageGerman);
    EXPECT_EQ(Button()->Caption(), "S||P||R||O||G");   // no caption for that name
    EXPECT_EQ(Button()->Color(), clBlack);             // but the colours of German
    EXPECT_EQ(Button()->Font().Color, clYellow);
    EXPECT_EQ(Setting("Sprog", "Sprog"), "english");
    ASSERT_EQ(h.host.modals.size(), 1u);   // the game goes on: about box, new game
    EXPECT_TRUE(TilesDealt());
}

TEST_F(GameLanguage, ChoosingAGameLanguageMidRoundKeepsTheBoardAndDealsAfresh)
{
    Start();
    // An arbitrary score to recognise later: neither the switch nor the repeated switches may
    // change it.
    f1->TotalPoints = 7;
    f1->BrikClick(2);
    // Taken between the two clicks, while tile 2 is selected and its letter is not yet on the
    // board. Square 13 must still show it after the switch.
    const AnsiString letter = f1->SelectedLetter;
    f1->FeltClick(13);
    f1->BrikClick(4);
    f1->FeltClick(14);
    const auto words = Words();
    // Drops the sounds made by placing the tiles, so that only the switch itself is heard below.
    h.host.waves.clear();

    Choose("Tysk1");
    EXPECT_TRUE(h.host.waves.empty());   // no click sound
    EXPECT_EQ(f1->Felt(13)->Caption(), letter);
    EXPECT_EQ(Words(), words);
    EXPECT_TRUE(TilesDealt());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Color(), clYellow) << i;
    // Tiles 2 and 4 lie on the board. They get new letters like the others but stay hidden, so the
    // switch does not hand the player extra tiles.
    EXPECT_FALSE(f1->Brik(2)->Visible());
    EXPECT_FALSE(f1->Brik(4)->Visible());
    EXPECT_TRUE(f1->Brik(1)->Visible());
    EXPECT_EQ(Setting("Sprog", "Lists"), "German");
    EXPECT_EQ(f1->ListLangEd->Text(), "German");
    EXPECT_TRUE(f1->GameLanguageGerman);
    EXPECT_FALSE(f1->GameLanguageEnglish || f1->GameLanguageDanish);
    // Looks at the last list, which shows that the load went through all four files.
    EXPECT_EQ(FirstWord(4), "ÄPFEL");
    EXPECT_EQ(f1->TotalPoints, 7);
    EXPECT_EQ(Button()->Caption(), "G||E||R||M||A||N");

    // The same language again reloads and deals five new letters, for nothing.
    std::vector<AnsiString> before;
    for (int i = 1; i <= 5; ++i) before.push_back(f1->Brik(i)->Caption());
    // Changing the file between two choices of the same language proves that the list is read from
    // disk again and not kept.
    dir.write("2buchst.wdl", "JA\r\n");
    bool changed = false;
    // A new deal may happen to repeat the same five letters, so up to five deals are tried and one
    // differing tile is enough. before[0] belongs to tile 1, hence i - 1.
    for (int tries = 0; tries < 5 && !changed; ++tries) {
        Choose("Tysk1");
        for (int i = 1; i <= 5; ++i) changed = changed || f1->Brik(i)->Caption() != before[i - 1];
    }
    EXPECT_TRUE(changed);
    EXPECT_EQ(FirstWord(1), "JA");
    EXPECT_EQ(f1->TotalPoints, 7);
}

TEST_F(GameLanguage, EachMenuItemSetsItsLanguageAndTheButtonByTheInterfaceLanguage)
{
    Start();   // English interface
    struct Case {
        const char* item;
        const char* name;
        const char* button;
        TColor face;
        const char* firstWord;
    };
    // The cases run on from each other without a reset. Danish comes first, so that Engelsk1 has a
    // real change to make in a game that began in English.
    const Case cases[] = {
        {"Dansk1", "Danish", "D||A||N||I||S||H", clRed, "ØL"},
        {"Engelsk1", "English", "E||N||G||L||I||S||H", clBlue, "AN"},
        {"Tysk1", "German", "G||E||R||M||A||N", clBlack, "ÖL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Choose(c.item);
        EXPECT_TRUE(h.host.boxes.empty());
        EXPECT_EQ(f1->ListLangEd->Text(), c.name);
        EXPECT_EQ(Setting("Sprog", "Lists"), c.name);
        EXPECT_EQ(Button()->Caption(), c.button);
        EXPECT_EQ(Button()->Color(), c.face);
        EXPECT_EQ(FirstWord(1), c.firstWord);
    }
}

// Fixes the order of a switch: flags and settings file first, then the word lists, then the deal
// and the button. A failed load therefore leaves the new language saved beside the old button.
TEST_F(GameLanguage, AMissingWordListEndsTheSwitchWithTheFlagsAndTheFileAlreadyChanged)
{
    struct Case {
        const char* item;
        const char* missing;
        const char* name;
        const char* listLangAfter;   // Dansk1 sets the name last
    };
    // The field is set to "English" before each case. Tysk1 has replaced it when the load fails,
    // so "German" is expected; Dansk1 has not got that far, so "English" remains.
    const Case cases[] = {
        {"Dansk1", "4bogstav.wdl", "Danish", "English"},
        {"Engelsk1", "4letters.wdl", "English", "English"},
        {"Tysk1", "4buchst.wdl", "German", "German"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Start each case from a German game with its button set.
        f1->ListLangEd->SetText("English");
        // Needs the complete German lists, so it must run before the case's file is removed.
        TForm2::UseGermanWordLists();
        const AnsiString caption = Button()->Caption();
        const TColor face = Button()->Color();
        // Kept so the file can be put back at the end of the case, and the next one again starts
        // from a full set.
        const std::string saved = *dir.read(c.missing);
        std::filesystem::remove(dir / c.missing);
        h.host.boxes.clear();

        Choose(c.item);
        ASSERT_EQ(h.host.boxes.size(), 1u);
        EXPECT_EQ(h.host.boxes[0].text, std::string("Cannot open file ") + c.missing);
        // The deal comes after the load, so no tile has a letter when the load fails.
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Caption(), "") << i;
        EXPECT_EQ(Setting("Sprog", "Lists"), c.name);
        EXPECT_EQ(f1->ListLangEd->Text(), c.listLangAfter);
        EXPECT_EQ(Button()->Caption(), caption);
        EXPECT_EQ(Button()->Color(), face);
        // Compares the text of the name, not the pointer. Only the Danish case expects true: its
        // flag is already set although its lists never finished loading.
        EXPECT_EQ(TForm2::CurrentGameLanguage() == TLanguage::Danish, c.name == std::string("Danish"));
        dir.write(c.missing, saved);
    }
}

TEST_F(GameLanguage, ASettingsFileThatCannotBeWrittenStopsTheSwitchBeforeTheLoad)
{
    Start();
    std::filesystem::remove(dir / "vomklavr.ini");
    // A directory of that name makes opening the file for writing fail, whatever rights the test
    // runs with.
    std::filesystem::create_directory(dir / "vomklavr.ini");   // in the way of any write
    Choose("Tysk1");
    ASSERT_EQ(h.host.boxes.size(), 1u);
    EXPECT_EQ(h.host.boxes[0].text, "Unable to write to " + PathToAnsi(dir / "vomklavr.ini"));
    EXPECT_EQ(FirstWord(1), "AN");   // the English lists stay
    // Start() had dealt five letters, so empty captions show that the tiles are cleared before the
    // settings file is written.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Caption(), "") << i;
    EXPECT_TRUE(f1->GameLanguageGerman);
}

TEST_F(GameLanguage, ASettingsFileDeletedWhileRunningGetsOnlyTheSwitchedKey)
{
    Start();
    std::filesystem::remove(dir / "vomklavr.ini");
    Choose("Dansk1");
    EXPECT_TRUE(h.host.boxes.empty());
    // The write makes a new file with its one key. The interface language and the password section
    // are not restored by a switch.
    EXPECT_EQ(dir.read("vomklavr.ini"), "[Sprog]\r\nLists=Danish\r\n");
}

TEST_F(GameLanguage, ASettingsFileThatCannotBeCreatedAtStartIsReportedAndTheProgramGoesOn)
{
    std::filesystem::remove(dir / "vomklavr.ini");
    std::filesystem::create_directory(dir / "sub");
    // Only "sub" was created. The folder below it is absent, so the settings file can be neither
    // found nor created there.
    SetProgramDir(dir / "sub" / "missing");   // a directory that does not exist
    Activate();
    ASSERT_EQ(h.host.boxes.size(), 2u);
    EXPECT_EQ(h.host.BoxTexts()[0], " INI-Filen IKKE Fundet. Skriver NY INI-fil. ");
    // rfind with position 0 can match only at the start, so this tests the beginning of the text
    // and leaves the path after it open.
    EXPECT_EQ(utf8(h.host.boxes[1].text).rfind("Unable to write to ", 0), 0u);
    EXPECT_TRUE(h.host.modals.empty());   // the rest of the first activation is skipped
    // Since the skipped part includes the first new game, the player's own click has to be able to
    // start one.
    f1->Get<TButton>("NytSpilKnap")->Click();
    EXPECT_TRUE(TilesDealt());
}

TEST_F(GameLanguage, TheHiddenFormCarriesFiveButtonsForTheLanguageRoutines)
{
    struct Case {
        const char* name;
        const char* caption;
        int top;
    };
    // The buttons stand in one column, 42 apart: 12, 54, 96, 138, 180. In the bounds compared
    // below, 88 and 30 are width and height.
    const Case cases[] = {{"oxButton1", "Dansk", 12},    {"oxButton2", "Tysk", 54},
                          {"oxButton3", "Engelsk", 96},  {"oxButton4", "Brug Ini", 138},
                          {"oxButton5", "JustSprog", 180}};
    for (const Case& c : cases) {
        auto* b = Form3->Get<TButton>(c.name);
        EXPECT_EQ(b->Caption(), c.caption);
        EXPECT_EQ(b->Bounds(), (TRect{16, c.top, 88, 30})) << c.name;
    }
    EXPECT_EQ(Form3->Caption(), "Form3");
    EXPECT_FALSE(Form3->Visible());

    // "Brug Ini" reads the settings file and applies nothing.
    dir.write("vomklavr.ini", SettingsFile("German", "Danish"));
    // Unlike oxButton5, this fills only the two language fields. The flag and the button caption
    // checked below must still be as designed.
    Form3->oxButton4->Click();
    EXPECT_EQ(f1->LangEd->Text(), "German");
    EXPECT_EQ(f1->ListLangEd->Text(), "Danish");
    EXPECT_FALSE(f1->GameLanguageDanish);
    EXPECT_EQ(Button()->Caption(), "S||P||R||O||G");
}

TEST_F(GameLanguage, AMissingInterfaceTextFileAtStartIsReportedAndTheGameGoesOn)
{
    const AnsiString designedEval = f1->Get<TButton>("EvalKnap")->Caption();
    // Removes the texts of the interface language that the settings file is about to name, while
    // the Danish word lists stay in place.
    std::filesystem::remove(dir / "deutsch.ini");
    const std::string file = SettingsFile("German", "Danish");
    dir.write("vomklavr.ini", file);
    Activate();
    ASSERT_EQ(h.host.boxes.size(), 1u);
    EXPECT_EQ(h.host.boxes[0].text, "Cant find German inifile");
    EXPECT_EQ(f1->Get<TButton>("EvalKnap")->Caption(), designedEval);
    EXPECT_EQ(f1->LangEd->Text(), "German");   // as read: messages and help stay German
    // The caption follows the name "German" and not the text file, so it is German even though the
    // other captions keep their design.
    EXPECT_EQ(utf8(Button()->Caption()), "D||Ä||N||I||S||C||H");
    EXPECT_EQ(FirstWord(1), "ØL");
    // A failed interface language is not replaced in the settings file, so the next start will ask
    // for German again.
    EXPECT_EQ(dir.read("vomklavr.ini"), file);
    ASSERT_EQ(h.host.modals.size(), 1u);
    EXPECT_TRUE(TilesDealt());
}
