// The settings file plint.ini, the interface texts of the three forms, the
// language popup menu and the re-applying of the saved languages.

#include "common/Passwords.h"

#include "tests/grid/GridFixture.h"

namespace {

// Each test gets a new scratch directory holding English word lists and marker texts for three
// languages, but no plint.ini. A test that needs given languages must therefore call Settings()
// before Start(), because the first activation reads the file.
class Languages : public GridGame {};

// The blanks at both ends belong to the message; the tests compare box texts exactly.
const std::string kNotFound = " INI-Filen IKKE Fundet. Skriver NY INI-fil. ";
const std::string kWritten = " New INI-fil written. Check and perhaps change password.";

}   // namespace

TEST_F(Languages, AFirstStartCreatesTheSettingsFileAndPlaysInEnglish)
{
    ASSERT_FALSE(std::filesystem::exists(dir / "prog" / "plint.ini"));
    // Show() is used directly because Start() clears the recorded boxes, and the two boxes of the
    // first start are what is checked here.
    f->Show();
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{kNotFound, kWritten}));
    EXPECT_EQ(Ini("Sprog", "Sprog"), "English");
    EXPECT_EQ(Ini("Sprog", "Lists"), "English");
    // The stored value is not compared with plain text: it has to have the stored form and match
    // through PasswordMatches.
    const AnsiString stored = Ini("Kodeord", "Adgangskode");
    EXPECT_TRUE(IsStoredPassword(stored)) << stored;
    EXPECT_TRUE(PasswordMatches("bolgu", stored));
    EXPECT_FALSE(std::filesystem::exists(dir / "plint.ini"));   // not in the current directory

    EXPECT_TRUE(f->UserLanguageEnglish);
    EXPECT_TRUE(f->WordListEnglish);
    EXPECT_TRUE(f->SavedListEnglish);
    EXPECT_EQ(f->LangEdit->Text(), "English");
    EXPECT_EQ(f->ListLangEd->Text(), "English");
    EXPECT_EQ(f->Get<TLabel>("LMDLabel1")->Caption(), "en LMDLabel1");
    EXPECT_EQ(f->LevelButton->Caption(), "EASIEST");
    EXPECT_EQ(f->SprogLab->Caption(), "Words in English");
    // Which word comes out depends on the draw, so any line of the 3-letter list is accepted; the
    // added line break ties the match to the end of a line.
    EXPECT_NE(std::string(kEnglish3).find(f->LineCheck->Text() + "\r\n"), std::string::npos);

    // The next start finds the file and shows no box.
    h.host.boxes.clear();
    // Moving the focus to the other form and back activates the main form again, which makes it
    // read the settings once more.
    h.app->FormFocused(ListForm);
    h.app->FormFocused(f);
    EXPECT_TRUE(h.host.boxes.empty());
}

TEST_F(Languages, TheTextRoutinesApplyOneFileToTheThreeFormsAndStoreTheLanguage)
{
    // The start is in English and English is the last row, so each row is a real change of
    // language: English to German, to Danish, and back to English.
    Settings("English", "English");
    Start();
    const struct {
        const char* item;
        const char* tag;
        const char* name;
        TColor button, text;
    } cases[] = {
        {"Deutsch1", "de", "German", clBlack, clYellow},
        {"Dansk1", "da", "Danish", clRed, clWhite},
        {"English1", "en", "English", clBlue, clWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        f->Get<TMenuItem>(c.item)->Click();
        const std::string t = c.tag;
        for (const char* name : {"LMDLabel1", "LMDLabel2", "LMDLabel3", "Label1", "Label4"})
            EXPECT_EQ(f->Get<TLabel>(name)->Caption(), t + " " + name);
        for (const char* name : {"LukKnap", "CheckOrdKnap", "LanguageButton", "VisKnap", "HelpKnap",
                                 "NytOrdKnap", "AboutButton"})
            EXPECT_EQ(f->Get<TButton>(name)->Caption(), t + " " + name);
        for (const char* name : {"Dansk1", "Deutsch2", "English2", "WordList1", "UserLang1"})
            EXPECT_EQ(f->Get<TMenuItem>(name)->Caption(), t + " " + name);
        EXPECT_EQ(ListForm->Caption(), t + " ListForm");
        EXPECT_EQ(ListForm->Get<TControl>("LMDLabel1")->Caption(), t + " LMDLabel1");
        EXPECT_EQ(ListForm->Get<TButton>("oxButton6")->Caption(), t + " oxButton6");
        EXPECT_EQ(AboutBox->Caption(), t + " AboutBox");
        EXPECT_EQ(AboutBox->Comments->Caption(), t + " Comments");
        EXPECT_EQ(f->LanguageButton->Color(), c.button);
        EXPECT_EQ(f->LanguageButton->Font().Color, c.text);
        EXPECT_EQ(Ini("Sprog", "Sprog"), c.name);
        EXPECT_EQ(f->LangEdit->Text(), c.name);
        // The word lists were reloaded: SprogLab reads in the new language.
        EXPECT_NE(f->SprogLab->Caption(), t + " SprogLab");
    }
}

TEST_F(Languages, AMissingKeyShowsErrorAndAMissingFileChangesNoText)
{
    // This replaces the fixture's full German file with one that has a single key. VisKnap gets
    // its text, while the other captions checked find no key and read "ERROR".
    dir.write("prog/deutsch.ini", "[PlinteForm]\r\nVisKnapCaption=ZEIG\r\n");
    Settings("English", "English");
    Start();
    f->Get<TMenuItem>("Deutsch1")->Click();
    EXPECT_EQ(f->VisKnap->Caption(), "ZEIG");
    EXPECT_EQ(f->NytOrdKnap->Caption(), "ERROR");
    EXPECT_EQ(AboutBox->Caption(), "ERROR");

    // The file goes away only after German was applied, so "ZEIG" must still stand after the
    // failed change to Danish.
    std::filesystem::remove(dir / "prog" / "dansk.ini");
    h.host.boxes.clear();
    f->Get<TMenuItem>("Dansk1")->Click();
    EXPECT_EQ(h.host.BoxTexts().front(), "Cant find Danish inifile");
    EXPECT_EQ(f->VisKnap->Caption(), "ZEIG");
    // The saved name and LangEdit stay at German: a language whose text file is missing is not
    // stored.
    EXPECT_EQ(Ini("Sprog", "Sprog"), "German");
    EXPECT_EQ(f->LangEdit->Text(), "German");
    // Changed already: the message language, the level button and the language button.
    EXPECT_TRUE(f->UserLanguageDanish);
    EXPECT_EQ(f->LevelButton->Caption(), "NEMMEST");
    EXPECT_EQ(f->LanguageButton->Color(), clRed);
    // The sentence is Danish because the message language has changed, but it names English
    // because the word lists have not. Captions are in the ANSI code page, hence utf8() before
    // comparing with the literal.
    EXPECT_EQ(utf8(f->SprogLab->Caption()), "Ord på Engelsk");

    // Each activation with Danish saved tells again.
    Settings("Danish", "English");
    h.host.boxes.clear();
    h.app->FormFocused(ListForm);
    h.app->FormFocused(f);
    EXPECT_EQ(h.host.BoxTexts().front(), "Cant find Danish inifile");
}

TEST_F(Languages, AWordListChoiceIsSavedAndSurvivesARestart)
{
    // Word lists are read as ANSI text, so the Danish letters are converted before they are
    // written.
    dir.write("2bogstav.wdl", ansi("ØL\r\n"));
    dir.write("3bogstav.wdl", ansi("BÅD\r\nSOL\r\nHUS\r\n"));
    Settings("German", "English");
    Start();
    int draws = 0, cell = 0;
    // A range of 9 asks for a cell, and counting up gives nine different cells with no repeats.
    // Any other range is a line draw; it gets 1, since 0 would be drawn again and spoil the count.
    // The three-line list keeps the pool's range from being 9.
    SetRandomSource([&](int n) {
        if (n == 9) return cell++ % 9;
        ++draws;
        return 1;
    });
    f->Get<TMenuItem>("Dansk2")->Click();
    EXPECT_EQ(Ini("Sprog", "Lists"), "Danish");
    EXPECT_EQ(Ini("Sprog", "Sprog"), "German");
    EXPECT_TRUE(f->WordListDanish && f->SavedListDanish);
    EXPECT_EQ(utf8(f->SprogLab->Caption()), "Wörter auf Dänisch");
    EXPECT_EQ(Items(*f->ListBox2), (std::vector<std::string>{"ØL"}));
    // Three rounds in a row: three draws, one line each from the fresh pools.
    EXPECT_EQ(draws, 3);

    // A new run in the same folder starts with both languages as saved.
    h.app->FormHidden(f);
    SetRandomSource({});
    HeadlessApp second;
    // CreateForms() points f at the new form, so the checks below read the restarted game.
    CreateForms();
    f->Show();
    EXPECT_TRUE(second.host.boxes.empty());
    EXPECT_TRUE(f->UserLanguageGerman);
    EXPECT_TRUE(f->WordListDanish);
    EXPECT_EQ(f->LevelButton->Caption(), "LEICHTEST");
}

TEST_F(Languages, LanguageNamesAreComparedExactly)
{
    const struct {
        const char* sprog;
        const char* lists;
        // What each row should lead to: "danish" matches no interface language, yet its "English"
        // list still loads; "ENGLISH" loads no list, yet "Danish" is applied.
        bool interfaceApplied, listsLoaded;
    } cases[] = {
        {"danish", "English", false, true},
        {"Danish", "ENGLISH", true, false},
        {"ERROR", "ERROR", false, false},
        {" German", "German ", true, true},   // the INI reader drops blanks around values
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sprog) + "/" + c.lists);
        // The last row asks for the German lists, which the fixture does not supply.
        dir.write("3buchst.wdl", kEnglish3);
        dir.write("2buchst.wdl", kEnglish2);
        Settings(c.sprog, c.lists);
        h.app->FormFocused(ListForm);
        h.app->FormFocused(f);
        EXPECT_EQ(f->UserLanguageDanish || f->UserLanguageGerman, c.interfaceApplied);
        // A drawn word stands as proof that the lists were loaded.
        EXPECT_EQ(!f->LineCheck->Text().empty(), c.listsLoaded);
        // The rows share one form. Without this reset the Danish flag and the word from earlier
        // rows could still be there in the "ERROR" row, where nothing may be applied.
        f->UserLanguageDanish = f->UserLanguageEnglish = f->UserLanguageGerman = false;
        f->Memo1->Lines().Clear();
        f->LineCheck->SetText("");
    }
}

TEST_F(Languages, TheLanguageButtonOpensThePopupMenuBesideIt)
{
    Settings("English", "English");
    Start();
    // The left and top differ from each other and from zero, so a menu placed without the form's
    // position, or with the two swapped, would fail: 61 + 222 = 283 and 62 + 280 = 342.
    f->SetBounds({61, 62, 543, 359});
    f->LanguageButton->Click();
    ASSERT_EQ(h.host.popups.size(), 1u);
    EXPECT_EQ(h.host.popups[0].menu, f->PopupMenu1);
    EXPECT_EQ(h.host.popups[0].at, (TPoint{61 + 222, 62 + 280}));
    // With AutoPopup off a right click does not bring up the menu by itself; the button opens it.
    EXPECT_FALSE(f->PopupMenu1->AutoPopup());
    const auto& items = f->PopupMenu1->Items().Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Name(), "UserLang1");
    EXPECT_EQ(items[1]->Name(), "WordList1");
    EXPECT_EQ(items[1]->Items()[2]->Name(), "Deutsch2");
}

TEST_F(Languages, ASettingsFileThatCannotBeWrittenIsReported)
{
    // A directory stands where the new file should go: it cannot be written.
    std::filesystem::create_directory(dir / "prog" / "plint.ini");
    f->Show();
    const AnsiString path = PathToAnsi(dir / "prog" / "plint.ini");
    // A directory of that name does not count as a settings file, so the first box is the same as
    // on a first start; the write error then takes the place of the success message.
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{kNotFound, "Unable to write to " + path}));
    EXPECT_EQ(f->LineCheck->Text(), "");
    EXPECT_EQ(f->LangEdit->Text(), "");
}

TEST_F(Languages, TheShippedTextFilesGiveEveryControlItsText)
{
    // The fixture has already written marker files under these three names, and copy_file would
    // fail on them without overwrite_existing.
    for (const char* file : {"dansk.ini", "English.ini", "deutsch.ini"})
        std::filesystem::copy_file(std::filesystem::path(VOMBEL_SOURCE_DIR) / "data" / file, dir / "prog" / file,
                                   std::filesystem::copy_options::overwrite_existing);
    Settings("English", "English");
    Start();
    for (const char* item : {"Dansk1", "Deutsch1", "English1"}) {
        SCOPED_TRACE(item);
        f->Get<TMenuItem>(item)->Click();
        EXPECT_TRUE(h.host.boxes.empty());
        std::vector<AnsiString> texts = {ListForm->Caption(), AboutBox->Caption(), AboutBox->Comments->Caption()};
        // The casts give the list a single element type, as the two forms have different classes.
        for (TForm* form : {static_cast<TForm*>(f), static_cast<TForm*>(ListForm)})
            for (TComponent* c : form->Components()) {
                // Components that are neither controls nor menu items have no caption to check and
                // are passed over.
                if (auto* control = dynamic_cast<TControl*>(c)) texts.push_back(control->Caption());
                if (auto* menuItem = dynamic_cast<TMenuItem*>(c)) texts.push_back(menuItem->Caption());
            }
        // "ERROR" is the text a control gets when its key is missing from the language file.
        for (const AnsiString& t : texts) EXPECT_NE(t, "ERROR");
        // The word-list window's buttons carry texts, no longer their names.
        for (int n = 1; n <= 6; ++n)
            EXPECT_NE(ListForm->Get<TButton>("oxButton" + IntToStr(n))->Caption(), "oxButton" + IntToStr(n));
    }
}

// The platform's own dialogs (the pool list's open dialog) speak the interface
// language: the saved one at start-up and each one chosen from the menu.
TEST_F(Languages, ThePlatformSpeaksTheInterfaceLanguage)
{
    // German is saved here so that the start-up path is tested with a language other than English;
    // choosing it again at the end tests the menu path for the same language.
    Settings("German", "English");
    Start();
    EXPECT_EQ(h.app->Language(), "German");
    f->Get<TMenuItem>("Dansk1")->Click();
    EXPECT_EQ(h.app->Language(), "Danish");
    f->Get<TMenuItem>("English1")->Click();
    EXPECT_EQ(h.app->Language(), "English");
    f->Get<TMenuItem>("Deutsch1")->Click();
    EXPECT_EQ(h.app->Language(), "German");
}
