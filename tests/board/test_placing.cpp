// Placing a letter: the square clicks, the runs copied into the letter holders,
// the word holders assembled from them, and the colour of the placed square.

#include <utility>

#include "tests/board/BoardFixture.h"

namespace {

struct PlaceCase {
    const char* name;
    std::vector<std::string> board;   // SetLetters notation
    int square;
    const char* letter;               // the selected letter
    const char* horizontal;           // EditN1..EditN5 after, '.' for empty
    const char* horizontalWord;       // EditN11 after
    const char* vertical;             // EditN6..EditN10 after
    const char* verticalWord;         // EditN12 after
    TColor colour;
};

// Before each case the round already holds the horizontal word "PQ" and the
// vertical word "RS"; a direction the placement does not touch keeps them.
const PlaceCase kPlaceCases[] = {
    {"run to the left", {".....", ".....", ".AB..", ".....", "....."}, 14, "S",
     "ABS..", "ABS", "RS...", "RS", SquareHorizontal},
    {"top-left corner, one to the right", {".B...", ".....", ".....", ".....", "....."}, 1, "S",
     "SB...", "SB", "RS...", "RS", SquareHorizontal},
    {"a gap ends the run", {"A..CD", ".....", ".....", ".....", "....."}, 3, "S",
     "SCD..", "SCD", "RS...", "RS", SquareHorizontal},
    {"full row, other rows filled", {"A.CDE", ".....", "FGHIJ", "KLMNO", "PQRTU"}, 2, "S",
     "ASCDE", "ASCDE", "RS...", "RS", SquareHorizontal},
    {"full row and the square below", {"A.CDE", ".G...", ".....", ".....", "....."}, 2, "S",
     "ASCDE", "ASCDE", "SG...", "SG", SquareBoth},
    {"right column, four", {".....", "....B", "....C", "....D", "....."}, 5, "S",
     "PQ...", "PQ", "SBCD.", "SBCD", SquareVertical},
    {"right column, full", {".....", "....B", "....C", "....D", "....E"}, 5, "S",
     "PQ...", "PQ", "SBCDE", "SBCDE", SquareVertical},
    {"right column stops at a gap", {".....", "....B", "....C", "FGHI.", "....E"}, 5, "S",
     "PQ...", "PQ", "SBC..", "SBC", SquareVertical},
    {"bottom-left, only below", {".....", ".....", ".....", ".....", "B...."}, 16, "S",
     "PQ...", "PQ", "SB...", "SB", SquareVertical},
    {"vertical run through the square", {"..A..", "..B..", ".....", "..C..", "....."}, 13, "S",
     "PQ...", "PQ", "ABSC.", "ABSC", SquareVertical},
    {"vertical gap below", {"..A..", "..B..", ".....", ".....", "..D.."}, 13, "S",
     "PQ...", "PQ", "ABS..", "ABS", SquareVertical},
    {"both directions", {".....", "..U..", ".A.B.", "..V..", "....."}, 13, "S",
     "ASB..", "ASB", "USV..", "USV", SquareBoth},
    {"bottom-right corner, both", {".....", ".....", ".....", "....T", "...X."}, 25, "S",
     "XS...", "XS", "TS...", "TS", SquareBoth},
    {"bottom-left corner, both", {".....", ".....", ".....", "T....", ".X..."}, 21, "S",
     "SX...", "SX", "TS...", "TS", SquareBoth},
    {"diagonals only", {".....", ".A.B.", ".....", ".C.D.", "....."}, 13, "S",
     "PQ...", "PQ", "RS...", "RS", SquareBoth},
    {"no wrap: Felt5 and Felt6", {".....", "F....", ".....", ".....", "....."}, 5, "S",
     "PQ...", "PQ", "RS...", "RS", SquareBoth},
    {"no wrap: Felt6 and Felt5", {"....E", ".....", ".....", ".....", "....."}, 6, "S",
     "PQ...", "PQ", "RS...", "RS", SquareBoth},
    {"no wrap: Felt11 and Felt10", {".....", "....J", ".....", ".....", "....."}, 11, "S",
     "PQ...", "PQ", "RS...", "RS", SquareBoth},
    {"no wrap: Felt15 and Felt16", {".....", ".....", ".....", "K....", "....."}, 15, "S",
     "PQ...", "PQ", "RS...", "RS", SquareBoth},
    {"no wrap: Felt20 and Felt21", {".....", ".....", ".....", ".....", "P...."}, 20, "S",
     "PQ...", "PQ", "RS...", "RS", SquareBoth},
    {"empty letter: the word ends at the gap", {".....", ".....", "BA.C.", ".....", "....."}, 13, "",
     "BA.C.", "BA", "RS...", "RS", SquareHorizontal},
    {"empty letter: one letter after the gap", {".....", ".....", "...C.", ".....", "....."}, 13, "",
     ".C...", "", "RS...", "RS", SquareHorizontal},
    {"empty letter: vertical", {".....", ".....", ".....", "...C.", "...D."}, 14, "",
     "PQ...", "PQ", ".CD..", "", SquareVertical},
};

}   // namespace

TEST_F(BoardGame, PlacingCopiesEachTouchedRunIntoItsHoldersAndColoursTheSquare)
{
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(c.name);
        SetLetters(c.board);
        TForm2::ClearWords();
        f1->EditN(1)->SetText("P");
        f1->EditN(2)->SetText("Q");
        f1->EditN(6)->SetText("R");
        f1->EditN(7)->SetText("S");
        ASSERT_EQ(Words(), (std::vector<std::string>{"PQ", "RS"}));
        f1->HorizontalWordFound = true;
        f1->VerticalWordFound = true;
        h.host.waves.clear();

        Place(c.square, c.letter);

        EXPECT_EQ(Holders(1), c.horizontal);
        EXPECT_EQ(f1->EditN(11)->Text(), c.horizontalWord);
        EXPECT_EQ(Holders(6), c.vertical);
        EXPECT_EQ(f1->EditN(12)->Text(), c.verticalWord);
        EXPECT_EQ(f1->Felt(c.square)->Color(), c.colour);
        EXPECT_EQ(f1->Felt(c.square)->Caption(), c.letter);
        // Nothing else on the board changes.
        std::vector<std::string> expected = c.board;
        if (*c.letter)
            expected[static_cast<std::size_t>((c.square - 1) / 5)][static_cast<std::size_t>((c.square - 1) % 5)] =
                c.letter[0];
        EXPECT_EQ(Letters(), expected);
        for (int k = 1; k <= 25; ++k) {
            if (k == c.square) continue;
            const bool letter = c.board[(k - 1) / 5][(k - 1) % 5] != '.';
            EXPECT_EQ(f1->Felt(k)->Color(), letter ? SquareSettled : SquareEmpty) << "Felt" << k;
        }
        // The round's flags: the word-found flags are reset, the neighbour flags
        // tell the directions the placement touched.
        const bool isolated = std::string(c.horizontal) == "PQ..." && std::string(c.vertical) == "RS...";
        EXPECT_FALSE(f1->HorizontalWordFound);
        EXPECT_FALSE(f1->VerticalWordFound);
        EXPECT_EQ(f1->NoNeighbour, isolated);
        EXPECT_EQ(f1->HorizontalNeighbour, std::string(c.horizontal) != "PQ...");
        EXPECT_EQ(f1->VerticalNeighbour, std::string(c.vertical) != "RS...");
        EXPECT_EQ(f1->SelectedLetter, c.letter);
        EXPECT_TRUE(h.host.waves.empty());
    }
}

TEST_F(BoardGame, OnAFullBoardEverySquareTakesItsWholeRowAndColumn)
{
    // Every square is bound to its own click and knows its row and column.
    for (int k = 1; k <= 25; ++k) {
        SCOPED_TRACE("Felt" + std::to_string(k));
        std::vector<std::string> rows = {"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY"};
        const std::size_t r = static_cast<std::size_t>((k - 1) / 5), c = static_cast<std::size_t>((k - 1) % 5);
        rows[r][c] = '.';
        SetLetters(rows);
        TForm2::ClearWords();
        Place(k, "z");
        std::string row = rows[r];
        row[c] = 'z';
        std::string column;
        for (std::size_t i = 0; i < 5; ++i) column += i == r ? 'z' : rows[i][c];
        EXPECT_EQ(f1->EditN(11)->Text(), row);
        EXPECT_EQ(f1->EditN(12)->Text(), column);
        EXPECT_EQ(f1->Felt(k)->Color(), SquareBoth);
    }
}

TEST_F(BoardGame, PlacingEmptiesThenFillsTheHoldersVerticalFirstInThisOrder)
{
    SetLetters({".....", "..U..", ".A.B.", "..V..", "....."});
    f1->EditN(1)->SetText("P");
    f1->EditN(2)->SetText("Q");
    f1->EditN(6)->SetText("R");
    f1->EditN(7)->SetText("S");

    // Every change of a holder, in order, as "EditN<n>=<text>".
    std::vector<std::string> log;
    for (int i = 1; i <= 12; ++i) {
        TEditN* e = f1->EditN(i);
        TNotifyEvent inner = e->OnChange;
        e->OnChange = [&log, e, i, inner](TObject* s) {
            log.push_back("EditN" + std::to_string(i) + "=" + e->Text());
            if (inner) inner(s);
        };
    }

    Place(13, "X");

    const std::vector<std::string> expected = {
        // ClearVerticalWord: EditN6..EditN10 (only those that change), then EditN12.
        "EditN6=", "EditN7=", "EditN12=",
        // The vertical run top to bottom; each write assembles what it can.
        "EditN6=U", "EditN7=X", "EditN12=UX", "EditN8=V", "EditN12=UXV",
        // ClearHorizontalWord, then the horizontal run left to right.
        "EditN1=", "EditN2=", "EditN11=",
        "EditN1=A", "EditN2=X", "EditN11=AX", "EditN3=B", "EditN11=AXB",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(BoardGame, EachDirectionKeepsTheRunOfItsLastTouchingPlacementEvenWhenShorter)
{
    struct Step {
        int square;
        const char* letter;
        const char* horizontal;
        const char* vertical;
        TColor colour;
    };
    const Step steps[] = {
        {1, "C", "", "", SquareBoth},            // isolated: records nothing
        {2, "A", "CA", "", SquareHorizontal},
        {3, "T", "CAT", "", SquareHorizontal},
        {11, "T", "CAT", "", SquareBoth},        // isolated again: the words stay
        {12, "O", "TO", "", SquareHorizontal},   // another row: shorter, replaces "CAT"
        {17, "N", "TO", "ON", SquareVertical},   // vertical only: "TO" stays
        {7, "X", "TO", "AXON", SquareVertical},  // column 2 from Felt2 down to Felt17
        {24, "E", "TO", "AXON", SquareBoth},     // diagonal to nothing: isolated
        {25, "S", "ES", "AXON", SquareHorizontal},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("Felt" + std::to_string(s.square));
        Place(s.square, s.letter);
        EXPECT_EQ(Words(), (std::vector<std::string>{s.horizontal, s.vertical}));
        EXPECT_EQ(f1->Felt(s.square)->Color(), s.colour);
    }
    // The holders past a shorter run are empty.
    EXPECT_EQ(Holders(1), "ES...");
    EXPECT_EQ(Holders(6), "AXON.");
    EXPECT_EQ(Letters(), (std::vector<std::string>{"CAT..", ".X...", "TO...", ".N...", "...ES"}));
}

TEST_F(BoardGame, AClickOnAnOccupiedSquareChangesNothingAndIsSilent)
{
    Start();
    f1->Brik(2)->Click();   // the selected tile is lime and visible
    const AnsiString letter = f1->SelectedLetter;
    Place(7, letter);       // placed this round (fuchsia); hides the tile
    f1->Brik(4)->SetColor(clLime);
    SetBoard({"..y..", ".....", ".....", ".....", "....."});
    f1->Felt(7)->SetCaption("Q");
    f1->Felt(7)->SetColor(SquareBoth);
    f1->Felt(8)->SetCaption("R");
    f1->Felt(8)->SetColor(SquareHorizontal);
    f1->EditN(1)->SetText("Q");
    f1->EditN(2)->SetText("R");
    f1->EditN(6)->SetText("M");
    f1->EditN(7)->SetText("N");
    f1->EditN(8)->SetText("O");
    h.host.waves.clear();

    for (int square : {3, 7, 8}) {
        SCOPED_TRACE("Felt" + std::to_string(square));
        f1->NoNeighbour = true;
        f1->VerticalNeighbour = true;
        f1->HorizontalNeighbour = true;
        f1->HorizontalWordFound = true;
        f1->VerticalWordFound = true;
        const auto before = Board();
        const auto letters = Letters();
        f1->SelectedLetter = "Z";
        f1->Felt(square)->Click();
        EXPECT_EQ(Board(), before);
        EXPECT_EQ(Letters(), letters);
        EXPECT_EQ(Holders(1), "QR...");
        EXPECT_EQ(Holders(6), "MNO..");
        EXPECT_EQ(Words(), (std::vector<std::string>{"QR", "MNO"}));
        EXPECT_TRUE(f1->NoNeighbour && f1->VerticalNeighbour && f1->HorizontalNeighbour);
        EXPECT_TRUE(f1->HorizontalWordFound && f1->VerticalWordFound);
        EXPECT_TRUE(f1->Brik(4)->Visible());   // no tile is hidden
        EXPECT_TRUE(h.host.waves.empty());
    }
}

TEST_F(BoardGame, PlacingHidesTheLimeTileAndKeepsTheLetterSelected)
{
    Start();
    f1->Brik(3)->Click();
    const AnsiString letter = f1->Brik(3)->Caption();
    h.host.waves.clear();
    f1->Felt(13)->Click();
    EXPECT_FALSE(f1->Brik(3)->Visible());
    EXPECT_EQ(f1->Brik(3)->Color(), clLime);
    for (int i : {1, 2, 4, 5}) EXPECT_TRUE(f1->Brik(i)->Visible()) << i;
    // The next empty square takes the same letter although its tile is hidden.
    f1->Felt(14)->Click();
    EXPECT_EQ(f1->Felt(14)->Caption(), letter);
    EXPECT_EQ(Words()[0], letter + letter);
    EXPECT_EQ(f1->SelectedLetter, letter);
    EXPECT_TRUE(h.host.waves.empty());
}

TEST_F(BoardGame, WithNoTileClickedASquareIsColouredButStaysEmptyAndClickable)
{
    Start();
    ASSERT_EQ(f1->SelectedLetter, "");
    f1->Felt(13)->Click();
    EXPECT_EQ(f1->Felt(13)->Caption(), "");
    EXPECT_EQ(f1->Felt(13)->Color(), SquareBoth);
    EXPECT_TRUE(f1->NoNeighbour);
    // It still counts as empty: its neighbour is isolated, and it can be clicked again.
    f1->Felt(14)->Click();
    EXPECT_EQ(f1->Felt(14)->Color(), SquareBoth);
    EXPECT_TRUE(f1->NoNeighbour);
    f1->SelectedLetter = "K";
    f1->Felt(13)->Click();
    EXPECT_EQ(f1->Felt(13)->Caption(), "K");
    EXPECT_EQ(f1->Felt(13)->Color(), SquareBoth);
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(f1->Brik(i)->Visible()) << i;   // no tile was lime
}

TEST_F(BoardGame, OnlyCaptionsMakeASquareOccupiedNotItsColour)
{
    // Coloured squares without a letter around Felt13; a settled letter diagonal to it.
    SetBoard({".....", "..Ay.", ".L.F.", "..F..", "....."});
    Place(13, "S");
    EXPECT_EQ(f1->Felt(13)->Color(), SquareBoth);
    EXPECT_TRUE(f1->NoNeighbour);
    EXPECT_EQ(Words(), (std::vector<std::string>{"", ""}));
    // A lettered neighbour counts whatever its colour.
    f1->Felt(14)->SetCaption("T");
    Place(12, "A");
    EXPECT_EQ(f1->Felt(12)->Caption(), "A");   // the lime square without a letter takes one
    EXPECT_EQ(f1->Felt(12)->Color(), SquareHorizontal);
    EXPECT_EQ(Words()[0], "AST");
}
