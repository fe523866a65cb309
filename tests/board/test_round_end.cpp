// The round end: the word checks and their messages, the settlement run from the
// button, the word count, the scoring and the new deal.

#include <limits>

#include "tests/board/BoardFixture.h"

namespace {

using Rows = std::vector<std::string>;

// Runs a whole round end in a started game: letters are placed square by square, the button is
// clicked, and then message boxes, board, counters and labels are compared. SetUp installs a
// predictable random source that also counts its calls, and ExpectNewDeal uses that count to tell
// a real deal from tiles merely left in place. Take Draws() right before ending the round,
// otherwise draws from earlier steps could satisfy the check.
class RoundEnd : public BoardGame {
protected:
    void SetUp() override
    {
        Start();
        f1->LangEd->SetText("English");
        // Call number i, counted from 0, returns 7 * i modulo n, so a bound of 26 gives 0, 7, 14,
        // 21, 2. The result stays within 0 to n - 1 and repeats from run to run. The source is
        // installed after Start, so draws_ does not include draws made there.
        SetRandomSource([this](int n) { return draws_++ * 7 % n; });
    }

    // Places a word's letters (UTF-8) one by one from `square` on, `step` apart.
    void PlaceWord(int square, std::string_view word, int step = 1)
    {
        // The text is converted first so that each letter is one byte and takes one square: "ÆBLE"
        // fills four squares, not five. Nothing here checks the edge, so the caller must choose a
        // start and step that stay on the board; "DOG" from 3 with step 5 lands on 3, 8 and 13.
        for (char c : ansi(word)) {
            Place(square, std::string(1, c));
            square += step;
        }
    }

    // Going through the button rather than calling the routines directly brings in the click sound
    // and the full order of checks, settlement, scoring and deal.
    void EndRound() { f1->Get<TButton>("EvalKnap")->Click(); }

    int Draws() const { return draws_; }

    // A fresh deal: the tiles visible, yellow and filled from the deal holders,
    // the holders of the round empty.
    void ExpectNewDeal(int drawsBefore)
    {
        // Five tiles need at least five draws. The check is a lower bound, so a deal may draw more
        // often without failing here.
        EXPECT_GE(Draws() - drawsBefore, 5);
        for (int i = 1; i <= 5; ++i) {
            EXPECT_TRUE(f1->Brik(i)->Visible()) << i;
            EXPECT_EQ(f1->Brik(i)->Color(), clYellow) << i;
            EXPECT_EQ(f1->Brik(i)->Caption().size(), 1u) << i;
            EXPECT_EQ(f1->Brik(i)->Caption(), f1->PreLab(i)->Caption()) << i;
        }
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(f1->EditN(i)->Text(), "") << "EditN" << i;
        EXPECT_FALSE(f1->HorizontalWordFound || f1->VerticalWordFound);
        EXPECT_EQ(f1->RoundPoints, 0);
        // The figures of the finished round are back at zero, while TotalPoints and
        // HighestBoardNumber carry on over rounds and are checked by the callers that need them.
        EXPECT_EQ(f1->BoardNumber, 0);
        EXPECT_EQ(f1->HorizontalWordLength, 0);
        EXPECT_EQ(f1->VerticalWordLength, 0);
    }

private:
    int draws_ = 0;
};

}   // namespace

TEST_F(RoundEnd, NotFoundMessagesFollowTheInterfaceLanguageHorizontalFirst)
{
    // Only the exact names select a text: "english" and "Danish " with a trailing space give no
    // box at all. The words are still rejected in those cases, as the empty board and unchanged
    // word count below show.
    const struct {
        const char* lang;
        std::vector<std::string> texts;
    } cases[] = {
        {"Danish", {"Vandret Ord ikke i listen. Rediger listen", "Lodret Ord ikke i listen. Rediger listen"}},
        {"English", {"Horizontal Word not in list.Edit lists", "Vertical Word not in list.Edit lists"}},
        {"German", {"Waagerechtes Wort nicht in Wörtliste. Listen anpassen",
                    "Senkrechte Wort nicht in Wörtliste. Listen anpassen"}},
        {"english", {}},
        {"Danish ", {}},
        {"ERROR", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        TForm2::ClearBoard();
        PlaceWord(1, "QX");   // horizontal "QX"
        Place(7, "Z");        // vertical "XZ"
        f1->LangEd->SetText(c.lang);
        h.host.boxes.clear();
        h.host.waves.clear();
        // The number of sounds is noted at the moment each box opens. Looking only after the click
        // could not tell whether the sound came before or after the messages.
        std::vector<std::size_t> wavesAtBox;
        h.host.onBox = [&](const HeadlessHost::Box&) { wavesAtBox.push_back(h.host.waves.size()); };
        EndRound();
        // The callback holds a reference to wavesAtBox, which dies at the end of this pass, so it
        // has to be removed before then.
        h.host.onBox = nullptr;
        EXPECT_EQ(h.host.BoxTexts(), c.texts);
        for (const auto& b : h.host.boxes) {
            EXPECT_EQ(b.caption, "Vombels MiniKlavrint");
            EXPECT_EQ(b.flags, MB_OK);
        }
        // The click sound comes first, and only once.
        EXPECT_EQ(h.host.waves.size(), 1u);
        for (std::size_t w : wavesAtBox) EXPECT_EQ(w, 1u);
        EXPECT_EQ(f1->WordCount, 0);
        EXPECT_EQ(Board(), (Rows{".....", ".....", ".....", ".....", "....."}));
    }
}

TEST_F(RoundEnd, OnlyTheDirectionsWithAWordAreChecked)
{
    // Horizontal only, not in the list: one message, the vertical one not checked.
    PlaceWord(1, "QX");
    EndRound();
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Horizontal Word not in list.Edit lists"}));
    EXPECT_EQ(f1->WordCount, 0);

    // Vertical only, found: no message, one word.
    h.host.boxes.clear();
    TForm2::ClearBoard();
    // D is placed alone and becomes SquareBoth; O and G touch it from below and become
    // SquareVertical. With the vertical word found, all three settle.
    PlaceWord(3, "DOG", 5);
    EndRound();
    EXPECT_TRUE(h.host.boxes.empty());
    EXPECT_EQ(f1->WordCount, 1);
    EXPECT_EQ(f1->RigtigLabel->Caption(), "1");
    EXPECT_EQ(Board(), (Rows{"..y..", "..y..", "..y..", ".....", "....."}));

    // Horizontal found, vertical not: only the vertical message.
    h.host.boxes.clear();
    TForm2::ClearBoard();
    // TEN occupies 11, 12 and 13, so square 7 lies right above the E. The X is coloured for the
    // vertical direction only and goes with the rejected "XE", while the E stays because "TEN" was
    // accepted.
    PlaceWord(11, "TEN");
    Place(7, "X");   // above E: vertical "XE"
    EndRound();
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Vertical Word not in list.Edit lists"}));
    // The count carries over from "DOG": clearing the board does not reset it.
    EXPECT_EQ(f1->WordCount, 2);
    EXPECT_EQ(Letters(), (Rows{".....", ".....", "TEN..", ".....", "....."}));
}

TEST_F(RoundEnd, TheLookupFoldsOnlyAToZ)
{
    // Lower-case a to z in a list line match the capitals on the board, but æ, ø, å, ä, ö and ü
    // match only themselves. "maß" is found because just its first two letters need folding.
    // Spaces are part of the entry, so "CAT " is not "CAT".
    const struct {
        const char* file;
        const char* line;   // UTF-8
        const char* word;   // UTF-8, as placed on the board
        bool found;
    } cases[] = {
        {"3letters.wdl", "ice", "ICE", true},
        {"3letters.wdl", "cAt", "CAT", true},
        {"5letters.wdl", "tents", "TENTS", true},
        {"4letters.wdl", "æble", "ÆBLE", false},
        {"4letters.wdl", "ÆBLE", "ÆBLE", true},
        {"2letters.wdl", "øl", "ØL", false},
        {"2letters.wdl", "ØL", "ØL", true},
        {"3letters.wdl", "så", "SÅ", false},
        {"4letters.wdl", "üben", "ÜBEN", false},
        {"4letters.wdl", "Ähre", "ÄHRE", true},
        {"4letters.wdl", "öde", "ÖDE", false},
        {"3letters.wdl", "maß", "MAß", true},
        {"3letters.wdl", "CAT ", "CAT", false},
        {"3letters.wdl", " CAT", "CAT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " \"" + c.line + "\" " + c.word);
        // Writing the standard lists first stops the file of one case from leaking into the next.
        // The case's own file then replaces one of them, and the load has to come last to pick up
        // both writes.
        WriteEnglishLists(dir);
        dir.write(c.file, ansi(c.line) + "\r\n");
        TForm2::LoadWordLists();
        TForm2::ClearBoard();
        // The counter runs on through the cases, so the test compares against its value just
        // before the round.
        const int before = f1->WordCount;
        h.host.boxes.clear();
        PlaceWord(6, c.word);
        EndRound();
        EXPECT_EQ(f1->WordCount, before + (c.found ? 1 : 0));
        EXPECT_EQ(h.host.boxes.size(), c.found ? 0u : 1u);
    }
}

TEST_F(RoundEnd, AWordIsRebuiltFromItsHoldersAndOnlyLengthsTwoToFiveHaveAList)
{
    // Words that would be found in any list if a list were consulted.
    for (const char* file : {"2letters.wdl", "3letters.wdl", "4letters.wdl", "5letters.wdl"})
        dir.write(file, "\r\nA\r\nTENTSS\r\nCATS\r\nCATSCATS\r\n");
    // Each file starts with an empty line, so even the empty word of the second case has a line it
    // could match.
    TForm2::LoadWordLists();

    const struct {
        std::vector<const char*> holders;
        const char* word;
        int length;
        bool found;
    } cases[] = {
        {{"A"}, "A", 1, false},
        {{}, "", 0, false},
        {{"TENT", "SS"}, "TENTSS", 6, false},
        {{"CATS", "CATS"}, "CATSCATS", 8, false},
        {{"CA", "TS"}, "CATS", 4, true},            // the joined texts count, not the holders
        {{"C", "A", "T", "S"}, "CATS", 4, true},
        {{"C", "", "A", "TS"}, "CATS", 4, true},    // an empty holder adds nothing
    };
    // The check joins all five holders and skips empty ones, so "C", "", "A", "TS" gives "CATS".
    // That differs from the assembly during placing, where a gap ends the word and "BA.C." gives
    // "BA".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        for (int first : {1, 6}) {
            const bool horizontal = first == 1;
            TForm2::ClearWords();
            for (std::size_t i = 0; i < c.holders.size(); ++i)
                f1->EditN(first + static_cast<int>(i))->SetText(c.holders[i]);
            // Stale text goes in after the holders, because a change to a holder can itself
            // assemble the word. The expected result then proves that the check rebuilds the word
            // instead of trusting this text.
            f1->EditN(horizontal ? 11 : 12)->SetText("junk");
            // Both flags start true, so a rejected word must actively clear its own flag, and a
            // cleared flag for the other direction would be noticed.
            f1->HorizontalWordFound = f1->VerticalWordFound = true;
            h.host.boxes.clear();
            if (horizontal) TForm2::CheckHorizontalWord();
            else TForm2::CheckVerticalWord();
            EXPECT_EQ(f1->EditN(horizontal ? 11 : 12)->Text(), c.word);
            EXPECT_EQ(horizontal ? f1->HorizontalWordLength : f1->VerticalWordLength, c.length);
            EXPECT_EQ(horizontal ? f1->HorizontalWordFound : f1->VerticalWordFound, c.found);
            // The other direction's flag is not touched.
            EXPECT_TRUE(horizontal ? f1->VerticalWordFound : f1->HorizontalWordFound);
            EXPECT_EQ(h.host.boxes.size(), c.found ? 0u : 1u);
        }
    }
}

TEST_F(RoundEnd, AnAcceptedWordScoresItsLettersPlusEverySettledSquare)
{
    // The board count after settlement is 7, so a previous best of 5 rises to 7 and one of 9
    // stays.
    for (int highest : {5, 9}) {
        SCOPED_TRACE(highest);
        // Four letters settled earlier and a lone one that goes before the board
        // is counted; "CAT" across the top and "CX" down from the C.
        SetLetters({".....", ".....", "....Q", ".....", "TENT."});
        // C, A and T take squares 1 to 3 and X goes on 6, below the C. Q on square 15 has no
        // neighbour; were it still there at the count, the board would give 8 and the total 31.
        PlaceWord(1, "CAT");
        Place(6, "X");
        ASSERT_EQ(Words(), (std::vector<std::string>{"CAT", "CX"}));
        f1->WordCount = 2;
        f1->TotalPoints = 20;
        f1->HighestBoardNumber = static_cast<std::int16_t>(highest);
        h.host.boxes.clear();
        const int draws = Draws();
        EndRound();
        // The vertical word is reported and its letter taken off; C, A, T settle.
        EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Vertical Word not in list.Edit lists"}));
        EXPECT_EQ(Board(), (Rows{"yyy..", ".....", ".....", ".....", "yyyy."}));
        EXPECT_EQ(Letters()[0], "CAT..");
        EXPECT_EQ(f1->WordCount, 3);
        // 20 + 3 + 7 = 30; the rejected "CX" adds nothing.
        EXPECT_EQ(f1->TotalPoints, 30);   // 3 letters + 7 settled squares
        EXPECT_EQ(f1->HighestBoardNumber, highest == 5 ? 7 : 9);
        EXPECT_EQ(f1->RigtigLabel->Caption(), "3");
        EXPECT_EQ(f1->AllPointLab->Caption(), "30");
        EXPECT_EQ(f1->PladeTalLab->Caption(), highest == 5 ? "7" : "9");
        ExpectNewDeal(draws);
    }
}

TEST_F(RoundEnd, BothWordsAcceptedCountTwiceAndShareTheirCommonLetter)
{
    PlaceWord(1, "CAT");
    Place(8, "O");   // "TO" down from the T
    ASSERT_EQ(Words(), (std::vector<std::string>{"CAT", "TO"}));
    f1->TotalPoints = 1;
    const int draws = Draws();
    EndRound();
    EXPECT_TRUE(h.host.boxes.empty());
    EXPECT_EQ(Board(), (Rows{"yyy..", "..y..", ".....", ".....", "....."}));
    EXPECT_EQ(f1->WordCount, 2);
    // The T counts once in each word, giving 3 + 2 letters, but it is a single square on the
    // board, giving 4. Added to the starting 1, the total is 10.
    EXPECT_EQ(f1->TotalPoints, 1 + 3 + 2 + 4);
    EXPECT_EQ(f1->HighestBoardNumber, 4);
    EXPECT_EQ(f1->AllPointLab->Caption(), "10");
    ExpectNewDeal(draws);
}

TEST_F(RoundEnd, NeitherWordAcceptedTakesTheRoundBackAndStillPaysTheBoard)
{
    // N and E lie on squares 13 and 14, so X on 15 extends them to "NEX" and Z on 10 sits above
    // the X.
    SetLetters({".....", ".....", "..NE.", ".....", "....."});
    Place(15, "X");   // "NEX" across
    Place(10, "Z");   // "ZX" down
    ASSERT_EQ(Words(), (std::vector<std::string>{"NEX", "ZX"}));
    f1->TotalPoints = 6;
    EndRound();
    EXPECT_EQ(h.host.BoxTexts(), (std::vector<std::string>{"Horizontal Word not in list.Edit lists",
                                                           "Vertical Word not in list.Edit lists"}));
    // The round's letters go; the settled "NE" stays.
    EXPECT_EQ(Letters(), (Rows{".....", ".....", "..NE.", ".....", "....."}));
    EXPECT_EQ(Board(), (Rows{".....", ".....", "..yy.", ".....", "....."}));
    EXPECT_EQ(f1->WordCount, 0);
    // No word points, but the two squares that remain still pay: 6 + 2 = 8.
    EXPECT_EQ(f1->TotalPoints, 8);
    EXPECT_EQ(f1->PladeTalLab->Caption(), "2");
}

TEST_F(RoundEnd, EndingARoundWithoutPlacingPaysTheSettledSquaresAgainAndDeals)
{
    SetLetters({".....", ".....", ".....", ".....", "TEN.."});
    f1->TotalPoints = 4;
    // With no word in the holders nothing is looked up and no box appears, yet the three settled
    // squares pay each time: 4 becomes 7, 10 and 13.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const int draws = Draws();
        if (round < 3) EndRound();
        else f1->LMDLabel1->Click();   // the instructions label ends the round too
        EXPECT_TRUE(h.host.boxes.empty());
        EXPECT_EQ(f1->WordCount, 0);
        EXPECT_EQ(f1->TotalPoints, 4 + 3 * round);
        EXPECT_EQ(f1->AllPointLab->Caption(), std::to_string(4 + 3 * round));
        EXPECT_EQ(f1->RigtigLabel->Caption(), "0");
        EXPECT_EQ(f1->PladeTalLab->Caption(), "3");
        EXPECT_EQ(Letters()[4], "TEN..");
        ExpectNewDeal(draws);
    }
    // One click sound per round end, the one through the label included.
    EXPECT_EQ(h.host.waves.size(), 3u);
}

TEST_F(RoundEnd, TheTotalStopsAtTheLargestCounterValue)
{
    constexpr int max = std::numeric_limits<std::int16_t>::max();
    SetLetters({"TENTS", "CATS.", ".....", ".....", "....."});   // 9 settled squares
    // 9 squares on top of max - 5 would make 32771, beyond the 16-bit counter, so the sum must be
    // capped before it is stored.
    f1->TotalPoints = max - 5;
    f1->ScoreRound();
    EXPECT_EQ(f1->TotalPoints, max);
    EXPECT_EQ(f1->AllPointLab->Caption(), "32767");
    f1->ScoreRound();
    EXPECT_EQ(f1->TotalPoints, max);

    // With round points as well, and through the round end.
    f1->TotalPoints = max - 12;
    f1->HorizontalWordFound = f1->VerticalWordFound = true;
    f1->HorizontalWordLength = 5;
    f1->VerticalWordLength = 5;
    f1->ScoreRound();
    EXPECT_EQ(f1->TotalPoints, max);
    EXPECT_EQ(f1->RoundPoints, 10);

    f1->TotalPoints = max - 1;
    f1->WordCount = static_cast<std::int16_t>(max);
    // Placing resets the found flags set by hand above. Otherwise the vertical one would still be
    // true, with no vertical word there to check.
    PlaceWord(16, "TO");
    EndRound();
    EXPECT_EQ(f1->TotalPoints, max);
    // "TO" is accepted, but the word counter is already full and must stay put rather than wrap to
    // a negative number.
    EXPECT_EQ(f1->WordCount, max);
    EXPECT_EQ(f1->RigtigLabel->Caption(), "32767");
    EXPECT_EQ(f1->AllPointLab->Caption(), "32767");
}

TEST_F(RoundEnd, ANewBoardScoresNothingButShowsTheCountersAgain)
{
    SetLetters({"TENTS", ".....", ".....", ".....", "....."});
    f1->WordCount = 4;
    f1->TotalPoints = 11;
    f1->HighestBoardNumber = 8;
    // Flags left over from a check are reset before the board is scored.
    f1->HorizontalWordFound = true;
    f1->HorizontalWordLength = 5;
    // Placeholder captions make sure that the labels are really written again, since the counters
    // behind them do not change.
    f1->RigtigLabel->SetCaption("x");
    f1->AllPointLab->SetCaption("x");
    f1->Get<TButton>("SkemaKnap")->Click();
    EXPECT_EQ(f1->TotalPoints, 11);
    EXPECT_EQ(f1->WordCount, 4);
    EXPECT_EQ(f1->RigtigLabel->Caption(), "4");
    EXPECT_EQ(f1->AllPointLab->Caption(), "11");
    // The best board count belongs to one board and starts over, unlike the points and words.
    EXPECT_EQ(f1->HighestBoardNumber, 0);
    EXPECT_EQ(f1->PladeTalLab->Caption(), "0");
}

TEST_F(RoundEnd, ClearBoardEmptiesEverySquareAndHolder)
{
    // The board mixes settled letters, letters of each round colour and coloured squares without a
    // letter, so clearing must reset both caption and colour.
    SetBoard({"ylaf.", "LAF..", "yyy..", "..f..", "....y"});
    // Only the letter holders are written. Their change handlers assemble the words in EditN11 and
    // EditN12, so the loop below checks those two for real as well.
    for (int i = 1; i <= 10; ++i) f1->EditN(i)->SetText("E");
    TForm2::ClearBoard();
    EXPECT_EQ(Board(), (Rows{".....", ".....", ".....", ".....", "....."}));
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(f1->EditN(i)->Text(), "") << i;
}
