// The board settlement at the round end (SettleBoard, RemoveLoneLetters) and the
// undo of the round's placements.

#include "tests/board/BoardFixture.h"

namespace {

using Rows = std::vector<std::string>;

// One board taken through both steps of settlement. In the rows a small letter is a square with a
// letter and a capital one a coloured square without: y is yellow (settled), l lime (horizontal),
// a aqua (vertical) and f fuchsia (both). The second result starts from the first, so a square may
// survive settling and still go as a lone one.
struct SettleCase {
    const char* name;
    Rows before;            // SetBoard notation
    bool horizontal;        // horizontal-word-found flag
    bool vertical;          // vertical-word-found flag
    Rows settled;           // after SettleBoard (Board() notation)
    Rows removed;           // after RemoveLoneLetters as well
};

// Expected wherever nothing survives, for example when settling leaves just letters without an
// orthogonal neighbour.
const Rows kEmpty = {".....", ".....", ".....", ".....", "....."};

// With one word found, squares are handled in place from Felt1 on. The colour of the found
// direction settles and the other is cleared. Fuchsia looks across the found word: above and below
// for horizontal, left and right for vertical, and goes if it meets a settled letter. Earlier
// results count: for ".ff.." with vertical found, Felt7 sees no yellow and settles, then Felt8
// sees Felt7 yellow and goes. Some rows for Felt4 and Felt10 also expect a fuchsia neighbour to
// clear the square, so changing the visiting order or merging these squares with the others breaks
// cases.
const SettleCase kSettleCases[] = {
    {"neither found: the round's squares go, settled letters stay",
     {"yy...", "la.F.", "..f..", ".....", "....y"}, false, false,
     {"yy...", ".....", ".....", ".....", "....y"},
     {"yy...", ".....", ".....", ".....", "....."}},
    {"both found: every letter settles, empty coloured squares keep their colour",
     {"lla..", "..a..", "....f", "F....", "y.L.."}, true, true,
     {"yyy..", "..y..", "....y", "F....", "y.L.."},
     {"yyy..", "..y..", ".....", "F....", "y...."}},
    {"horizontal found: lime settles, aqua is cleared even under a settling letter",
     {".lll.", "...a.", "...a.", ".....", "....."}, true, false,
     {".yyy.", ".....", ".....", ".....", "....."},
     {".yyy.", ".....", ".....", ".....", "....."}},
    {"vertical found: aqua settles, lime is cleared",
     {".lll.", "...a.", "...a.", ".....", "....."}, false, true,
     {".....", "...y.", "...y.", ".....", "....."},
     {".....", "...y.", "...y.", ".....", "....."}},
    {"in place, horizontal found: Felt7 settles, Felt8 under settled Felt3 goes",
     {"..y..", ".ff..", ".....", ".....", "....."}, true, false,
     {"..y..", ".y...", ".....", ".....", "....."}, kEmpty},
    {"in place, vertical found: Felt7 settles, then Felt8 beside it goes",
     {"..y..", ".ff..", ".....", ".....", "....."}, false, true,
     {"..y..", ".y...", ".....", ".....", "....."}, kEmpty},
    {"horizontal found: fuchsia above a lime square settles",
     {"..f..", "..l..", ".....", ".....", "....."}, true, false,
     {"..y..", "..y..", ".....", ".....", "....."},
     {"..y..", "..y..", ".....", ".....", "....."}},
    {"horizontal found: fuchsia below a lime square goes, the lime having settled",
     {"..l..", "..f..", ".....", ".....", "....."}, true, false,
     {"..y..", ".....", ".....", ".....", "....."}, kEmpty},
    {"horizontal found: the top row looks only below",
     {"yfy..", ".....", ".....", ".....", "....."}, true, false,
     {"yyy..", ".....", ".....", ".....", "....."},
     {"yyy..", ".....", ".....", ".....", "....."}},
    {"horizontal found: the top row with a settled letter below",
     {"yfy..", ".y...", ".....", ".....", "....."}, true, false,
     {"y.y..", ".y...", ".....", ".....", "....."}, kEmpty},
    {"vertical found: the first column looks only right, not at Felt10",
     {".....", "y...y", "f....", "y....", "....."}, false, true,
     {".....", "y...y", "y....", "y....", "....."},
     {".....", "y....", "y....", "y....", "....."}},
    {"vertical found: the first column with a settled letter to the right",
     {".....", ".....", "fy...", ".....", "....."}, false, true,
     {".....", ".....", ".y...", ".....", "....."}, kEmpty},
    {"vertical found: Felt5 does not look at Felt6; neither keeps the other",
     {"....f", "y....", ".....", ".....", "....."}, false, true,
     {"....y", "y....", ".....", ".....", "....."}, kEmpty},
    {"horizontal found: Felt4 goes above a fuchsia Felt9, which then settles",
     {"...f.", "..yf.", ".....", ".....", "....."}, true, false,
     {".....", "..yy.", ".....", ".....", "....."},
     {".....", "..yy.", ".....", ".....", "....."}},
    {"horizontal found: Felt4 goes, and Felt9 goes above a settled Felt14",
     {"...f.", "...f.", "...y.", ".....", "....."}, true, false,
     {".....", ".....", "...y.", ".....", "....."}, kEmpty},
    {"horizontal found: Felt4 goes above a fuchsia Felt9 without a letter",
     {"...f.", "...F.", ".....", ".....", "....."}, true, false,
     {".....", "...F.", ".....", ".....", "....."}, kEmpty},
    {"horizontal found: Felt3 settles above a fuchsia Felt8, which then goes",
     {".yf..", "..f..", ".....", ".....", "....."}, true, false,
     {".yy..", ".....", ".....", ".....", "....."},
     {".yy..", ".....", ".....", ".....", "....."}},
    {"vertical found: Felt4 goes beside a fuchsia Felt5, which then settles",
     {"...ff", "....y", ".....", ".....", "....."}, false, true,
     {"....y", "....y", ".....", ".....", "....."},
     {"....y", "....y", ".....", ".....", "....."}},
    {"vertical found: Felt4 goes beside a fuchsia Felt3 without a letter",
     {"..Ff.", "...y.", ".....", ".....", "....."}, false, true,
     {"..F..", "...y.", ".....", ".....", "....."}, kEmpty},
    {"vertical found: Felt3 beside a fuchsia Felt2 without a letter settles",
     {".Ff..", "..y..", ".....", ".....", "....."}, false, true,
     {".Fy..", "..y..", ".....", ".....", "....."},
     {".Fy..", "..y..", ".....", ".....", "....."}},
    {"vertical found: Felt10 goes beside a fuchsia Felt9 without a letter",
     {".....", "...Ff", "....y", ".....", "....."}, false, true,
     {".....", "...F.", "....y", ".....", "....."}, kEmpty},
    {"vertical found: Felt10 goes beside a fuchsia Felt9 that settled",
     {"...y.", "...ff", ".....", ".....", "....."}, false, true,
     {"...y.", "...y.", ".....", ".....", "....."},
     {"...y.", "...y.", ".....", ".....", "....."}},
    {"vertical found: Felt10 goes beside an aqua Felt9 that settled",
     {".....", "...af", "...y.", ".....", "....."}, false, true,
     {".....", "...y.", "...y.", ".....", "....."},
     {".....", "...y.", "...y.", ".....", "....."}},
    {"vertical found: Felt10 settles beside a lime Felt9 that was cleared",
     {".....", "...lf", "....y", ".....", "....."}, false, true,
     {".....", "....y", "....y", ".....", "....."},
     {".....", "....y", "....y", ".....", "....."}},
    {"horizontal found: Felt10 ignores a fuchsia Felt9 and Felt5",
     {"....F", "...Ff", ".....", ".....", "....."}, true, false,
     {"....F", "...Fy", ".....", ".....", "....."},
     {"....F", "...Fy", ".....", ".....", "....."}},
    {"horizontal found: Felt10 goes above a settled Felt15",
     {".....", "....f", "....y", ".....", "....."}, true, false,
     {".....", ".....", "....y", ".....", "....."}, kEmpty},
    {"one found: squares without a letter are skipped whatever their colour",
     {".L...", ".A...", "..F..", ".....", "....."}, true, false,
     {".L...", ".A...", "..F..", ".....", "....."},
     {".L...", ".A...", ".....", ".....", "....."}},
    {"one found: a yellow letter stays even beside a fuchsia one",
     {"yf...", "y....", ".....", ".....", "....."}, false, true,
     {"y....", "y....", ".....", ".....", "....."},
     {"y....", "y....", ".....", ".....", "....."}},
};

}   // namespace

// Runs every case through SettleBoard and then RemoveLoneLetters, comparing after each, so a
// failure shows which of the two steps went wrong.
TEST_F(BoardGame, SettlementKeepsOrClearsTheRoundsLettersByTheFoundWords)
{
    for (const SettleCase& c : kSettleCases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.before);
        // Distinct letters, to see that settling keeps each square's own letter.
        for (int k = 1; k <= 25; ++k)
            if (!f1->Felt(k)->Caption().empty()) f1->Felt(k)->SetCaption(std::string(1, static_cast<char>('A' + k - 1)));
        // The flags are the only sign of which words were accepted; no holder is filled and no
        // list is consulted here.
        f1->HorizontalWordFound = c.horizontal;
        f1->VerticalWordFound = c.vertical;
        TForm2::SettleBoard();
        EXPECT_EQ(Board(), c.settled);
        // Captions run from A on Felt1 to Y on Felt25, so Felt7 may hold only G. Cleared squares
        // are skipped, as the board comparison has already covered them.
        for (int k = 1; k <= 25; ++k) {
            if (f1->Felt(k)->Caption().empty()) continue;
            EXPECT_EQ(f1->Felt(k)->Caption(), std::string(1, static_cast<char>('A' + k - 1))) << "Felt" << k;
        }
        // This works on what SettleBoard left behind and must not come earlier: a letter that is
        // about to be cleared could still keep its neighbour.
        TForm2::RemoveLoneLetters();
        EXPECT_EQ(Board(), c.removed);
    }
}

TEST_F(BoardGame, EmptyOrSettledBoardsStayAsTheyAreButLoneSettledLettersGo)
{
    // Felt1 and Felt2 hold each other across, Felt20 and Felt25 hold each other down, and Felt13
    // has nobody. Settling leaves all five, and only the second step takes Felt13.
    const Rows settled = {"yy...", ".....", "..y..", "....y", "....y"};
    const Rows alone = {"yy...", ".....", ".....", "....y", "....y"};
    // Inside this loop h is the horizontal flag and hides the fixture's h, so h.host cannot be
    // reached here.
    for (auto [h, v] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::to_string(h) + std::to_string(v));
        SetBoard(kEmpty);
        f1->HorizontalWordFound = h;
        f1->VerticalWordFound = v;
        TForm2::SettleBoard();
        TForm2::RemoveLoneLetters();
        EXPECT_EQ(Board(), kEmpty);

        SetBoard(settled);
        // The flags are set anew so that the second board does not depend on what settling the
        // first one left in them.
        f1->HorizontalWordFound = h;
        f1->VerticalWordFound = v;
        TForm2::SettleBoard();
        EXPECT_EQ(Board(), settled);
        TForm2::RemoveLoneLetters();
        EXPECT_EQ(Board(), alone);
    }
    // The loop ended with Felt13 removed, so the board is laid out again. Undo keeps that lone
    // settled letter, because removing loners is not part of it.
    SetBoard(settled);
    TForm2::UndoPlacements();
    EXPECT_EQ(Board(), settled);
}

// SettleBoard hands the case without any accepted word to the undo, which resets the round's flags
// and holders along with the squares. The test leaves the found flags alone, since the expected
// result needs both to be false.
TEST_F(BoardGame, NeitherWordFoundUndoesTheRoundsFlagsAndHolders)
{
    SetBoard({"y....", "ll...", ".....", ".....", "....."});
    f1->EditN(1)->SetText("E");
    f1->EditN(2)->SetText("E");
    f1->EditN(6)->SetText("E");
    f1->EditN(7)->SetText("E");
    // All three start true, so the checks below fail if settling merely leaves them untouched.
    f1->NoNeighbour = f1->VerticalNeighbour = f1->HorizontalNeighbour = true;
    TForm2::SettleBoard();
    EXPECT_EQ(Board(), (Rows{"y....", ".....", ".....", ".....", "....."}));
    // The first ten are the letter holders and the last two the assembled words; "EE" stood in
    // both of those before the call.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(f1->EditN(i)->Text(), "") << i;
    EXPECT_FALSE(f1->NoNeighbour || f1->VerticalNeighbour || f1->HorizontalNeighbour);
    EXPECT_FALSE(f1->HorizontalWordFound || f1->VerticalWordFound);
}

// Any colour other than that of an empty square makes a neighbour, with or without a letter. A
// lone square is nobody's neighbour, so removing it cannot isolate another one.
TEST_F(BoardGame, RemoveLoneLettersTestsColoursOnlyAndRowsDoNotWrap)
{
    // Consecutive numbers are not enough: Felt5 ends the first row and Felt6 starts the second, so
    // both go. In the row with Felt7 and Felt12, the colour of the letterless Felt7 is enough to
    // keep the letter below it, while Felt23 and Felt25 have a gap between them and go.
    const struct {
        const char* name;
        Rows before, after;
    } cases[] = {
        {"Felt5 and Felt6 are not neighbours", {"....a", "l....", ".....", ".....", "....."}, kEmpty},
        {"Felt10 and Felt11 are not neighbours", {".....", "....y", "F....", ".....", "....."}, kEmpty},
        {"Felt20 and Felt21 are not neighbours", {".....", ".....", ".....", "....L", "y...."}, kEmpty},
        {"a coloured square without a letter keeps a neighbour",
         {".....", ".F...", ".y...", ".....", "..A.L"}, {".....", ".F...", ".y...", ".....", "....."}},
        {"corners keep each other only orthogonally",
         {"y...y", ".y.y.", ".....", ".....", "yy..y"}, {".....", ".....", ".....", ".....", "yy..."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.before);
        TForm2::RemoveLoneLetters();
        EXPECT_EQ(Board(), c.after);
    }
}

TEST_F(BoardGame, UndoClearsEveryUnsettledSquareAndResetsTheRoundOnly)
{
    Start();
    f1->Brik(2)->Click();
    const AnsiString letter = f1->SelectedLetter;
    // Placing comes before the board and flags are set up, because it writes to both. The board
    // given next replaces the letter on Felt13, but tile 2 stays hidden.
    Place(13, letter);                   // hides tile 2
    // Lime, aqua and fuchsia each appear with and without a letter, so undo has to go by colour
    // and not by caption. The two yellow letters are the only ones to survive.
    SetBoard({"ylaf.", "LAF..", "y....", ".....", "....."});
    f1->EditN(1)->SetText("A");
    f1->EditN(2)->SetText("B");
    f1->EditN(6)->SetText("C");
    f1->EditN(7)->SetText("D");
    f1->HorizontalWordFound = f1->VerticalWordFound = true;
    f1->NoNeighbour = f1->VerticalNeighbour = f1->HorizontalNeighbour = true;
    // These are nonzero and outlast a single undo: counters, totals and word lengths must come
    // through unchanged, and a reset of any one would show.
    f1->WordCount = 3;
    f1->TotalPoints = 17;
    f1->HighestBoardNumber = 6;
    f1->HorizontalWordLength = 4;
    f1->VerticalWordLength = 2;
    std::vector<AnsiString> tiles;
    for (int i = 1; i <= 5; ++i) tiles.push_back(f1->Brik(i)->Caption());

    TForm2::UndoPlacements();
    // Felt1 and Felt11 are not neighbours, yet both stay, so undo alone does not drop lone
    // letters.
    EXPECT_EQ(Board(), (Rows{"y....", ".....", "y....", ".....", "....."}));
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(f1->EditN(i)->Text(), "") << i;
    EXPECT_FALSE(f1->HorizontalWordFound || f1->VerticalWordFound);
    EXPECT_FALSE(f1->NoNeighbour || f1->VerticalNeighbour || f1->HorizontalNeighbour);
    EXPECT_EQ(f1->WordCount, 3);
    EXPECT_EQ(f1->TotalPoints, 17);
    EXPECT_EQ(f1->HighestBoardNumber, 6);
    EXPECT_EQ(f1->HorizontalWordLength, 4);
    EXPECT_EQ(f1->VerticalWordLength, 2);
    EXPECT_EQ(f1->SelectedLetter, letter);
    EXPECT_FALSE(f1->Brik(2)->Visible());   // the routine leaves the tiles alone
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f1->Brik(i)->Caption(), tiles[i - 1]);
}

// The button does more than UndoPlacements: it also brings the hidden tiles back and turns them
// yellow, so the same five letters can be placed again.
TEST_F(BoardGame, TheUndoButtonTakesTheRoundBackAndShowsTheTilesSilently)
{
    Start();
    std::vector<AnsiString> tiles;
    for (int i = 1; i <= 5; ++i) tiles.push_back(f1->Brik(i)->Caption());
    SetBoard({".....", ".....", "..y..", ".....", "....."});
    // A square clicked before any tile was selected: coloured, no letter.
    f1->Felt(1)->Click();
    ASSERT_EQ(Board()[0], "F....");
    // Selecting tile 1 and then tile 4 moves the selection, so the letter placed below is that of
    // tile 4 and only that tile is expected to hide.
    f1->Brik(1)->Click();
    f1->Brik(4)->Click();
    const AnsiString letter = f1->SelectedLetter;
    // Felt12 and Felt14 lie on either side of the settled Felt13 and form a horizontal word with
    // it. Undo must take away both ends and leave the middle.
    f1->Felt(12)->Click();
    f1->Felt(14)->Click();
    ASSERT_FALSE(f1->Brik(4)->Visible());
    // Sounds from the clicks so far are dropped, so the last check speaks for the undo button
    // alone.
    h.host.waves.clear();

    f1->Get<TButton>("FortrydKnap")->Click();
    // The coloured but letterless Felt1 is cleared as well.
    EXPECT_EQ(Board(), (Rows{".....", ".....", "..y..", ".....", "....."}));
    EXPECT_EQ(Words(), (std::vector<std::string>{"", ""}));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(f1->Brik(i)->Visible()) << i;
        EXPECT_EQ(f1->Brik(i)->Color(), clYellow) << i;
        EXPECT_EQ(f1->Brik(i)->Caption(), tiles[i - 1]) << i;
    }
    // The selection outlives the undo although no tile is lime any more, so a click on an empty
    // square would still place this letter.
    EXPECT_EQ(f1->SelectedLetter, letter);
    EXPECT_TRUE(h.host.waves.empty());
}
