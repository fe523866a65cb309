// The play of a round: square clicks, the word field, the check and its scoring,
// showing the grid, a new word and the level button.

#include "tests/grid/GridFixture.h"

namespace {

// Plays rounds in English with known squares: SetRound fixes the target and the nine cells, Click
// and Type act as the player, and Grid, Counters and the host's box list show the result. Squares
// take two kinds of click. The first three uncover, and later ones move an uncovered letter into
// the word field. A check or a shown grid ends the round and draws the next word at once, so what
// a player sees during a message has to be captured while its box is up.
class Round : public GridGame {
protected:
    void SetUp() override
    {
        Settings("English", "English");
        Start();
    }

    // Numbers are squares 1 to 9. Each click is dispatched separately, as single user actions are.
    void Click(const std::vector<int>& squares)
    {
        for (int k : squares) h.app->Dispatch([&] { f->Rum(k)->Click(); });
    }

    // Sends keys one at a time, so the field's read-only state, upper-casing and length limit
    // apply. SetText goes past them, which is why other tests use it to put a word in directly.
    void Type(std::string_view keys)
    {
        for (char c : keys) f->SamlEdit->TypeChar(c);
    }

    // The order is tries, right answers, points, approved words. These are the captions on the
    // screen, which can differ from the fields when a test sets a field itself.
    std::vector<std::string> Counters() const
    {
        return {f->TryLab->Caption(), f->RightLab->Caption(), f->AllPointsLab->Caption(),
                f->GoodWordLab->Caption()};
    }
};

// Compared whole, so the leading and trailing blanks and the runs of spaces in these texts matter.
const std::string kAlreadyChosen = "You have already chosen this field. ";
const std::string kClicked3 = "You HAVE clicked 3 times";
const std::string kFirstMake = " First make a Word.!! ";
const std::string kNotProper = " Regretfully not the \"proper\" Word.!!";
const std::string kApproved = "Word has been \"approved\". !!";
const std::string kWellDone = " Well done. This was how the squares looked!";
const std::string kCouldEasily =
    " This Word could easily be made from the Squares .    Here comes another word. Try again!";
const std::string kGridShown = " This was how the Squares looked. Here comes another word. Try again!!";

}   // namespace

TEST_F(Round, SquareClicksUncoverUpToThreeSquaresAndThenTakeLetters)
{
    const struct {
        const char* name;
        const char* cells;
        std::vector<int> clicks;
        const char* grid;
        int count;
        const char* word;
        std::vector<std::string> boxes;
    } cases[] = {
        {"letters", "CATACTTCA", {1, 1, 2, 3}, "CAT......", 3, "", {}},
        {"empty squares", "C...A...T", {2, 2, 3, 5}, ".rr.A....", 3, "", {kAlreadyChosen}},
        {"after three", "C...A...T", {2, 3, 4, 5, 2}, ".rrr.....", 3, "", {kClicked3, kClicked3}},
        {"taking letters", "CATACTTCA", {1, 2, 3, 1, 1, 3, 2}, ".........", 3, "CTA", {kClicked3}},
        {"two clicks", "CATACTTCA", {9, 8}, ".......CA", 2, "", {}},
        {"expert, all red", "C...A...T", {2, 3, 4}, ".rrr.....", 3, "", {}},
    };
    // In a grid 'r' is an uncovered empty square and '.' one that shows nothing. For "taking
    // letters", 1, 2, 3 uncover C, A, T; then 1 takes C, the second 1 finds the square used up and
    // brings the message, and 3 and 2 add T and A: "CTA".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRound("CAT", c.cells);
        h.host.boxes.clear();
        Click(c.clicks);
        EXPECT_EQ(Grid(), c.grid);
        // A repeated click does not count: {1, 1, 2, 3} ends at 3. On a letter it passes silently,
        // on an empty square it brings the "already chosen" message.
        EXPECT_EQ(f->ClickCount, c.count);
        EXPECT_EQ(f->SamlEdit->Text(), c.word);
        EXPECT_EQ(h.host.BoxTexts(), c.boxes);
        // The word field is opened by the third counted click, whatever the squares held.
        EXPECT_EQ(f->SamlEdit->ReadOnly(), c.count < 3);
    }
}

TEST_F(Round, TheWordFieldOpensAtTheThirdClickForTypingAndClickedLettersAreNotCut)
{
    SetRound("CAT", "CATACTTCA");
    Click({1, 2});
    // Two squares are open, so the field is still read-only and the keys are dropped.
    Type("DO");
    EXPECT_EQ(f->SamlEdit->Text(), "");
    EXPECT_NE(f->ActiveControl(), f->SamlEdit);

    Click({3});
    EXPECT_EQ(f->ActiveControl(), f->SamlEdit);
    EXPECT_EQ(f->SamlEdit->Color(), clBlue);
    Type("dogs");   // upper case, at most three typed
    EXPECT_EQ(f->SamlEdit->Text(), "DOG");
    // The limit of three holds for typing only: letters from the squares are added behind DOG and
    // make six.
    Click({1, 2, 3});
    EXPECT_EQ(f->SamlEdit->Text(), "DOGCAT");

    // Escape empties the field; the letters taken stay taken.
    Type("\x1B");
    EXPECT_EQ(f->SamlEdit->Text(), "");
    EXPECT_EQ(Grid(), ".........");
}

TEST_F(Round, TypedLettersGoOnBehindTheLettersTakenFromTheSquares)
{
    // A digit clicks that square, a letter is typed.
    const struct {
        const char* steps;
        const char* word;
    } cases[] = {
        {"1AT", "CAT"}, {"15T", "CAT"}, {"C5T", "CAT"}, {"CA9", "CAT"}, {"9", "T"}, {"5X", "AX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        SetRound("CAT", "C...A...T");
        // These clicks uncover the three letters, so the digits in the steps below take them
        // instead of opening squares.
        Click({1, 5, 9});
        // "C5T" types C, takes A from square 5 and types T. The typed T must land behind the A,
        // which needs the caret to follow a letter taken by click.
        for (const char* s = c.steps; *s; ++s) {
            if (*s >= '1' && *s <= '9') Click({*s - '0'});
            else Type(std::string_view(s, 1));
        }
        EXPECT_EQ(f->SamlEdit->Text(), c.word);
    }
}

TEST_F(Round, EscapeEmptiesTheFieldAlsoWhileItIsReadOnly)
{
    SetRound("CAT", "CATACTTCA");
    // Puts text into the field while no square is open, a state that typing cannot reach.
    f->SamlEdit->SetText("CA");
    ASSERT_TRUE(f->SamlEdit->ReadOnly());
    Type("\x1B");
    EXPECT_EQ(f->SamlEdit->Text(), "");
}

TEST_F(Round, TheCheckLooksTheWordUpScoresItAndComparesItWithTheTarget)
{
    const struct {
        const char* word;
        const char* target;
        std::vector<std::string> boxes;
        std::vector<std::string> counters;   // tries, right, points, approved
        const char* fieldAtEnd;              // the word field while the last box shows
    } cases[] = {
        {"CAT", "CAT", {kApproved, kWellDone}, {"1", "1", "2", "1"}, "CAT"},
        {"ACT", "CAT", {kApproved, kCouldEasily}, {"1", "1", "2", "1"}, "CAT"},
        {"XYZ", "CAT", {kNotProper, kCouldEasily}, {"1", "0", "0", "0"}, "CAT"},
        {"AT", "CAT", {kApproved, kCouldEasily}, {"1", "1", "1", "1"}, "CAT"},
        {"A", "CAT", {kApproved, kCouldEasily}, {"1", "1", "1", "1"}, "CAT"},
        {"CA", "CAT", {kNotProper, kCouldEasily}, {"1", "0", "0", "0"}, "CAT"},
        {"CATS", "CAT", {kCouldEasily}, {"1", "0", "0", "0"}, "CAT"},
        {"QQQ", "QQQ", {kNotProper, kWellDone}, {"1", "0", "0", "0"}, "QQQ"},
        {"TEN", "A-B-E", {kApproved, kCouldEasily}, {"1", "1", "2", "1"}, "A-B-E"},
    };
    // Three-letter words in the list give 2 points, shorter ones 1. Lookup and target are judged
    // apart: ACT scores although the target is CAT, and QQQ matches its target but scores nothing.
    // CATS is too long for either list, so it costs a try and brings no lookup message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        // The counters run on from one check to the next, so each row needs them back at zero.
        f->Tries = f->RightAnswers = f->Points = f->ApprovedWords = 0;
        SetRound(c.target, "CATACTTCA");
        f->SamlEdit->SetText(c.word);
        h.host.boxes.clear();
        std::string fieldAtLastBox;
        // The hook runs for each box and overwrites the string, so the value of the last box
        // remains. Reading the field after the check would be too late, as the new round has
        // emptied it.
        h.host.onBox = [&](const HeadlessHost::Box&) { fieldAtLastBox = f->SamlEdit->Text(); };
        h.app->Dispatch([&] { f->CheckOrdKnap->Click(); });
        // The hook refers to a local of this loop round and must be gone before that local is.
        h.host.onBox = {};
        EXPECT_EQ(h.host.BoxTexts(), c.boxes);
        EXPECT_EQ(Counters(), c.counters);
        EXPECT_EQ(fieldAtLastBox, c.fieldAtEnd);
        ASSERT_FALSE(h.host.boxes.empty());
        // The closing message alone has a fixed place; the ones before it have none.
        EXPECT_EQ(h.host.boxes.back().at, (TPoint{120, 300}));
        for (std::size_t i = 0; i + 1 < h.host.boxes.size(); ++i) EXPECT_FALSE(h.host.boxes[i].at);
        // The next word is drawn at once.
        EXPECT_FALSE(f->LineCheck->Text().empty());
        EXPECT_EQ(f->SamlEdit->Text(), "");
        EXPECT_EQ(f->ClickCount, 0);
    }
}

TEST_F(Round, TheCountersAddUpOverSeveralChecks)
{
    for (const char* w : {"CAT", "AT", "XYZ", "DOG"}) {
        f->SamlEdit->SetText(w);
        f->CheckOrdKnap->Click();
    }
    // Four tries, three of them approved: 2 for CAT, 1 for AT, 0 for XYZ and 2 for DOG make 5
    // points.
    EXPECT_EQ(Counters(), (std::vector<std::string>{"4", "3", "5", "3"}));
    EXPECT_EQ(f->Tries, 4);
    EXPECT_EQ(f->RightAnswers, f->ApprovedWords);
}

TEST_F(Round, AnEmptyWordCountsNoTryAndEnterInAnEmptyFieldDoesNothing)
{
    f->CheckOrdKnap->Click();
    // The instruction label runs the same check as the button, so an empty word brings the same
    // message twice.
    f->Get<TLabel>("LMDLabel2")->Click();
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{kFirstMake, kFirstMake}));
    h.host.boxes.clear();
    f->SamlEdit->PressKey(VK_RETURN);
    EXPECT_TRUE(h.host.boxes.empty());
    EXPECT_EQ(Counters(), (std::vector<std::string>{"0", "0", "0", "0"}));

    // Enter in a filled field, and the instruction label, check the word.
    f->SamlEdit->SetText("AT");
    f->SamlEdit->PressKey(VK_RETURN);
    f->SamlEdit->SetText("IT");
    f->Get<TLabel>("LMDLabel2")->Click();
    f->SamlEdit->SetText("TO");
    // A key other than Enter must not check the word: TO stays uncounted, and AT and IT alone make
    // up the 2 tries and 2 points.
    f->SamlEdit->PressKey('A');
    EXPECT_EQ(f->Tries, 2);
    EXPECT_EQ(f->Points, 2);
}

TEST_F(Round, ShowingTheGridShowsEveryHiddenLetterAndKeepsTheCounters)
{
    f->Points = 7;
    SetRound("CAT", "C...A...T");
    // The second click on 5 is the fourth in all, so it takes the A and leaves square 5 blank
    // before the grid is shown.
    Click({2, 5, 3, 5});   // red, A, red; then A taken into the word
    ASSERT_EQ(f->SamlEdit->Text(), "A");
    std::string gridAtBox, fieldAtBox;
    h.host.onBox = [&](const HeadlessHost::Box&) {
        gridAtBox = Grid();
        fieldAtBox = f->SamlEdit->Text();
    };
    f->VisKnap->Click();
    // C and T, which were still covered, appear and the taken A returns. The red squares stay red,
    // and empty squares not clicked stay blank.
    EXPECT_EQ(gridAtBox, "Crr.A...T");
    EXPECT_EQ(fieldAtBox, "CAT");
    ASSERT_EQ(h.host.BoxTexts(), (std::vector<std::string>{kGridShown}));
    EXPECT_EQ(h.host.boxes[0].at, (TPoint{120, 320}));
    EXPECT_EQ(f->Points, 7);
    // The points label still reads "0" although Points is 7: the field was set directly, and
    // showing the grid does not rewrite the captions.
    EXPECT_EQ(Counters(), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(Grid(), ".........");
    EXPECT_FALSE(f->LineCheck->Text().empty());
}

TEST_F(Round, ANewWordDropsTheRoundAndKeepsTheCounters)
{
    f->SamlEdit->SetText("CAT");
    f->CheckOrdKnap->Click();
    const int poolBefore = f->Memo1->LineCount();
    Click({1, 2});
    f->NytOrdKnap->Click();
    EXPECT_EQ(f->ClickCount, 0);
    EXPECT_EQ(Grid(), ".........");
    EXPECT_FALSE(f->LineCheck->Text().empty());
    // A draw takes one line from the pool. From two lines just one would be left, and then the
    // six-line file is loaded again.
    EXPECT_EQ(f->Memo1->LineCount(), poolBefore == 2 ? 6 : poolBefore - 1);
    EXPECT_EQ(Counters(), (std::vector<std::string>{"1", "1", "2", "1"}));
}

TEST_F(Round, TheLevelButtonFollowsItsCaptionInEveryLanguage)
{
    // Counts the cells that hold a letter: three in an expert round, nine in an easy one.
    auto expertCells = [this] {
        int n = 0;
        for (char ch : Cells()) n += ch != '.';
        return n;
    };
    const struct {
        const char* menuItem;   // interface language
        std::vector<std::string> captions;   // at the start, then after each of three clicks
    } cases[] = {
        {"English1", {"EASIEST", "EXPERT", "EASIEST", "EXPERT"}},
        {"Dansk1", {"NEMMEST", "EXPERT", "NEMMEST", "EXPERT"}},
        {"Deutsch1", {"LEICHTEST", "EXPERT", "LEICHTER", "EXPERT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuItem);
        // Each language ends its three clicks on expert, so the level is set back first; otherwise
        // the captions would start with the wrong one.
        if (f->Expert) f->LevelButton->Click();
        f->Get<TMenuItem>(c.menuItem)->Click();
        // The first caption comes from the menu and the later ones from the button. In German the
        // two differ for the easy level: LEICHTEST at first, LEICHTER after a click.
        std::vector<std::string> captions{f->LevelButton->Caption()};
        for (int i = 0; i < 3; ++i) {
            f->LevelButton->Click();
            captions.push_back(f->LevelButton->Caption());
            // The click must also deal new squares for the new level, not just change the caption.
            EXPECT_EQ(expertCells(), f->Expert ? 3 : 9) << i;
        }
        EXPECT_EQ(captions, c.captions);
        EXPECT_TRUE(f->Expert);
    }
    // A change of interface language names the level in force: German expert is "EXPERTE".
    f->Get<TMenuItem>("Deutsch1")->Click();
    EXPECT_EQ(f->LevelButton->Caption(), "EXPERTE");
    f->LevelButton->Click();
    EXPECT_FALSE(f->Expert);
    EXPECT_EQ(f->LevelButton->Caption(), "LEICHTER");
}

// Has no SetUp of its own, because the game must not be started before the test has written its
// unusual setting.
class NoInterfaceLanguage : public GridGame {};

TEST_F(NoInterfaceLanguage, NoMessageShowsAndTheLevelCaptionStays)
{
    Settings("english", "English");   // letter case counts: no language
    Start();
    EXPECT_FALSE(f->UserLanguageDanish || f->UserLanguageEnglish || f->UserLanguageGerman);
    // The word lists have a valid language of their own, so a word is drawn even though the
    // interface has none.
    EXPECT_FALSE(f->LineCheck->Text().empty());
    f->CheckOrdKnap->Click();
    f->SamlEdit->SetText("XYZ");
    f->CheckOrdKnap->Click();
    f->Get<TButton>("HelpKnap")->Click();
    EXPECT_TRUE(h.host.boxes.empty());
    // The empty check is not a try even when its message cannot be shown; XYZ is the one that
    // counts.
    EXPECT_EQ(f->Tries, 1);
    f->LevelButton->Click();
    EXPECT_TRUE(f->Expert);
    // The level itself changes, but with no language to name it the button keeps the caption it
    // was created with.
    EXPECT_EQ(f->LevelButton->Caption(), "LevelButton");
    EXPECT_EQ(f->SprogLab->Caption(), "SprogLab");
}
