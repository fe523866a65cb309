// The word-list editor: its opening, the memos and their counts, the saves and
// their failures, the language buttons; and the lists' alphabetical order.

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/IniFiles.h"
#include "platform/SysUtils.h"

#include "tests/board/BoardFixture.h"

namespace {

// In step with the texts in the fixture's constructor: index 0 is the 2-letter list, index 3 the
// 5-letter list.
const char* const kDanishFiles[] = {"2bogstav.wdl", "3bogstav.wdl", "4bogstav.wdl", "5bogstav.wdl"};

// A started game whose interface and lists are English, with four small Danish lists beside the
// English ones. The German lists are not there: a test that switches to them writes the files
// itself, or leaves one out to make the switch fail.
class Editor : public BoardGame {
protected:
    Editor()
    {
        // The 2-letter words are out of order on purpose: a memo that shows AF, ØL, ÅR has sorted
        // them. The literals are UTF-8, so they go through ansi() before they are written.
        const char* danish[] = {"ØL\r\nÅR\r\nAF\r\n", "BÅD\r\n", "ÆBLE\r\n", "ÆRTER\r\n"};
        for (int i = 0; i < 4; ++i) dir.write(kDanishFiles[i], ansi(danish[i]));
        Start();
        e = Form2;
    }

    // Opens the editor as the password dialog does; `act` runs while it is up.
    void Open(const std::function<void(TForm2&)>& act = {})
    {
        // The script stays registered after Open returns, so it holds its own copy of act. What
        // act captures by reference need only live until ShowModal returns, as long as the next
        // opening goes through Open again, which replaces the script.
        h.host.modalScripts["Form2"] = [act](TForm& f) {
            if (act) act(static_cast<TForm2&>(f));
            f.SetModalResult(mrCancel);
        };
        // Cleared before the form is shown, not in the script, so that messages raised by the
        // opening itself are still there for act and for the checks after Open.
        h.host.boxes.clear();
        h.app->Dispatch([&] { Form2->ShowModal(); });
    }

    // Clicks a button of the editor through the message loop.
    void Click(TButton* b)
    {
        // A handler that fails under Dispatch shows up as a message box; the tests of failed saves
        // and switches read it from h.host.boxes afterwards.
        h.app->Dispatch([&] { b->Click(); });
    }

    // The captions of the five letter tiles, copied, so that a test can compare them before and
    // after a step to see whether letters were dealt.
    std::vector<AnsiString> Tiles() const
    {
        std::vector<AnsiString> t;
        for (int i = 1; i <= 5; ++i) t.push_back(f1->Brik(i)->Caption());
        return t;
    }

    TForm2* e = nullptr;
};

}   // namespace

TEST_F(Editor, OpeningCopiesTheListsShowsCountsBannerAndTextsAndDealsAnew)
{
    // With a fixed seed the new deal is the same on each run, so the check that the tiles differ
    // from before does not hang on luck.
    RandSeed(99);
    const auto before = Tiles();
    std::vector<std::string> seenAtShow;
    // This handler takes the place of the form's own, so it has to fill the memos itself before it
    // reads the count. The single entry expected in seenAtShow also proves that one opening runs
    // it once.
    e->OnShow = [&](TObject*) {
        e->ShowListsInEditor();
        seenAtShow.push_back(utf8(e->CountLabel(2)->Caption()));
    };
    Open([&](TForm2& f) {
        EXPECT_EQ(f.ActiveControl(), f.Memo(2));   // the 3-letter list has the focus
        // The file has CAT, DOG, TEN, NET, ice. That ice lands between DOG and NET shows that case
        // does not count in the order; by character codes it would come last.
        EXPECT_EQ(f.Memo(2)->Text(), "CAT\r\nDOG\r\nice\r\nNET\r\nTEN\r\n");   // sorted, each with CR LF
        EXPECT_EQ(f.Memo(1)->Text(), "AN\r\nAT\r\nIT\r\nTO\r\n");
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(f.CountLabel(n)->Caption(), IntToStr(f1->ListBox(n)->Items().Count()) + " words");
        EXPECT_EQ(f.SprogLab->Caption(), " E N G L I S  H ");
        EXPECT_EQ(f.Caption(), "Word lists for MiniKlavrint");
        EXPECT_EQ(f.GemKnap(3)->Caption(), "Save");
        EXPECT_EQ(f.LukKnap->Caption(), "C L O S E");
    });
    EXPECT_EQ(seenAtShow, (std::vector<std::string>{"5 words"}));
    EXPECT_NE(Tiles(), before);   // the game language applied again: new letters
    for (const auto& t : Tiles()) EXPECT_EQ(t.size(), 1u);
}

// The editor's ten captions in each language, as the shipped files give them.
TEST_F(Editor, EachLanguageGivesTheTenCaptionsOfItsFile)
{
    struct Case {
        const char* ui;
        const char* texts[10];   // the window, LMDLabel1, GemKnap1..4, LukKnap, DanskKnap, EngKnap, TyskKnap
    };
    const Case cases[] = {
        {"Danish",
         {"Ordlister til MiniKlavrint", "VIGTIGT: SKRIV ALLE ORD MED STORE BOGSTAVER", "Gem", "Gem", "Gem", "Gem",
          "L U K", "Dansk", "Engelsk", "TYSK"}},
        {"English",
         {"Word lists for MiniKlavrint", "IMPORTANT: WRITE EVERY WORD IN CAPITALS", "Save", "Save", "Save", "Save",
          "C L O S E", "Danish", "English", "German"}},
        {"German",
         {"Wortlisten für MiniKlavrint", "WICHTIG: ALLE WÖRTER IN GROSSBUCHSTABEN", "Sichern", "Sichern", "Sichern",
          "Sichern", "E N D E", "Dänisch", "Englisch", "Deutsch"}},
    };
    for (const Case& c : cases) {
        // Setting the text is enough: the captions are fetched again at the next opening, which is
        // why each case opens the editor anew.
        f1->LangEd->SetText(c.ui);
        std::vector<std::string> shown;
        Open([&](TForm2& f) {
            // The order must be that of Case::texts, since the two are compared place by place.
            // The casts give the list one element type, as the form, the label and the buttons are
            // of different classes.
            for (const TControl* t : {static_cast<const TControl*>(&f), static_cast<const TControl*>(f.LMDLabel1),
                                      static_cast<const TControl*>(f.GemKnap(1)), static_cast<const TControl*>(f.GemKnap(2)),
                                      static_cast<const TControl*>(f.GemKnap(3)), static_cast<const TControl*>(f.GemKnap(4)),
                                      static_cast<const TControl*>(f.LukKnap), static_cast<const TControl*>(f.DanskKnap),
                                      static_cast<const TControl*>(f.EngKnap), static_cast<const TControl*>(f.TyskKnap)})
                shown.push_back(utf8(t->Caption()));
        });
        EXPECT_EQ(shown, std::vector<std::string>(std::begin(c.texts), std::end(c.texts))) << c.ui;
    }
}

TEST_F(Editor, CountAndBannerByLanguage)
{
    struct Case {
        const char* ui;
        const char* lists;
        const char* count1;   // the 2-letter list's label
        const char* banner;
    };
    // Each interface language's suffix, and the banner for each pair; a name that is
    // no language leaves the labels and the banner as they were.
    const Case cases[] = {
        {"Danish", "Danish", "3 ord", " D A N S K "},
        {"English", "Danish", "3 words", " D A N I S  H "},
        {"German", "Danish", "3 Wörter", " D Ä N I S C H "},
        {"Danish", "German", "1 ord", " T Y S K "},
        {"English", "German", "1 words", " G E R M A N "},
        {"German", "English", "4 Wörter", " E N G L I S C H "},
        {"danish", "English", "4 Wörter", " E N G L I S C H "},
    };
    // One German word shows that there is no singular form: the label reads "1 words". The other
    // three files are empty but must exist, or loading the German lists would stop with a message.
    dir.write("2buchst.wdl", "JA\r\n");
    for (const char* n : {"3buchst.wdl", "4buchst.wdl", "5buchst.wdl"}) dir.write(n, "");
    // The order of the cases matters. The last one, "danish" in lower case, names no language, so
    // it expects the "4 Wörter" and the German banner that the case before it left on the form.
    for (const Case& c : cases) {
        f1->LangEd->SetText(c.ui);
        f1->ListLangEd->SetText(c.lists);
        Open();
        EXPECT_EQ(utf8(e->CountLabel(1)->Caption()), c.count1) << c.ui << " " << c.lists;
        EXPECT_EQ(utf8(e->SprogLab->Caption()), c.banner) << c.ui << " " << c.lists;
    }
    // An empty list counts 0.
    EXPECT_EQ(f1->ListBox(4)->Items().Count(), 1);
    // This pair takes the 3-letter list from the empty 3buchst.wdl. Until here the list boxes hold
    // the English words of the last case, hence the one 5-letter word, TENTS, checked above.
    f1->LangEd->SetText("Danish");
    f1->ListLangEd->SetText("German");
    Open();
    EXPECT_EQ(e->CountLabel(2)->Caption(), "0 ord");
}

TEST_F(Editor, TheCountFollowsTypingWithBlankAndWrappedLines)
{
    struct Case {
        const char* what;
        const char* text;
        // Rows as the memo shows them, not words. A blank line counts as one, a final line end
        // adds none, and a wide line counts once per wrapped row: ABCDEFGHIJKL breaks into ABCDE,
        // FGHIJ and KL, which with AN makes 4.
        int count;
    };
    // Memo1 is 61 pixels wide with a scroll bar: five characters to a row.
    const Case cases[] = {
        {"a new last line with a character", "AN\r\nAT\r\nIT\r\nTO\r\nU", 5},
        {"Enter at the end", "AN\r\nAT\r\nIT\r\nTO\r\n\r\n", 5},
        {"a blank line inside", "AN\r\n\r\nAT\r\n", 3},
        {"a line wider than the box", "AN\r\nABCDEFGHIJKL\r\n", 4},
        {"all deleted", "", 0},
    };
    Open([&](TForm2& f) {
        for (const Case& c : cases) {
            // Entered as typing would be, so the label has to change at once, without a save or a
            // new opening.
            f.Memo(1)->UserSetText(c.text);
            EXPECT_EQ(f.CountLabel(1)->Caption(), IntToStr(c.count) + " words") << c.what;
        }
    });
}

TEST_F(Editor, SaveWritesTheMemoUnchangedReloadsSortedAndDiscardsTheOtherEdits)
{
    Open([&](TForm2& f) {
        const auto tiles = Tiles();
        // The text has what a tidying save might alter: lower case, a blank line, a repeated word
        // and a leading space.
        f.Memo(1)->UserSetText("UP\r\nat\r\nAN\r\n\r\nAN\r\n ox\r\n");
        // A save reloads all the lists, so this edit has to be gone afterwards and the five words
        // of the file back in the memo.
        f.Memo(2)->UserSetText("EEL\r\n");   // not saved
        Click(f.GemKnap(1));
        EXPECT_TRUE(h.host.boxes.empty());
        // The file keeps the typed order and spelling; sorting happens in the reload and shows in
        // the memo alone.
        EXPECT_EQ(dir.read("2letters.wdl"), "UP\r\nat\r\nAN\r\n\r\nAN\r\n ox\r\n");
        // Reloaded in alphabetical order: the blank line first, a repeated word twice.
        EXPECT_EQ(f.Memo(1)->Text(), "\r\n ox\r\nAN\r\nAN\r\nat\r\nUP\r\n");
        EXPECT_EQ(f.CountLabel(1)->Caption(), "6 words");
        EXPECT_EQ(f.Memo(2)->Text(), "CAT\r\nDOG\r\nice\r\nNET\r\nTEN\r\n");
        EXPECT_EQ(Tiles(), tiles);   // the tiles are full: nothing dealt
    });
    // The board finds a word saved in lower-case ASCII letters.
    EXPECT_NE(f1->ListBox(1)->Items().IndexOf("AT"), -1);
}

TEST_F(Editor, ASaveThatCannotBeWrittenKeepsTheOldFileAndTheMemosText)
{
    struct Case {
        const char* what;
        // breakIt makes the next write fail and mendIt undoes it. mendIt runs straight after the
        // click, before the checks, so that they and the next case work in an ordinary directory
        // again.
        std::function<void()> breakIt;
        std::function<void()> mendIt;
        std::string message;
        // False where breakIt itself takes the old file away, so that there is nothing left to
        // compare.
        bool oldFileKept;
    };
    const std::string old = *dir.read("3letters.wdl");
    // Held outside the lambdas because one of them sets the limit and another lifts it. The text
    // typed below is 30 bytes long (six words of three letters, each with CR LF) and runs into it.
    std::unique_ptr<FileSizeLimit> limit;
    const std::vector<Case> cases = {
        {"the disk is full", [&] { limit = std::make_unique<FileSizeLimit>(8); }, [&] { limit.reset(); },
         "Stream write error", true},
        {"the name is taken by a folder",
         [&] {
             // The file has to go first, since create_directory does not replace one. With a
             // folder of that name in place, the save cannot create its file.
             std::filesystem::remove(dir / "3letters.wdl");
             std::filesystem::create_directory(dir / "3letters.wdl");
         },
         [&] {
             std::filesystem::remove(dir / "3letters.wdl");
             dir.write("3letters.wdl", old);
         },
         "Cannot create file 3letters.wdl", false},
    };
    for (const Case& c : cases) {
        Open([&](TForm2& f) {
            const std::string typed = "CAT\r\nDOG\r\nICE\r\nNET\r\nTEN\r\nZOO\r\n";
            f.Memo(2)->UserSetText(typed);
            // A second, unsaved edit as a witness: a reload would bring back CATS and TENT, so
            // finding CATS alone proves that the failed save reloaded nothing.
            f.Memo(3)->UserSetText("CATS\r\n");
            c.breakIt();
            Click(f.GemKnap(2));
            c.mendIt();
            EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{c.message})) << c.what;
            EXPECT_EQ(f.Memo(2)->Text(), typed) << c.what;   // nothing reloaded
            EXPECT_EQ(f.Memo(3)->Text(), "CATS\r\n") << c.what;
            if (c.oldFileKept) {
                EXPECT_EQ(dir.read("3letters.wdl"), old) << c.what;
            }
            // The game's own list has not taken the word either, so the board cannot accept a word
            // that was never stored.
            EXPECT_EQ(f1->ListBox(2)->Items().IndexOf("ZOO"), -1);
        });
    }
}

TEST_F(Editor, TheLanguageButtonsSwitchTheWholeGame)
{
    Open([&](TForm2& f) {
        const auto tiles = Tiles();
        // Never saved: the switch fills the memos from the Danish lists, and XX must not be among
        // their words.
        f.Memo(1)->UserSetText("XX\r\n");
        // One click has to reach the settings file, the game's language field and flag, its
        // language button, the tiles and the editor's memos. The interface stays English, so the
        // banner names the language as D A N I S H.
        Click(f.DanskKnap);
        EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{" Please wait while we fetch the lists."}));
        EXPECT_EQ(TIniFile(PathToAnsi(dir / "vomklavr.ini")).ReadString("Sprog", "Lists", ""), "Danish");
        EXPECT_EQ(f1->ListLangEd->Text(), "Danish");
        EXPECT_TRUE(f1->GameLanguageDanish);
        EXPECT_EQ(f1->SprogKnap->Caption(), "D||A||N||I||S||H");
        EXPECT_NE(Tiles(), tiles);
        // Danish order: Æ, Ø, Å after Z.
        EXPECT_EQ(f.Memo(1)->Text(), ansi("AF\r\nØL\r\nÅR\r\n"));
        EXPECT_EQ(f.SprogLab->Caption(), " D A N I S  H ");

        // A settings file that cannot be written stops the switch before anything changes.
        std::filesystem::remove(dir / "vomklavr.ini");
        // A folder under the settings file's name makes writing it fail. The waiting message comes
        // before that attempt, so two boxes are expected, while flag, language field and memo must
        // still be Danish.
        std::filesystem::create_directory(dir / "vomklavr.ini");
        h.host.boxes.clear();
        Click(f.TyskKnap);
        EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{" Please wait while we fetch the lists.",
                                                               "Unable to write to " + (dir / "vomklavr.ini").string()}));
        EXPECT_TRUE(f1->GameLanguageDanish);
        EXPECT_EQ(f1->ListLangEd->Text(), "Danish");
        EXPECT_EQ(f.Memo(1)->Text(), ansi("AF\r\nØL\r\nÅR\r\n"));
    });
}

TEST_F(Editor, MissingTextsAndListsAreShownAndTheEditorGoesOn)
{
    // A missing key shows "ERROR"; a missing file keeps the captions.
    dir.write("English.ini", "[Form2]\r\nForm2Caption=Lists\r\n");
    Open();
    // The file now has a single key, the window's caption, so that one is taken and the buttons
    // checked here fall back to "ERROR".
    EXPECT_EQ(e->Caption(), "Lists");
    EXPECT_EQ(e->GemKnap(1)->Caption(), "ERROR");
    EXPECT_EQ(e->EngKnap->Caption(), "ERROR");
    std::filesystem::remove(dir / "English.ini");
    // A marker that no language file contains. If it is still there after the next opening, the
    // captions were left alone and not filled with "ERROR" or an earlier text.
    e->LMDLabel1->SetCaption("kept");
    Open();
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Cant find English inifile"}));
    EXPECT_EQ(e->LMDLabel1->Caption(), "kept");
    // The missing texts do not keep the lists from being loaded and shown.
    EXPECT_EQ(e->Memo(2)->Text(), "CAT\r\nDOG\r\nice\r\nNET\r\nTEN\r\n");

    // A list that cannot be opened at the opening: the memos keep the copies the show made.
    std::filesystem::remove(dir / "4letters.wdl");
    // TENT and CATS come from the game's list in memory, as the file is gone by now. The message
    // about the interface texts appears again too, since English.ini is still missing, and it
    // comes before the one about the list.
    Open([&](TForm2& f) { EXPECT_EQ(f.Memo(3)->Text(), "CATS\r\nTENT\r\n"); });
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Cant find English inifile", "Cannot open file 4letters.wdl"}));
}

TEST_F(Editor, TheBigShippedListsShowWholeAndSaveUnchanged)
{
    for (const char* name : {"5bogstav.wdl", "5letters.wdl"}) {
        CopyShipped(dir, name);
        const std::string file = *dir.read(name);
        // Each line of these files ends with a line feed, so counting them gives the number of
        // words.
        const auto words = static_cast<int>(std::count(file.begin(), file.end(), '\n'));
        // Guards the test itself: a shipped list that shrank below these sizes would no longer
        // show that big texts work. The second character tells the names apart, b in 5bogstav.wdl
        // and l in 5letters.wdl.
        ASSERT_GT(file.size(), name[1] == 'b' ? TMemo::MaxText : 30000u) << name;
        f1->ListLangEd->SetText(name[1] == 'b' ? "Danish" : "English");
        Open([&](TForm2& f) {
            EXPECT_EQ(f.Memo(4)->Text(), file) << name;   // every word, in the file's order
            EXPECT_EQ(f.Memo(4)->LineCount(), words) << name;
            // Without the file, the read after the save can only find what the save wrote, not the
            // copy made above.
            std::filesystem::remove(dir / name);
            Click(f.GemKnap(4));
        });
        EXPECT_EQ(dir.read(name), file) << name;
    }
}

TEST_F(Editor, AListLoadedCutShortIsNeverSavedOverItsFile)
{
    struct Case {
        const char* what;
        const char* ui;
        int list;            // 1..4: 2..5 letters
        std::string file;    // more than the list can take in
        std::string message;
        // Saving any list reloads all of them, so the oversized file is met again. Too many lines
        // bring a message then; an overlong line is cut without one, so those cases expect an
        // empty vector.
        std::vector<std::string> atReload;   // what reloading the lists after another save shows
    };
    std::string tooManyLines;
    // The loop runs up to and including MaxItems, which gives one line more than a list holds:
    // 32,768 against 32,767.
    for (int i = 0; i <= TStringList::MaxItems; ++i) tooManyLines += "TENTS\r\n";
    const std::vector<Case> cases = {
        {"a line over 255 characters", "English", 1, "AN\r\n" + std::string(256, 'A') + "\r\nTO\r\n",
         " The file 2letters.wdl holds more than the list can show (over 32,767 lines, or a line over 255 "
         "characters). The list is not saved, so no word in the file is lost.", {}},
        {"more lines than a list holds", "Danish", 4, tooManyLines,
         " Filen 5letters.wdl rummer mere, end listen kan vise (over 32.767 linjer eller en linje over 255 "
         "tegn). Listen gemmes ikke, så intet ord i filen går tabt.", {"Unable to insert a line"}},
        {"a long line, German", "German", 3, "CATS\r\n" + std::string(300, 'T') + "\r\n",
         " Die Datei 4letters.wdl enthält mehr, als die Liste zeigen kann (über 32.767 Zeilen oder eine "
         "Zeile über 255 Zeichen). Die Liste wird nicht gespeichert, damit kein Wort der Datei verloren geht.", {}},
    };
    const char* names[] = {"2letters.wdl", "3letters.wdl", "4letters.wdl", "5letters.wdl"};
    for (const Case& c : cases) {
        // The case before left one file too big and another one holding just ZOO, so each case
        // starts from the small lists again.
        WriteEnglishLists(dir);
        f1->LangEd->SetText(c.ui);
        dir.write(names[c.list - 1], c.file);
        const int whole = c.list == 2 ? 3 : 2;   // another list, loaded whole
        Open([&](TForm2& f) {
            // Opening loads the oversized list and may show a message of its own; what is checked
            // below is the answer to the save alone.
            h.host.boxes.clear();
            f.Memo(c.list)->UserSetText(f.Memo(c.list)->Text() + "ZZZZ\r\n");
            // The memo has just the part of the file that was loaded. Writing it back would lose
            // the rest, so the save has to refuse even though the player changed the text.
            Click(f.GemKnap(c.list));
            EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{c.message})) << c.what;
            EXPECT_EQ(dir.read(names[c.list - 1]), c.file) << c.what;   // the file stays whole
            EXPECT_TRUE(f.Memo(c.list)->Text().ends_with("ZZZZ\r\n")) << c.what;   // nothing reloaded

            // A list that loaded whole saves as ever.
            h.host.boxes.clear();
            f.Memo(whole)->UserSetText("ZOO\r\n");
            Click(f.GemKnap(whole));
            EXPECT_EQ(h.host.BoxTexts(), c.atReload) << c.what;
            EXPECT_EQ(dir.read(names[whole - 1]), "ZOO\r\n") << c.what;
        });
    }
    // Once the file holds no more than a list can take, its list saves again.
    f1->LangEd->SetText("English");
    // The last case left a line of 300 characters in this file. Loading the short text in its
    // place has to lift the refusal, without a restart of the game.
    dir.write("4letters.wdl", "CATS\r\n");
    Open([&](TForm2& f) {
        h.host.boxes.clear();
        f.Memo(3)->UserSetText("TENT\r\n");
        Click(f.GemKnap(3));
        EXPECT_TRUE(h.host.boxes.empty());
        EXPECT_EQ(dir.read("4letters.wdl"), "TENT\r\n");
    });
}

TEST(WordOrder, EachLanguageFilesAsItsReaderExpects)
{
    struct Case {
        TLanguage language;
        std::vector<const char*> in;
        std::vector<const char*> out;
    };
    // Danish files Æ, Ø, Å after Z. German files an umlaut with its plain letter and ß as ss, so
    // ÜBER comes before UHR as UBER would. APFEL goes before ÄPFEL though it is given after it, so
    // the order of such a pair does not depend on the input.
    const Case cases[] = {
        {TLanguage::Danish, {"ÅR", "ØL", "ZOO", "ÆG", "AF", "år", "af"}, {"AF", "af", "ZOO", "ÆG", "ØL", "ÅR", "år"}},
        {TLanguage::German,
         {"ZUG", "ÄPFEL", "APFEL", "OBST", "ÖL", "MASSE", "MAßE", "UHR", "ÜBER", "ZAUN"},
         {"APFEL", "ÄPFEL", "MASSE", "MAßE", "OBST", "ÖL", "ÜBER", "UHR", "ZAUN", "ZUG"}},
        {TLanguage::English, {"dog", "CAT", "Ant", "ant"}, {"Ant", "ant", "CAT", "dog"}},
    };
    for (const Case& c : cases) {
        TStringList list(true);
        // Set while the list is still empty, so that the words are filed by this language's rule
        // as they come in.
        list.SetSortKey(WordSortKey(c.language));
        std::string text;
        for (const char* w : c.in) text += ansi(w) + "\r\n";
        list.SetText(text);
        std::vector<std::string> got;
        for (const auto& w : list.Items()) got.push_back(utf8(w));
        EXPECT_EQ(got, std::vector<std::string>(c.out.begin(), c.out.end())) << static_cast<int>(c.language);
        // Adding one by one files each word in the same place.
        TStringList added(true);
        added.SetSortKey(WordSortKey(c.language));
        for (const char* w : c.in) added.Add(ansi(w));
        // A list filled in one go and one filled word by word must agree, or a word's place would
        // depend on how it got there.
        EXPECT_EQ(added.Items(), list.Items());
    }
}

TEST(WordOrder, TheShippedListsAreInTheirLanguagesOrder)
{
    struct Lang {
        TLanguage language;
        std::string_view files[4];
    };
    const Lang langs[] = {
        {TLanguage::Danish, {"2bogstav.wdl", "3bogstav.wdl", "4bogstav.wdl", "5bogstav.wdl"}},
        {TLanguage::English, {"2letters.wdl", "3letters.wdl", "4letters.wdl", "5letters.wdl"}},
        {TLanguage::German, {"2buchst.wdl", "3buchst.wdl", "4buchst.wdl", "5buchst.wdl"}},
    };
    for (const Lang& l : langs)
        for (std::string_view name : l.files) {
            // Not a sorted list, so it keeps the file's order. The same text goes through a sorted
            // one, and equal items mean that the file was in order already; the test that saves
            // the big lists unchanged relies on this.
            TStringList file;
            file.LoadFromFile((std::filesystem::path(VOMBEL_SOURCE_DIR) / "data" / std::string(name)).string());
            TStringList sorted(true);
            sorted.SetSortKey(WordSortKey(l.language));
            sorted.SetText(file.Text());
            EXPECT_EQ(sorted.Items(), file.Items()) << name;
        }
}

TEST_F(Editor, AWordSavedThroughTheLockCountsInTheNextRound)
{
    // Through the lock as the player goes: the password, the editor, a new word, save, close.
    h.host.modalScripts["PasswordDlg"] = [&](TForm& d) {
        // The password dialog and then the editor run inside the one click on ListeKnap further
        // down. Neither script sets a modal result: the dialogs have to close through their own
        // buttons, as they do for the player.
        auto& dlg = static_cast<TPasswordDlg&>(d);
        dlg.Password->SetText(kTestPassword);
        h.app->Dispatch([&] { dlg.OKBtn->Click(); });
    };
    h.host.modalScripts["Form2"] = [&](TForm& f) {
        auto& ed = static_cast<TForm2&>(f);
        ed.Memo(2)->UserSetText(ed.Memo(2)->Text() + "ZOO\r\n");
        // The five words of the file and ZOO.
        EXPECT_EQ(ed.CountLabel(2)->Caption(), "6 words");
        Click(ed.GemKnap(2));
        Click(ed.LukKnap);
    };
    h.host.boxes.clear();
    h.app->Dispatch([&] { f1->Get<TButton>("ListeKnap")->Click(); });
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{" Please wait while we fetch the lists."}));

    // The round: ZOO across the middle row.
    h.host.boxes.clear();
    const char* letters[] = {"Z", "O", "O"};
    // Squares are numbered 1 to 25 row by row, so 11, 12 and 13 are the first three of the middle
    // row, and the last O lies on the centre square.
    for (int i = 0; i < 3; ++i) {
        f1->SelectedLetter = letters[i];
        f1->Felt(11 + i)->Click();
    }
    h.app->Dispatch([&] { f1->EvalKnapClick(nullptr); });
    EXPECT_TRUE(h.host.boxes.empty());
    // ZOO is in none of the lists the fixture writes, so it can count here only because the save
    // put it into the game's list.
    EXPECT_EQ(f1->WordCount, 1);
}

TEST_F(Editor, AfterASwitchThatFailedEachMemoSavesToTheFileOfItsOwnLanguage)
{
    // The Danish texts as the fixture wrote them, to prove later that saving English memos leaves
    // these files alone.
    const std::string danish2 = ansi("ØL\r\nÅR\r\nAF\r\n");
    const std::string danish4 = ansi("ÆBLE\r\n");
    // The switch will find the 2-letter list but not this one, and so stops halfway: the game's
    // language has changed, the memos have not.
    std::filesystem::remove(dir / "3bogstav.wdl");
    Open([&](TForm2& f) {
        EXPECT_EQ(f.SprogLab->Caption(), " E N G L I S  H ");
        h.host.boxes.clear();
        Click(f.DanskKnap);
        EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{" Please wait while we fetch the lists.",
                                                               "Cannot open file 3bogstav.wdl"}));
        // The memos still hold the English words, and the banner says so.
        EXPECT_EQ(f.Memo(1)->Text(), "AN\r\nAT\r\nIT\r\nTO\r\n");
        EXPECT_EQ(f.SprogLab->Caption(), " E N G L I S  H ");

        f.Memo(1)->UserSetText("AN\r\nAT\r\nIT\r\nTO\r\nUP\r\n");
        h.host.boxes.clear();
        // The target follows the language of the words in the memo, not the game's language. Going
        // by the latter, these five English words would replace the Danish list.
        Click(f.GemKnap(1));
        EXPECT_EQ(dir.read("2letters.wdl"), "AN\r\nAT\r\nIT\r\nTO\r\nUP\r\n");
        EXPECT_EQ(dir.read("2bogstav.wdl"), danish2) << "the English words went over the Danish list";
        // The reload of the game language's lists meets the missing file again.
        EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Cannot open file 3bogstav.wdl"}));
        Click(f.GemKnap(3));
        EXPECT_EQ(dir.read("4letters.wdl"), "CATS\r\nTENT\r\n");
        EXPECT_EQ(dir.read("4bogstav.wdl"), danish4);
        // read gives no value for a file that is not there: neither save has created the missing
        // list.
        EXPECT_FALSE(dir.read("3bogstav.wdl"));
    });
}

TEST_F(Editor, AfterAMenuSwitchThatFailedTheBannerNamesTheLanguagesTheMemosHold)
{
    // All the German lists but the 3-letter one. Loading goes from the shortest words up and stops
    // at the gap, so the 2-letter list turns German while the 4-letter and 5-letter ones stay
    // English, although their German files exist.
    dir.write("2buchst.wdl", "JA\r\nZU\r\n");
    dir.write("4buchst.wdl", "HAUS\r\n");
    dir.write("5buchst.wdl", "APFEL\r\n");
    h.host.boxes.clear();
    h.app->Dispatch([&] { f1->Get<TMenuItem>("Tysk1")->Click(); });
    ASSERT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Cannot open file 3buchst.wdl"}));
    // The 2-letter list is German now, the others are still English.
    Open([&](TForm2& f) {
        // Open cleared the messages, so this is a second one: the opening tried the German lists
        // again and met the same gap.
        EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Cannot open file 3buchst.wdl"}));
        EXPECT_EQ(f.Memo(1)->Text(), "JA\r\nZU\r\n");
        EXPECT_EQ(f.Memo(3)->Text(), "CATS\r\nTENT\r\n");
        // With memos in two languages the banner names both, and each save below must go to the
        // file of its own memo's language: list 3 to 4letters.wdl, list 1 to 2buchst.wdl.
        EXPECT_EQ(f.SprogLab->Caption(), " G E R M A N / E N G L I S  H ");
        f.Memo(3)->UserSetText("CATS\r\nTENT\r\nTOYS\r\n");
        Click(f.GemKnap(3));
        EXPECT_EQ(dir.read("4letters.wdl"), "CATS\r\nTENT\r\nTOYS\r\n");
        EXPECT_EQ(dir.read("4buchst.wdl"), "HAUS\r\n");
        f.Memo(1)->UserSetText("JA\r\nZU\r\nDA\r\n");
        Click(f.GemKnap(1));
        EXPECT_EQ(dir.read("2buchst.wdl"), "JA\r\nZU\r\nDA\r\n");
        EXPECT_EQ(dir.read("2letters.wdl"), "AN\r\nAT\r\nIT\r\nTO\r\n");
    });
    // With the missing list back, the editor shows German alone again.
    dir.write("3buchst.wdl", "OHR\r\n");
    Open([&](TForm2& f) { EXPECT_EQ(f.SprogLab->Caption(), " G E R M A N "); });
}

TEST_F(Editor, AMemoTheNextLoadCouldNotHoldIsNotSavedAndSavesOnceMended)
{
    struct Case {
        const char* what;
        const char* ui;
        int list;
        std::string text;      // what the player leaves in the memo
        std::string message;
    };
    std::string tooManyLines;
    // Again one line over the limit, 32,768 in all, the number the German message gives. The last
    // case adds another line and expects 32,769, so the message has to report the real count.
    for (int i = 0; i <= TStringList::MaxItems; ++i) tooManyLines += "CAT\r\n";
    const std::vector<Case> cases = {
        {"a line over 255 characters", "English", 2, "CAT\r\nDOG\r\n" + std::string(256, 'X') + "\r\nTEN\r\n",
         " The 3-letter list (3letters.wdl) is not saved: line 3 has more than 255 characters, and a line of "
         "the list can hold no more. Shorten the line and save again."},
        {"a long last line without its line end", "Danish", 1, "AN\r\n" + std::string(300, 'A'),
         " 2-bogstavslisten (2letters.wdl) er ikke gemt: linje 2 har mere end 255 tegn, og en linje i listen "
         "kan ikke rumme flere. Gør linjen kortere, og gem igen."},
        {"more lines than a list holds", "German", 2, tooManyLines,
         " Die 3-Buchstaben-Liste (3letters.wdl) ist nicht gespeichert: Sie hat 32.768 Zeilen, und eine Liste "
         "fasst höchstens 32.767. Lösche einige Zeilen und speichere noch einmal."},
        {"more lines, English", "English", 4, tooManyLines + "CAT\r\n",
         " The 5-letter list (5letters.wdl) is not saved: it has 32,769 lines, and a list holds no more than "
         "32,767. Remove some lines and save again."},
    };
    const char* names[] = {"2letters.wdl", "3letters.wdl", "4letters.wdl", "5letters.wdl"};
    for (const Case& c : cases) {
        WriteEnglishLists(dir);
        f1->LangEd->SetText(c.ui);
        // Read after the small lists are written again, so it is the file as the opening finds it
        // and as the refused save must leave it.
        const std::string before = *dir.read(names[c.list - 1]);
        Open([&](TForm2& f) {
            f.Memo(c.list)->UserSetText(c.text);
            h.host.boxes.clear();
            Click(f.GemKnap(c.list));
            EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{c.message})) << c.what;
            EXPECT_EQ(dir.read(names[c.list - 1]), before) << c.what;
            EXPECT_EQ(f.Memo(c.list)->Text(), c.text) << c.what;   // nothing reloaded: the text is there to mend
            // Mended: a line of 255 characters and the most lines a list holds are fine.
            const std::string mended = c.text.size() > 100000 ? tooManyLines.substr(5)
                                                              : "CAT\r\n" + std::string(255, 'X') + "\r\n";
            // Both texts sit right on the limit. The size tells the cases apart: the many lines
            // come to over 160,000 bytes, the long ones to a few hundred. Dropping the first 5
            // bytes removes one "CAT" with its CR LF and leaves 32,767 lines.
            f.Memo(c.list)->UserSetText(mended);
            h.host.boxes.clear();
            Click(f.GemKnap(c.list));
            EXPECT_EQ(h.host.BoxTexts(), std::vector<std::string>{}) << c.what;
            EXPECT_EQ(dir.read(names[c.list - 1]), mended) << c.what;
            // The reload after the save took in the whole text, so the list is not marked as cut
            // short; with that mark the next save would be refused.
            EXPECT_FALSE(f1->ListBox(c.list)->Items().LoadCutShort()) << c.what;
            // And the list saves again after that, from its fresh copy.
            h.host.boxes.clear();
            Click(f.GemKnap(c.list));
            EXPECT_EQ(h.host.BoxTexts(), std::vector<std::string>{}) << c.what;
        });
    }
}
