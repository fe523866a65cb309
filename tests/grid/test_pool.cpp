// The check lists and the pool: the word-list routines, the list-language label,
// the refill when the pool runs low, and pool list files through the open dialog.

#include "platform/SysUtils.h"

#include "tests/grid/GridFixture.h"

namespace {

class Pool : public GridGame {
protected:
    void StartEnglish()
    {
        Settings("English", "English");
        Start();
    }
    // Draws until the pool holds `lines` lines.
    void DrawDownTo(int lines)
    {
        while (f->Memo1->LineCount() > lines) f->NytOrdKnap->Click();
    }
};

const std::vector<std::string> kEnglish3Lines = {"FOX", "CAT", "DOG", "TEN", "NET", "ACT"};

}   // namespace

TEST_F(Pool, AWordListRoutineLoadsBothCheckListsAndThePoolAndDrawsAWord)
{
    StartEnglish();
    EXPECT_TRUE(f->WordListEnglish);
    EXPECT_FALSE(f->WordListDanish || f->WordListGerman);
    EXPECT_EQ(f->ListLangEd->Text(), "English");
    EXPECT_EQ(Items(*f->ListBox1), (std::vector<std::string>{"ACT", "CAT", "DOG", "FOX", "NET", "TEN"}));
    EXPECT_EQ(Items(*f->ListBox2), (std::vector<std::string>{"A", "AN", "AT", "IT", "TO"}));
    // The pool keeps the file's order; the drawn line has left it, line 0 never does.
    std::vector<std::string> pool = PoolLines();
    ASSERT_EQ(pool.size(), 5u);
    EXPECT_EQ(pool[0], "FOX");
    std::vector<std::string> expected = kEnglish3Lines;
    expected.erase(std::find(expected.begin(), expected.end(), f->LineCheck->Text()));
    EXPECT_EQ(pool, expected);
    EXPECT_EQ(f->SprogLab->Caption(), "Words in English");
    EXPECT_EQ(f->LineCountLabel->Caption(), "4");
}

TEST_F(Pool, TheListLanguageLabelSpeaksTheInterfaceLanguage)
{
    for (const char* file : {"2bogstav.wdl", "2buchst.wdl"}) dir.write(file, kEnglish2);
    for (const char* file : {"3bogstav.wdl", "3buchst.wdl"}) dir.write(file, kEnglish3);
    StartEnglish();
    const struct {
        const char* interfaceItem;
        const char* lists[3];   // word-list language Danish, English, German
    } cases[] = {
        {"Dansk1", {"Ord på Dansk", "Ord på Engelsk", "Ord på Tysk"}},
        {"English1", {"Words in Danish", "Words in English", "Words in German"}},
        {"Deutsch1", {"Wörter auf Dänisch", "Wörter auf Englisch", "Wörter auf Deutsch"}},
    };
    for (const auto& c : cases) {
        f->Get<TMenuItem>(c.interfaceItem)->Click();
        f->UseDanishWordLists();
        EXPECT_EQ(utf8(f->SprogLab->Caption()), c.lists[0]) << c.interfaceItem;
        f->UseEnglishWordLists();
        EXPECT_EQ(utf8(f->SprogLab->Caption()), c.lists[1]) << c.interfaceItem;
        f->UseGermanWordLists();
        EXPECT_EQ(utf8(f->SprogLab->Caption()), c.lists[2]) << c.interfaceItem;
    }
    // The word-list routines do not write the settings file.
    EXPECT_EQ(Ini("Sprog", "Lists"), "English");
}

TEST_F(Pool, ThePoolIsRefilledFromTheFileWhenOneLineIsLeft)
{
    StartEnglish();
    // Words saved meanwhile come in with the refill, into all three stores.
    dir.write("3letters.wdl", "SUN\r\nSEA\r\nSKY\r\n");
    dir.write("2letters.wdl", "NO\r\n");
    DrawDownTo(2);
    EXPECT_EQ(Items(*f->ListBox1).size(), 6u);
    f->NytOrdKnap->Click();   // the deletion leaves one line: refill
    EXPECT_EQ(PoolLines(), (std::vector<std::string>{"SUN", "SEA", "SKY"}));
    EXPECT_EQ(Items(*f->ListBox1), (std::vector<std::string>{"SEA", "SKY", "SUN"}));
    EXPECT_EQ(Items(*f->ListBox2), (std::vector<std::string>{"NO"}));
    EXPECT_EQ(f->LineCountLabel->Caption(), "2");
    // The word drawn before the refill stays the target.
    EXPECT_FALSE(f->LineCheck->Text().empty());
}

TEST_F(Pool, AThreeLetterFileOfTwoLinesRefillsAfterEveryDraw)
{
    dir.write("3letters.wdl", "FOX\r\nCAT\r\n");
    StartEnglish();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f->LineCheck->Text(), "CAT");
        EXPECT_EQ(PoolLines(), (std::vector<std::string>{"FOX", "CAT"}));
        f->NytOrdKnap->Click();
    }
}

TEST_F(Pool, AThreeLetterFileOfOneLineLoadsOnceAndAsksForAPoolListFile)
{
    dir.write("3letters.wdl", "CAT\r\n");
    dir.write("animals.plf", "HEAD\r\nEMU\r\n");
    // The start's new round finds the pool empty and asks for a pool list file.
    h.host.openAnswers.push_back(PathToAnsi(dir / "animals.plf"));
    Script({1, 1, 1});
    StartEnglish();
    EXPECT_TRUE(h.host.openAnswers.empty());
    EXPECT_EQ(f->LineCheck->Text(), "EMU");
    EXPECT_EQ(Items(*f->ListBox1), (std::vector<std::string>{"CAT"}));
    EXPECT_EQ(Items(*f->ListBox2).size(), 5u);
    EXPECT_TRUE(h.host.boxes.empty());
    // The game stays usable: a check of a typed word is judged against the lists.
    f->SamlEdit->SetText("CAT");
    f->CheckOrdKnap->Click();
    EXPECT_EQ(f->Points, 2);
}

TEST_F(Pool, AThreeLetterFileOfOneLineLeavesThePoolEmptyWhenNoPoolListFileIsGiven)
{
    dir.write("3letters.wdl", "CAT\r\n");
    StartEnglish();
    EXPECT_EQ(f->Memo1->LineCount(), 0);
    EXPECT_EQ(f->LineCheck->Text(), "");
    EXPECT_EQ(f->LineCountLabel->Caption(), "-1");
}

TEST_F(Pool, APoolListFileIsAskedForWhenThePoolIsEmptyAndItsWordsAreDrawn)
{
    dir.write("3letters.wdl", "");
    StartEnglish();
    EXPECT_EQ(f->Memo1->LineCount(), 0);
    EXPECT_EQ(f->OpenDialog1->Filter, "PlinteLister|*.plf|AlleFiler|*.*");
    EXPECT_EQ(f->OpenDialog1->DefaultExt, "plf");

    // Cancelled: nothing changes.
    f->NytOrdKnap->Click();
    EXPECT_EQ(f->Memo1->LineCount(), 0);
    EXPECT_EQ(f->LineCheck->Text(), "");

    dir.write("animals.plf", "HEAD\r\nEMU\r\nYAK\r\nGNU\r\n");
    h.host.openAnswers.push_back(PathToAnsi(dir / "animals.plf"));
    Script({1, 1, 1});
    f->NytOrdKnap->Click();
    EXPECT_EQ(f->LineCheck->Text(), "EMU");
    EXPECT_EQ(PoolLines(), (std::vector<std::string>{"HEAD", "YAK", "GNU"}));
    // Answers are still judged against the word-list language's lists.
    f->SamlEdit->SetText("EMU");
    f->CheckOrdKnap->Click();
    EXPECT_EQ(h.host.BoxTexts()[0], " Regretfully not the \"proper\" Word.!!");
    EXPECT_EQ(h.host.BoxTexts()[1], " Well done. This was how the squares looked!");
    EXPECT_EQ(f->LineCheck->Text(), "YAK");
}

TEST_F(Pool, APoolListFileOfOneLineIsReplacedByTheThreeLetterFile)
{
    dir.write("animals.plf", "EMU\r\n");
    // With a word-list language: the 3-letter file comes in at once.
    StartEnglish();
    f->Memo1->Lines().Clear();
    h.host.openAnswers.push_back(PathToAnsi(dir / "animals.plf"));
    f->NytOrdKnap->Click();
    EXPECT_EQ(f->Memo1->LineCount(), 5);
    EXPECT_NE(f->LineCheck->Text(), "EMU");
    EXPECT_FALSE(f->LineCheck->Text().empty());
}

TEST_F(Pool, WithoutAWordListLanguageThePoolStaysEmptyAndThePoolFileAloneIsDrawnFrom)
{
    dir.write("animals.plf", "EMU\r\n");
    dir.write("zoo.plf", "HEAD\r\nGNU\r\n");
    Settings("English", "Klingon");
    Start();
    EXPECT_EQ(f->Memo1->LineCount(), 0);
    EXPECT_TRUE(f->ListBox1->Items().Count() == 0 && f->ListBox2->Items().Count() == 0);
    EXPECT_EQ(f->SprogLab->Caption(), "en SprogLab");   // from the interface texts
    h.host.openAnswers.push_back(PathToAnsi(dir / "animals.plf"));
    f->NytOrdKnap->Click();
    EXPECT_EQ(f->Memo1->LineCount(), 0);
    EXPECT_EQ(f->LineCheck->Text(), "");

    h.host.openAnswers.push_back(PathToAnsi(dir / "zoo.plf"));
    f->NytOrdKnap->Click();
    EXPECT_EQ(f->LineCheck->Text(), "GNU");
    // The draw took the last useful line and the refill has nothing to load.
    EXPECT_EQ(f->Memo1->LineCount(), 0);
}

TEST_F(Pool, AMissingWordListFileStopsTheRoutineAtThatLoad)
{
    std::filesystem::remove(dir / "2letters.wdl");
    Settings("English", "English");
    f->Show();
    ASSERT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Cannot open file 2letters.wdl"}));
    EXPECT_EQ(h.host.boxes[0].caption, h.app->Title());
    // The 3-letter list and the pool are in; no word was drawn, the label stays.
    EXPECT_EQ(Items(*f->ListBox1).size(), 6u);
    EXPECT_EQ(f->Memo1->LineCount(), 6);
    EXPECT_EQ(f->LineCheck->Text(), "");
    EXPECT_EQ(f->SprogLab->Caption(), "en SprogLab");   // from the interface texts

    std::filesystem::remove(dir / "3letters.wdl");
    h.host.boxes.clear();
    h.app->Dispatch([&] { f->UseEnglishWordLists(); });
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Cannot open file 3letters.wdl"}));
    EXPECT_EQ(f->Memo1->LineCount(), 0);
    EXPECT_EQ(f->ListBox1->Items().Count(), 0);
    EXPECT_TRUE(f->WordListEnglish);
}

TEST_F(Pool, APoolFileOver32KIsRefusedAndTheGameGoesOn)
{
    dir.write("3letters.wdl", "");
    StartEnglish();
    std::string big;
    while (big.size() <= TMemo::MaxText) big += "ABC\r\n";
    dir.write("big.plf", big);
    dir.write("edge.plf", std::string(TMemo::MaxText - 7, 'X') + "\r\nCAT\r\n");
    ASSERT_EQ(std::filesystem::file_size(dir / "edge.plf"), TMemo::MaxText);

    h.host.openAnswers.push_back(PathToAnsi(dir / "big.plf"));
    h.app->Dispatch([&] { f->NytOrdKnap->Click(); });
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Text greater than 32K"}));
    EXPECT_EQ(f->Memo1->LineCount(), 0);

    // A file of exactly 32,758 bytes loads, and play goes on.
    h.host.openAnswers.push_back(PathToAnsi(dir / "edge.plf"));
    h.app->Dispatch([&] { f->NytOrdKnap->Click(); });
    EXPECT_EQ(f->LineCheck->Text(), "CAT");
    f->SamlEdit->SetText("AT");
    f->CheckOrdKnap->Click();
    EXPECT_EQ(f->Points, 1);
}

TEST_F(Pool, APoolListFileThatCannotBeOpenedIsReportedAndThePoolStaysEmpty)
{
    dir.write("3letters.wdl", "");
    StartEnglish();
    h.host.openAnswers.push_back(PathToAnsi(dir / "missing.plf"));
    h.app->Dispatch([&] { f->NytOrdKnap->Click(); });
    ASSERT_EQ(h.host.boxes.size(), 1u);
    EXPECT_EQ(h.host.boxes[0].text, "Cannot open file " + PathToAnsi(dir / "missing.plf"));
    EXPECT_EQ(f->Memo1->LineCount(), 0);
}

TEST_F(Pool, TheHiddenCopyButtonFillsThePoolWithTheSortedCheckList)
{
    StartEnglish();
    f->oxButton1Click(nullptr);
    EXPECT_EQ(PoolLines(), Items(*f->ListBox1));
    EXPECT_FALSE(f->oxButton1->Visible());
}
