// The round: clearing the grid, drawing the target word and hiding its letters,
// the square clicks, the word field and the check with its scoring.

#include "common/Counters.h"
#include "grid/Plinte1.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "grid/omplint.h"
#include "platform/Random.h"

namespace grid {

// ---------------------------------------------------------------- the grid

void TPlinteForm::ClearBoard()
{
    for (int k = 1; k <= 9; ++k) Rum(k)->SetCaption("");
    for (int k = 1; k <= 9; ++k) Rum(k)->SetColor(clYellow);
    for (int n = 1; n <= 15; ++n) EditN(n)->SetText("");
    SamlEdit->SetText("");
    LineCheck->SetText("");
    LineEdit->SetText("");
    ClickCount = 0;
    SamlEdit->SetReadOnly(true);
}

void TPlinteForm::ShowBoard()
{
    // Colours stay: a square chosen without a letter stays red, and every letter
    // shows again, also one already taken into the word field.
    for (int k = 1; k <= 9; ++k) Rum(k)->SetCaption(EditN(k)->Text());
}

// ---------------------------------------------------------------- the draw

void TPlinteForm::PickNewWord()
{
    LineCountLabel->SetCaption("  " + IntToStr(Memo1->LineCount()) + " lines in List");
    // Line 0 is never drawn, so a draw needs two lines. With fewer (an empty pool,
    // a pool list file of one line) nothing is drawn and the grid stays empty.
    // A pool that has been refilled twice in one draw held nothing but empty lines
    // behind its first: nothing to draw either.
    const long refillsAtStart = refills_;
    while (LineCheck->Text().empty()) {
        const int n = Memo1->LineCount();
        if (n < 2 || refills_ - refillsAtStart >= 2) return;
        int r = Random(n);
        while (r == 0) r = Random(n);
        LineEdit->SetText(Memo1->Lines()[r]);
        LineNrLab->SetCaption(IntToStr(r));
        LineCheck->SetText(LineEdit->Text());
        SplitWordAndFindAnagrams();
        Memo1->Lines().Delete(r);
        PlaceFirstLetter();
        PlaceSecondLetter();
        PlaceThirdLetter();
        if (!Expert) {
            PlaceFirstLetter();
            PlaceSecondLetter();
            PlaceThirdLetter();
            PlaceFirstLetter();
            PlaceSecondLetter();
            PlaceThirdLetter();
        }
    }
}

void TPlinteForm::SplitWordAndFindAnagrams()
{
    ListBox3->Items().Clear();
    for (TEditN* holder : {EdiN1, EdiN2, EdIn3}) {
        AnsiString text = LineEdit->Text();
        AnsiString letter;
        NextLetter(text, letter);
        LineEdit->SetText(text);
        holder->SetText(letter);
    }
    const AnsiString a = EdiN1->Text(), b = EdiN2->Text(), c = EdIn3->Text();
    EditN(11)->SetText(a + b + c);
    EditN(12)->SetText(a + c + b);
    EditN(13)->SetText(b + a + c);
    EditN(14)->SetText(b + c + a);
    EditN(15)->SetText(c + b + a);
    EditN(10)->SetText(c + a + b);
    // An ordering met before in this word (a repeated letter, a blank pool line) is
    // not looked up again: the 3-letter list gives it the same answer.
    std::vector<std::pair<AnsiString, bool>> known;
    for (int n : {11, 12, 13, 14, 15, 10}) {
        const AnsiString& ordering = EditN(n)->Text();
        auto it = std::find_if(known.begin(), known.end(), [&](const auto& k) { return k.first == ordering; });
        if (it == known.end()) it = known.insert(known.end(), {ordering, ListBox1->Items().IndexOf(ordering) != -1});
        if (it->second) ListBox3->Items().Add(ordering);
    }
}

void TPlinteForm::PlaceLetter(const TEditN& letter)
{
    // Terminates: at most nine letters go into nine cells, so an empty one is left.
    int c = Random(9);
    while (!EditN(c + 1)->Text().empty()) c = Random(9);
    EditN(c + 1)->SetText(letter.Text());
}

void TPlinteForm::PlaceFirstLetter() { PlaceLetter(*EdiN1); }
void TPlinteForm::PlaceSecondLetter() { PlaceLetter(*EdiN2); }
void TPlinteForm::PlaceThirdLetter() { PlaceLetter(*EdIn3); }

// ---------------------------------------------------------------- clicks and keys

void TPlinteForm::RumClick(int k)
{
    TLabel* square = Rum(k);
    const AnsiString& cell = EditN(k)->Text();
    if (ClickCount < 3) {
        if (!cell.empty() && square->Caption().empty()) {
            square->SetCaption(cell);
            square->SetColor(clYellow);
            ++ClickCount;
        } else if (cell.empty() && square->Color() != clRed) {
            square->SetColor(clRed);
            ++ClickCount;
        } else if (cell.empty()) {
            Say("Du har allerede valgt denne rubrik. ", "You have already chosen this field. ",
                "Du hast schon dieses Feld gewählt. ");
        }
    } else if (!square->Caption().empty()) {
        SamlEdit->SetText(SamlEdit->Text() + square->Caption());
        // The caret goes behind the letter, so that typing goes on after it.
        SamlEdit->SetSelection(static_cast<int>(SamlEdit->Text().size()), 0);
        square->SetCaption("");
    } else {
        Say("Du HAR klikket 3 gange", "You HAVE clicked 3 times", "Du HAST schon 3-mal geklickt");
    }
    UnlockWordEdit();
}

void TPlinteForm::UnlockWordEdit()
{
    if (ClickCount != 3) return;
    SamlEdit->SetReadOnly(false);
    if (SamlEdit->CanFocus()) SamlEdit->SetFocus();
}

void TPlinteForm::SamlEditKeyDown(TObject*, unsigned short& key, TShiftState)
{
    if (key == VK_RETURN && !SamlEdit->Text().empty()) CheckOrdKnap->Click();
}

void TPlinteForm::LMDLabel2Click(TObject*)
{
    CheckOrdKnap->Click();
}

// ---------------------------------------------------------------- the check

void TPlinteForm::AddToTotals(int points)
{
    Points = AddCounter(Points, points);
    RightAnswers = AddCounter(RightAnswers, 1);
    ApprovedWords = AddCounter(ApprovedWords, 1);
}

void TPlinteForm::ShowCounters()
{
    TryLab->SetCaption(IntToStr(Tries));
    RightLab->SetCaption(IntToStr(RightAnswers));
    GoodWordLab->SetCaption(IntToStr(ApprovedWords));
    AllPointsLab->SetCaption(IntToStr(Points));
}

void TPlinteForm::CheckOrdKnapClick(TObject*)
{
    if (SamlEdit->Text().empty()) {
        Say(" Lav først et Ord.!! ", " First make a Word.!! ", " Zuerst mach' ein Wort.!! ");
        return;
    }
    Tries = AddCounter(Tries, 1);
    const AnsiString w = SamlEdit->Text();
    auto approved = [this] {
        Say("Ordet er \"godkendt\". !!", "Word has been \"approved\". !!", "Wort ist \"anerkannt\". !!");
    };
    auto rejected = [this] {
        Say(" Desværre ikke det \"rigtige\" ord.!!", " Regretfully not the \"proper\" Word.!!",
            " Leider nicht das \"richtige\" Wort.!!");
    };
    if (w.size() == 3) {
        // The anagram list holds orderings the 3-letter list held at the draw, so its
        // lookup mostly repeats the second; kept, as the game always checked both.
        if (ListBox3->Items().IndexOf(w) != -1 || ListBox1->Items().IndexOf(w) != -1) {
            approved();
            AddToTotals(2);
        } else {
            rejected();
        }
    } else if (w.size() == 2 || w.size() == 1) {
        if (ListBox2->Items().IndexOf(w) != -1) {
            approved();
            AddToTotals(1);
        } else {
            rejected();
        }
    }
    // A word of four characters or more (typed, then lengthened by clicks) gets
    // no lookup and no message: the game has always let it pass silently.
    ShowCounters();
    if (w == LineCheck->Text()) {
        ShowBoard();
        SayAt({120, 300}, " Godt Klaret. Sådan så skemaet ud!",
              " Well done. This was how the squares looked!", " Gut gemacht. So sahen die Kwadrate aus!");
    } else {
        SamlEdit->SetText(LineCheck->Text());
        ShowBoard();
        SayAt({120, 300},
              " Dette ord kunne man nemt lave ud fra Plintefelterne .    Nu kommer der et nyt ord. Prøv igen!",
              " This Word could easily be made from the Squares .    Here comes another word. Try again!",
              " Dieses Wort könnte man leicht aus den Buchstaben machen .    Hier kommt noch ein Wort. "
              "Versuch's nochmal!");
    }
    ClearBoard();
    PickNewWord();
}

void TPlinteForm::VisKnapClick(TObject*)
{
    SamlEdit->SetText(LineCheck->Text());
    ShowBoard();
    SayAt({120, 320}, " Sådan så Plintefeltet ud. Nu kommer der et nyt ord. Prøv igen!!",
          " This was how the Squares looked. Here comes another word. Try again!!",
          " So sahen die Kvadrate aus. Jetzt kommt ein neues Wort. Versuch's nochmal");
    ClearBoard();
    PickNewWord();
}

void TPlinteForm::NytOrdKnapClick(TObject*)
{
    if (Memo1->LineCount() == 0) {
        if (!OpenDialog1->Execute()) return;
        Memo1->LoadFromFile(OpenDialog1->FileName());
    }
    ClearBoard();
    PickNewWord();
}

void TPlinteForm::LevelButtonClick(TObject*)
{
    // The caption decides, not the expert flag: "EXPERT" and "EXPERTE" both mean
    // the expert level, and the German easy caption written here is "LEICHTER".
    const AnsiString& caption = LevelButton->Caption();
    if (caption == "EXPERT" || caption == "EXPERTE") {
        Expert = false;
        if (UserLanguageDanish) LevelButton->SetCaption("NEMMEST");
        if (UserLanguageEnglish) LevelButton->SetCaption("EASIEST");
        if (UserLanguageGerman) LevelButton->SetCaption("LEICHTER");
    } else {
        Expert = true;
        if (UserLanguageDanish || UserLanguageEnglish || UserLanguageGerman)
            LevelButton->SetCaption("EXPERT");
    }
    NytOrdKnap->Click();
}

}   // namespace grid
