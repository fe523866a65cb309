// The word-list window: showing the lists of the saved word-list language and of
// the others, counting their lines, saving them, and what the game sees of a save.

#include <functional>

#include "tests/support/TempDir.h"

#include "tests/grid/GridFixture.h"

namespace {

// Drives the word-list window with real files in a temporary folder: a test opens the window
// through Open, clicks and types in ListForm's controls, then reads the files back from dir.
// Settings are read when the game window becomes active, and the window loads its lists when it is
// shown, so the order of writing files, opening and returning decides what a test sees. The
// English lists are kEnglish2 and kEnglish3; SetUp adds the Danish and German ones.
class ListWindow : public GridGame {
protected:
    void SetUp() override
    {
        // The lengths differ on purpose: Danish has 2 and 3 lines, German 3 and 2. Swapped memos,
        // labels or languages therefore change the counts. Danish letters go to disk through
        // ansi() and are compared after utf8().
        dir.write("2bogstav.wdl", ansi("ØL\r\nIS\r\n"));
        dir.write("3bogstav.wdl", ansi("BÅD\r\nSOL\r\nHUS\r\n"));
        dir.write("2buchst.wdl", "AB\r\nZU\r\nDA\r\n");
        dir.write("3buchst.wdl", "OHR\r\nEIS\r\n");
    }

    // Can be called repeatedly in one test. The first call starts the game; later calls show
    // ListForm and go back, so that the game is activated again and takes up the new settings. The
    // label click then opens the window in both cases.
    void Open(const std::string& lists)
    {
        Settings("English", lists);
        if (!f->Visible()) {
            Start();
        } else {
            // The settings are read when the game window becomes active again.
            ListForm->Show();
            BackToGame();
        }
        f->Get<TLabel>("LMDLabel3")->Click();
    }

    // Back to the main window, as a click on it does.
    void BackToGame() { h.app->FormFocused(f); }

    // One digit for each picture in the order UK, US, Germany, Denmark. English lights two of
    // them, giving "1100"; German gives "0010".
    std::string Flags() const
    {
        std::string s;
        for (int n = 1; n <= 4; ++n) s += ListForm->Image(n)->Visible() ? '1' : '0';
        return s;
    }
};

}   // namespace

TEST_F(ListWindow, OpeningItShowsTheSavedLanguagesListsWithTheirCountsAndFlags)
{
    const struct {
        const char* lists;
        const char* memo1;
        const char* memo2;
        const char* label1;
        const char* label2;
        const char* flags;   // UK, US, Germany, Denmark
    } cases[] = {
        {"Danish", "ØL\r\nIS\r\n", "BÅD\r\nSOL\r\nHUS\r\n", "1", "2", "0001"},
        {"English", kEnglish2, kEnglish3, "4", "5", "1100"},
        {"German", "AB\r\nZU\r\nDA\r\n", "OHR\r\nEIS\r\n", "2", "1", "0010"},
    };
    // The first round goes through Open's start branch and the later ones through its reactivation
    // branch, so both ways of picking up a language are covered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lists);
        Open(c.lists);
        ASSERT_EQ(h.app->ActiveForm(), ListForm);
        EXPECT_TRUE(ListForm->Visible());
        EXPECT_EQ(utf8(ListForm->Memo1->Text()), c.memo1);
        EXPECT_EQ(utf8(ListForm->Memo2->Text()), c.memo2);
        // The labels show the line count less one: the two Danish words give "1" and the three
        // give "2", while kEnglish2 with five lines gives "4".
        EXPECT_EQ(ListForm->Label1->Caption(), c.label1);
        EXPECT_EQ(ListForm->Label2->Caption(), c.label2);
        EXPECT_EQ(Flags(), c.flags);
        ListForm->Get<TButton>("oxButton6")->Click();
        EXPECT_FALSE(ListForm->Visible());
    }
}

TEST_F(ListWindow, WithNoSavedLanguageTheMemosAreEmptyAndNothingIsSaved)
{
    // A name that is none of the three languages selects no list. Zero lines less one then gives
    // "-1" on both labels.
    Open("Klingon");
    EXPECT_EQ(ListForm->Memo1->LineCount(), 0);
    EXPECT_EQ(ListForm->Label1->Caption(), "-1");
    EXPECT_EQ(ListForm->Label2->Caption(), "-1");
    EXPECT_EQ(Flags(), "0000");
    // The memo needs some text here, or the unchanged files below would not prove that the save
    // was held back.
    ListForm->Memo1->UserSetText("NEW\r\n");
    ListForm->Get<TButton>("oxButton1")->Click();
    ListForm->Get<TButton>("oxButton2")->Click();
    EXPECT_EQ(*dir.read("2letters.wdl"), kEnglish2);
    EXPECT_EQ(*dir.read("3letters.wdl"), kEnglish3);
    EXPECT_EQ(ansi("ØL\r\nIS\r\n"), *dir.read("2bogstav.wdl"));
}

TEST_F(ListWindow, TypingCountsTheLinesAndAReturnDiscardsTheEdit)
{
    Open("English");
    // Four lines typed give "3", and the label follows each edit without a save.
    ListForm->Memo2->UserSetText("FOX\r\nCAT\r\nOWL\r\nEMU\r\n");
    EXPECT_EQ(ListForm->Label2->Caption(), "3");
    ListForm->Memo2->UserSetText("");
    EXPECT_EQ(ListForm->Label2->Caption(), "-1");
    // Leaving and returning loads the file again, so the unsaved edit is gone and the label is
    // back at 6 - 1 = 5.
    BackToGame();
    h.app->FormFocused(ListForm);
    EXPECT_EQ(ListForm->Label2->Caption(), "5");
    EXPECT_EQ(ListForm->Memo2->Text(), kEnglish3);
}

TEST_F(ListWindow, ASavedListReachesTheGameAtItsNextActivation)
{
    Open("German");
    // The last word has no line end here; the saved file has one after every word.
    ListForm->Memo2->UserSetText("OHR\r\nEIS\r\nZUG\r\nTOR");
    ListForm->Get<TButton>("oxButton2")->Click();
    EXPECT_EQ(*dir.read("3buchst.wdl"), "OHR\r\nEIS\r\nZUG\r\nTOR\r\n");
    EXPECT_EQ(*dir.read("3letters.wdl"), kEnglish3);
    // Saving touches the file alone. The game's check list still holds the two old words until the
    // game window is active again.
    EXPECT_EQ(Items(*f->ListBox1), (std::vector<std::string>{"EIS", "OHR"}));

    // Back in the game: the stores are reloaded and a word of the new list drawn.
    ListForm->Get<TButton>("oxButton6")->Click();
    EXPECT_EQ(h.app->ActiveForm(), f);
    EXPECT_EQ(Items(*f->ListBox1), (std::vector<std::string>{"EIS", "OHR", "TOR", "ZUG"}));
    // Four words were loaded into the pool and the drawn one has left it.
    EXPECT_EQ(f->Memo1->LineCount(), 3);
    // ZUG exists only in the saved version of the list, so the two points for a three-letter word
    // show that checking uses the reloaded store.
    f->SamlEdit->SetText("ZUG");
    f->CheckOrdKnap->Click();
    EXPECT_EQ(f->Points, 2);
}

TEST_F(ListWindow, AnotherLanguagesListsOnShowAreSavedToThatLanguagesFiles)
{
    Open("English");
    ListForm->Get<TButton>("oxButton3")->Click();   // the Danish lists
    EXPECT_EQ(Flags(), "0001");
    EXPECT_EQ(utf8(ListForm->Memo1->Text()), "ØL\r\nIS\r\n");
    EXPECT_EQ(ListForm->Label1->Caption(), "1");
    // The third word again lacks its line end. Memo2 is left as loaded, so its save must give back
    // the same bytes.
    ListForm->Memo1->UserSetText(ansi("ØL\r\nIS\r\nÅ"));
    ListForm->Get<TButton>("oxButton1")->Click();
    ListForm->Get<TButton>("oxButton2")->Click();
    // The saves follow the language on show, not the one in the settings; a mix-up would overwrite
    // the English files here.
    EXPECT_EQ(*dir.read("2letters.wdl"), kEnglish2);
    EXPECT_EQ(*dir.read("3letters.wdl"), kEnglish3);
    EXPECT_EQ(*dir.read("2bogstav.wdl"), ansi("ØL\r\nIS\r\nÅ\r\n"));
    EXPECT_EQ(*dir.read("3bogstav.wdl"), ansi("BÅD\r\nSOL\r\nHUS\r\n"));
    // The game's word-list language is not changed by looking.
    EXPECT_TRUE(f->SavedListEnglish && f->WordListEnglish);
    EXPECT_EQ(Ini("Sprog", "Lists"), "English");

    ListForm->Get<TButton>("oxButton5")->Click();   // German
    EXPECT_EQ(Flags(), "0010");
    ListForm->Get<TButton>("oxButton4")->Click();   // English again
    EXPECT_EQ(Flags(), "1100");
    // Going back to English must also turn the save target back, after two other languages have
    // been on show.
    ListForm->Memo2->UserSetText("CAT\r\nOWL");
    ListForm->Get<TButton>("oxButton2")->Click();
    EXPECT_EQ(*dir.read("3letters.wdl"), "CAT\r\nOWL\r\n");
}

TEST_F(ListWindow, AListThatCannotBeLoadedIsReportedAndItsEmptiedMemoMakesTheMissingFile)
{
    Open("English");
    // Removed after the window is open, so that just the click on the German button meets the gap.
    std::filesystem::remove(dir / "3buchst.wdl");
    h.host.boxes.clear();
    h.app->Dispatch([] { ListForm->Get<TButton>("oxButton5")->Click(); });
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Cannot open file 3buchst.wdl"}));
    // The 2-letter list is loaded first and stays on show; the failure hits the second load and
    // leaves Memo2 empty.
    EXPECT_EQ(ListForm->Memo1->Text(), "AB\r\nZU\r\nDA\r\n");
    EXPECT_EQ(ListForm->Memo2->LineCount(), 0);
    EXPECT_EQ(Flags(), "1100");   // the pictures keep their state
    // The German 2-letter list on show saves to its own file; the emptied memo
    // makes the missing German file anew, never the English one.
    ListForm->Get<TButton>("oxButton1")->Click();
    ListForm->Get<TButton>("oxButton2")->Click();
    EXPECT_EQ(*dir.read("2buchst.wdl"), "AB\r\nZU\r\nDA\r\n");
    // An empty memo makes an empty file, without a line end.
    EXPECT_EQ(dir.read("3buchst.wdl"), "");
    EXPECT_EQ(*dir.read("3letters.wdl"), kEnglish3);
}

TEST_F(ListWindow, AMissingListOfTheSavedLanguageIsMadeAnewBySave)
{
    std::filesystem::remove(dir / "3letters.wdl");
    h.host.boxes.clear();
    Open("English");
    // Just the last message is looked at, because the game's start-up load needs the same file and
    // may have reported it already.
    EXPECT_EQ(h.host.BoxTexts().back(), "Cannot open file 3letters.wdl");
    ASSERT_EQ(h.app->ActiveForm(), ListForm);
    EXPECT_EQ(ListForm->Memo1->Text(), kEnglish2);
    EXPECT_EQ(ListForm->Memo2->LineCount(), 0);
    ListForm->Memo2->UserSetText("CAT\r\nOWL\r\nDOG");
    h.host.boxes.clear();
    h.app->Dispatch([] { ListForm->Get<TButton>("oxButton2")->Click(); });
    // No message may appear: the file is absent, so there are no words that a save could destroy.
    EXPECT_EQ(h.host.BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(dir.read("3letters.wdl"), "CAT\r\nOWL\r\nDOG\r\n");
    EXPECT_EQ(*dir.read("2letters.wdl"), kEnglish2);
    // The memo belongs to that file now: a second save writes it again.
    ListForm->Memo2->UserSetText("CAT\r\nOWL");
    ListForm->Get<TButton>("oxButton2")->Click();
    EXPECT_EQ(dir.read("3letters.wdl"), "CAT\r\nOWL\r\n");

    // Back in the game: the list loads, and a word of it is drawn.
    h.host.boxes.clear();
    ListForm->Get<TButton>("oxButton6")->Click();
    EXPECT_EQ(h.host.BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(Items(*f->ListBox1), (std::vector<std::string>{"CAT", "OWL"}));

    // With the 2-letter list missing, the 3-letter memo is never loaded: its file is
    // there, so it is kept, and the missing 2-letter list is made from its memo.
    std::filesystem::remove(dir / "2letters.wdl");
    h.host.boxes.clear();
    h.app->Dispatch([] { ListForm->Get<TButton>("oxButton4")->Click(); });
    // Exactly one message, because loading stops at the 2-letter list and does not get to the
    // 3-letter one.
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Cannot open file 2letters.wdl"}));
    ListForm->Memo1->UserSetText("AN\r\nTO");
    // This text must not reach the disk. Memo2 was not filled from 3letters.wdl, and that file
    // still holds CAT and OWL.
    ListForm->Memo2->UserSetText("ZZZ");
    h.host.boxes.clear();
    h.app->Dispatch([] { ListForm->Get<TButton>("oxButton1")->Click(); });
    h.app->Dispatch([] { ListForm->Get<TButton>("oxButton2")->Click(); });
    EXPECT_EQ(dir.read("2letters.wdl"), "AN\r\nTO\r\n");
    EXPECT_EQ(dir.read("3letters.wdl"), "CAT\r\nOWL\r\n");
    EXPECT_EQ(h.host.BoxTexts(),
              (std::vector<std::string>{" Nothing was saved: the file 3letters.wdl is there, but its words could "
                                        "not be shown here. The file is kept as it is."}));
}

TEST_F(ListWindow, AListThatIsThereButCannotBeShownIsKeptAndTheSaveSaysWhy)
{
    // Grows in steps of five bytes until it is just past TMemo::MaxText, so the limit itself is
    // what refuses it.
    std::string big;
    while (big.size() <= TMemo::MaxText) big += "ABC\r\n";
    const struct {
        const char* what;
        std::function<void()> put;
    } cases[] = {
        {"over 32K", [&] { dir.write("3letters.wdl", big); }},
        {"a folder", [&] { std::filesystem::create_directory(dir / "3letters.wdl"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all copes with the plain file as well as the folder, so each case starts with the
        // name free.
        std::filesystem::remove_all(dir / "3letters.wdl");
        c.put();
        h.host.boxes.clear();
        Open("English");
        ASSERT_EQ(h.app->ActiveForm(), ListForm);
        EXPECT_EQ(ListForm->Memo2->LineCount(), 0);
        // With text in the memo, an unguarded save would replace the words in the file by this
        // single one.
        ListForm->Memo2->UserSetText("CAT");
        h.host.boxes.clear();
        h.app->Dispatch([] { ListForm->Get<TButton>("oxButton2")->Click(); });
        EXPECT_EQ(h.host.BoxTexts(),
                  (std::vector<std::string>{" Nothing was saved: the file 3letters.wdl is there, but its words "
                                            "could not be shown here. The file is kept as it is."}));
        // The kind of entry left on disk tells the cases apart: the large file must keep each
        // byte, the folder must still be a folder.
        if (std::filesystem::is_regular_file(dir / "3letters.wdl")) EXPECT_EQ(dir.read("3letters.wdl"), big);
        else EXPECT_TRUE(std::filesystem::is_directory(dir / "3letters.wdl"));
        ListForm->Get<TButton>("oxButton6")->Click();
    }
    std::filesystem::remove_all(dir / "3letters.wdl");
}

TEST_F(ListWindow, AFileOver32KIsRefused)
{
    std::string big;
    while (big.size() <= TMemo::MaxText) big += "ABC\r\n";
    // The German list is the large one, so opening with English succeeds and the refusal comes
    // from the button click alone.
    dir.write("3buchst.wdl", big);
    Open("English");
    h.host.boxes.clear();
    h.app->Dispatch([] { ListForm->Get<TButton>("oxButton5")->Click(); });
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Text greater than 32K"}));
    EXPECT_EQ(ListForm->Memo2->LineCount(), 0);
}

TEST_F(ListWindow, AFailedSaveKeepsTheOldFileWhole)
{
    Open("English");
    std::string many;
    // 400 lines of five bytes make 2000 bytes, twice the limit set below, so the write breaks off
    // partway.
    for (int i = 0; i < 400; ++i) many += "QQQ\r\n";
    ListForm->Memo2->UserSetText(many);
    {
        // The limit lasts for this block only; the checks and the second save after it run without
        // it.
        FileSizeLimit limit(1000);
        h.app->Dispatch([] { ListForm->Get<TButton>("oxButton2")->Click(); });
    }
    ASSERT_FALSE(h.host.boxes.empty());
    EXPECT_EQ(h.host.BoxTexts().back(), "Stream write error");
    // The old words must survive a write that failed halfway, not be cut to the part that fitted.
    EXPECT_EQ(*dir.read("3letters.wdl"), kEnglish3);

    // A file that cannot be created: a directory stands in its place.
    std::filesystem::remove(dir / "2letters.wdl");
    std::filesystem::create_directory(dir / "2letters.wdl");
    // Memo1 was loaded before the folder took the file's place, so the save is attempted and fails
    // on creating the file. In the test above the memo was not loaded, and the save is refused
    // beforehand with a different message.
    h.app->Dispatch([] { ListForm->Get<TButton>("oxButton1")->Click(); });
    EXPECT_EQ(h.host.BoxTexts().back(), "Cannot create file 2letters.wdl");
}
