/*
 * Runs the main window of a letter game, from building the form to scoring a round. A tile click
 * stores that tile's letter; a square click places it and spells the run through the square into
 * hidden edit fields, whose change handlers join the letters into one word across and one down.
 * Ending the round has TForm2 check those words and settle the board, after which the points are
 * added and new letters dealt. Colours of tiles and squares are state that later steps read back,
 * so they can't be changed for looks alone.
 */
#include "board/Klavr1.h"

#include "board/Abouklav.h"
#include "board/Iniklavr.h"
#include "board/Klavredi.h"
#include "board/Pasklavr.h"
#include "common/Pictures.h"
#include "platform/Host.h"
#include "platform/Layout.h"
#include "platform/Random.h"

TForm1* Form1 = nullptr;

void SayByLanguage(std::string_view danish, std::string_view english, std::string_view german)
{
    if (const auto text = ByInterfaceLanguage(danish, english, german)) ShowMessage(ansi(*text));
}

TForm1::TForm1(TComponent* owner) : TForm(owner)
{
    SetGlobal(Form1);
    // The layout names the class TEditN and the picture PROGRAMICON as plain text, so both
    // registrations come before ApplyLayout.
    RegisterEditNClass();
    RegisterPictures();

    // These names are the link to the layout's event strings: a handler renamed here must be
    // renamed there too. One name may serve several controls, as EvalKnapClick does for EvalKnap
    // and LMDLabel1.
    Bind("FormCreate", [this](TObject* s) { FormCreate(s); });
    Bind("FormActivate", [this](TObject* s) { FormActivate(s); });
    // The number is captured by value, so each closure keeps its own: Brik3Click calls
    // BrikClick(3).
    for (int i = 1; i <= 5; ++i)
        Bind("Brik" + IntToStr(i) + "Click", [this, i](TObject*) { BrikClick(i); });
    for (int k = 1; k <= 25; ++k)
        Bind("Felt" + IntToStr(k) + "Click", [this, k](TObject*) { FeltClick(k); });
    Bind("NytSpilKnapClick", [this](TObject* s) { NytSpilKnapClick(s); });
    Bind("SkemaKnapClick", [this](TObject* s) { SkemaKnapClick(s); });
    Bind("LukKnapClick", [this](TObject* s) { LukKnapClick(s); });
    Bind("ListeKnapClick", [this](TObject* s) { ListeKnapClick(s); });
    Bind("SprogKnapClick", [this](TObject* s) { SprogKnapClick(s); });
    Bind("OmKnapClick", [this](TObject* s) { OmKnapClick(s); });
    Bind("FortrydKnapClick", [this](TObject* s) { FortrydKnapClick(s); });
    Bind("HelpKnapClick", [this](TObject* s) { HelpKnapClick(s); });
    Bind("AllPointLabClick", [this](TObject* s) { AllPointLabClick(s); });
    Bind("NyBogstavLabClick", [this](TObject* s) { NyBogstavLabClick(s); });
    Bind("ProgramIconClick", [this](TObject* s) { ProgramIconClick(s); });
    Bind("EvalKnapClick", [this](TObject* s) { EvalKnapClick(s); });
    Bind("FeedEditChange", [this](TObject* s) { FeedEditChange(s); });
    Bind("EditN1Change", [this](TObject* s) { EditN1Change(s); });
    Bind("EditN6Change", [this](TObject* s) { EditN6Change(s); });
    Bind("Dansk1Click", [this](TObject* s) { Dansk1Click(s); });
    Bind("Engelsk1Click", [this](TObject* s) { Engelsk1Click(s); });
    Bind("Tysk1Click", [this](TObject* s) { Tysk1Click(s); });
    Bind("Dansk2Click", [this](TObject* s) { Dansk2Click(s); });
    Bind("Engelsk2Click", [this](TObject* s) { Engelsk2Click(s); });
    Bind("Tysk2Click", [this](TObject* s) { Tysk2Click(s); });

    // Stands between the two halves of the constructor: the handlers above are bound by now, and
    // the Get calls below look up controls that the layout describes.
    ApplyLayout(Form1Layout);

    // Control names count from 1 and the arrays from 0, so Felt25 lands in felt_[24]; the
    // accessors in the header subtract the same 1.
    for (int k = 1; k <= 25; ++k) felt_[k - 1] = Get<TLabel>("Felt" + IntToStr(k));
    for (int i = 1; i <= 5; ++i) {
        brik_[i - 1] = Get<TLabel>("Brik" + IntToStr(i));
        preLab_[i - 1] = Get<TLabel>("PreLab" + IntToStr(i));
    }
    for (int i = 1; i <= 12; ++i) editN_[i - 1] = Get<TEditN>("EditN" + IntToStr(i));
    for (int i = 1; i <= 4; ++i) listBox_[i - 1] = Get<TListBox>("ListBox" + IntToStr(i));
    FeedEdit = Get<TEditN>("FeedEdit");
    LangEd = Get<TEditN>("LangEd");
    ListLangEd = Get<TEditN>("ListLangEd");
    PladeTalLab = Get<TLabel>("PladeTalLab");
    RigtigLabel = Get<TLabel>("RigtigLabel");
    AllPointLab = Get<TLabel>("AllPointLab");
    LMDLabel1 = Get<TLabel>("LMDLabel1");
    NyBogstavLab = Get<TLabel>("NyBogstavLab");
    SprogKnap = Get<TButton>("SprogKnap");
    ProgramIcon = Get<TImage>("ProgramIcon");
    PopupMenu1 = Get<TPopupMenu>("PopupMenu1");

    // The two sound components have no entry in the layout and are therefore created by hand, with
    // the form as owner.
    KVFX1 = new TKVFX(this);
    KVFX1->SetName("KVFX1");
    KVFX1->Sound = SoftClick;
    MediaPlayer1 = new TMediaPlayer(this);
    MediaPlayer1->SetName("MediaPlayer1");
}

TForm1::~TForm1()
{
    // The test keeps the global intact if it already points to another form.
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::PlayClick()
{
    // Set before each click sound because LukKnapClick puts Doh into the same component.
    KVFX1->Sound = SoftClick;
    KVFX1->Play();
}

// ---------------------------------------------------------------- creation, activation

void TForm1::FormCreate(TObject*)
{
    Randomize();
    HighestBoardNumber = 0;
    WordCount = 0;
    RoundPoints = 0;
    BoardNumber = 0;
    TotalPoints = 0;
    TForm2::ResetRoundFlags();
}

void TForm1::FormActivate(TObject*)
{
    // Runs once per run: every other window is modal, and closing a modal window
    // does not activate this one again.
    Form3->oxButton5->Click();
    // Modal, so the first letters are dealt only after the box is closed. The saved languages have
    // been requested before that by the click on oxButton5.
    AboutBox->ShowModal();
    NewGame();
}

// ---------------------------------------------------------------- game routines

void TForm1::NewGame()
{
    WordCount = 0;
    RigtigLabel->SetCaption("0");
    RoundPoints = 0;
    BoardNumber = 0;
    TotalPoints = 0;
    AllPointLab->SetCaption("0");
    NewLetters();
    TForm2::ClearBoard();
}

// Shared by a new game, the end of a round and the purchase of new letters. ShowTiles is needed
// because tiles used in the last round were hidden.
void TForm1::NewLetters()
{
    TForm2::ClearTiles();
    ShowTiles();
    TForm2::DealLetters();
    TForm2::ResetRoundFlags();
    TForm2::ClearWords();
}

void TForm1::ShowTiles()
{
    for (int i = 1; i <= 5; ++i) {
        Brik(i)->SetVisible(true);
        Brik(i)->SetColor(clYellow);
    }
}

// Lime marks the selected tile, and BrikClick repaints all five so that only one carries it. A
// hidden tile stays lime, so a second placement of the same letter just hides it again.
void TForm1::HideSelectedTile()
{
    for (int i = 1; i <= 5; ++i)
        if (Brik(i)->Color() == clLime) Brik(i)->SetVisible(false);
}

// Expects the squares to be settled and the words checked and counted already. With 12 settled
// squares and words of 4 and 3 letters, the round gives 7 and the total rises by 7 + 12 = 19.
void TForm1::ScoreRound()
{
    int settled = 0;
    for (int k = 1; k <= 25; ++k)
        if (Felt(k)->Color() == SquareSettled) ++settled;
    BoardNumber = static_cast<std::int16_t>(settled);
    if (HighestBoardNumber < BoardNumber) HighestBoardNumber = BoardNumber;
    PladeTalLab->SetCaption(IntToStr(HighestBoardNumber));
    // With no word found RoundPoints keeps its value, which is why EvalKnapClick sets it to 0
    // after each round.
    if (HorizontalWordFound && VerticalWordFound)
        RoundPoints = AddCounter(HorizontalWordLength, VerticalWordLength);
    else if (HorizontalWordFound)
        RoundPoints = HorizontalWordLength;
    else if (VerticalWordFound)
        RoundPoints = VerticalWordLength;
    RigtigLabel->SetCaption(IntToStr(WordCount));
    TotalPoints = AddCounter(TotalPoints, RoundPoints + BoardNumber);
    AllPointLab->SetCaption(IntToStr(TotalPoints));
}

// ---------------------------------------------------------------- tiles and squares

void TForm1::BrikClick(int tile)
{
    PlayClick();
    SelectedLetter = Brik(tile)->Caption();
    for (int i = 1; i <= 5; ++i) Brik(i)->SetColor(i == tile ? clLime : clYellow);
}

void TForm1::FeltClick(int k)
{
    auto occupied = [this](int n) { return !Felt(n)->Caption().empty(); };
    if (occupied(k)) return;
    // Squares are numbered row by row, so k = 14 gives row 3, column 4. The row and column tests
    // below stop k - 1 or k + 5 from reaching a square in another row or off the board: square 6
    // has no left neighbour although 5 exists.
    const int row = (k - 1) / 5 + 1;
    const int col = (k - 1) % 5 + 1;
    const bool above = row > 1 && occupied(k - 5);
    const bool below = row < 5 && occupied(k + 5);
    const bool left = col > 1 && occupied(k - 1);
    const bool right = col < 5 && occupied(k + 1);

    // The neighbour flags are only ever set to true below, so they must be cleared here to
    // describe this click and not the one before.
    TForm2::ResetRoundFlags();
    NoNeighbour = !above && !below && !left && !right;

    // The run's letters go into the holders one by one from the first, with the
    // selected letter in the clicked square's place; each write assembles the word.
    if (above || below) {
        VerticalNeighbour = true;
        // Letters left in the holders from a longer run would otherwise be joined to the new word.
        TForm2::ClearVerticalWord();
        // Climbs to the top of the run: for k = 13 with 8 and 3 occupied, top goes 13, 8, 3, and
        // the letters then fill holders 6, 7 and 8.
        int top = k;
        while ((top - 1) / 5 > 0 && occupied(top - 5)) top -= 5;
        int holder = 6;
        // Square k is still empty at this point, so n == k both lets the walk pass it and supplies
        // the selected letter. A column has five squares, so the holder number stays within 6 to
        // 10.
        for (int n = top; n <= 25 && (n == k || occupied(n)); n += 5)
            EditN(holder++)->SetText(n == k ? SelectedLetter : Felt(n)->Caption());
    }
    if (left || right) {
        HorizontalNeighbour = true;
        TForm2::ClearHorizontalWord();
        int first = k;
        while ((first - 1) % 5 > 0 && occupied(first - 1)) --first;
        int holder = 1;
        // A square with (n - 1) % 5 == 0 begins a new row and ends the run, except when the run
        // itself starts there: from 6 the walk may reach 10 but not 11.
        for (int n = first; (n == first || (n - 1) % 5 != 0) && (n == k || occupied(n)); ++n)
            EditN(holder++)->SetText(n == k ? SelectedLetter : Felt(n)->Caption());
    }

    // The selected letter is kept on purpose: further clicks place it again
    // although its tile is hidden.
    Felt(k)->SetCaption(SelectedLetter);
    HideSelectedTile();
    // After the first test just one of the two direction flags can be set, so the last branch
    // means neighbours to the left or right only.
    if (NoNeighbour || (VerticalNeighbour && HorizontalNeighbour)) Felt(k)->SetColor(SquareBoth);
    else if (VerticalNeighbour) Felt(k)->SetColor(SquareVertical);
    else Felt(k)->SetColor(SquareHorizontal);
}

// Looks for a length from 5 down to 2 at which exactly the first holders are filled and the rest
// empty. Since it runs on every holder change, C, A, T written in turn gives nothing, then CA,
// then CAT. A single letter or a gap leaves the word holder as it was.
void TForm1::AssembleWord(int firstHolder, int wordHolder)
{
    for (int len = 5; len >= 2; --len) {
        bool match = true;
        for (int i = 0; i < 5 && match; ++i) {
            bool filled = !EditN(firstHolder + i)->Text().empty();
            match = (i < len) == filled;
        }
        if (match) {
            AnsiString word;
            for (int i = 0; i < len; ++i) word += EditN(firstHolder + i)->Text();
            EditN(wordHolder)->SetText(word);
            return;
        }
    }
}

void TForm1::EditN1Change(TObject*)
{
    AssembleWord(1, 11);
}

void TForm1::EditN6Change(TObject*)
{
    AssembleWord(6, 12);
}

void TForm1::FeedEditChange(TObject*)
{
    TForm2::TakeDealtLetter();
}

// ---------------------------------------------------------------- buttons and labels

// A round end without a placement still pays the settled squares: kept on purpose.
void TForm1::EvalKnapClick(TObject*)
{
    PlayClick();
    // The checks come before ScoreRound, which reads the found flags and lengths, and NewLetters
    // comes last because it clears the words and flags.
    if (!EditN(11)->Text().empty()) TForm2::CheckHorizontalWord();
    if (!EditN(12)->Text().empty()) TForm2::CheckVerticalWord();
    TForm2::SettleBoard();
    TForm2::RemoveLoneLetters();
    TForm2::CountValidWords();
    ScoreRound();
    RoundPoints = 0;
    HorizontalWordLength = 0;
    VerticalWordLength = 0;
    BoardNumber = 0;
    NewLetters();
}

void TForm1::NytSpilKnapClick(TObject*)
{
    PlayClick();
    NewGame();
}

void TForm1::SkemaKnapClick(TObject*)
{
    PlayClick();
    TForm2::ClearBoard();
    TForm2::DealLetters();
    TForm2::ResetRoundFlags();
    ScoreRound();
    // Must follow ScoreRound, which raises this number and writes it to the label.
    HighestBoardNumber = 0;
    PladeTalLab->SetCaption("0");
}

void TForm1::LukKnapClick(TObject*)
{
    KVFX1->Sound = Doh;
    KVFX1->Play();
    Close();
}

void TForm1::ListeKnapClick(TObject*)
{
    PlayClick();
    PasswordDlg->ShowModal();
}

void TForm1::SprogKnapClick(TObject*)
{
    PlayClick();
    PopupMenu1->SetAutoPopup(false);
    // The offset is fixed: with the form at 0, 51 the menu opens at 170, 91.
    TPoint at = Host().FormScreenPos(*this);
    PopupMenu1->Popup(at.X + 170, at.Y + 40);
}

void TForm1::OmKnapClick(TObject*)
{
    AboutBox->ShowModal();
}

void TForm1::FortrydKnapClick(TObject*)
{
    TForm2::UndoPlacements();
    ShowTiles();
}

void TForm1::AllPointLabClick(TObject*)
{
    PlayClick();
    WordCount = 0;
    RigtigLabel->SetCaption("0");
    TotalPoints = 0;
    AllPointLab->SetCaption("0");
    // Tests the flag and not LangEd; the other interface languages get no message.
    if (UserLanguageDanish) ShowMessage(ansi(" Du Klikkede jo på Skiltet "));
}

void TForm1::NyBogstavLabClick(TObject*)
{
    PlayClick();
    NewLetters();
    // The price stops at zero, so a player without points gets the letters for nothing.
    if (TotalPoints > 0) --TotalPoints;
    AllPointLab->SetCaption(IntToStr(TotalPoints));
}

void TForm1::HelpKnapClick(TObject*)
{
    if (const auto file = ByInterfaceLanguage<std::string_view>("VOMKLAVR.HLP", "ENGKLAVR.HLP", "DEUKLAVR.HLP"))
        Application->SetHelpFile(*file);
    Application->HelpCommand(3, 0);
}

void TForm1::ProgramIconClick(TObject*)
{
    MediaPlayer1->SetFileName("karmapom.wav");
    MediaPlayer1->SetAutoRewind(true);
    try {
        MediaPlayer1->Open();
        // Makes Play return only when the sound has ended; otherwise the Close below would cut it
        // off.
        MediaPlayer1->SetWait(true);
        MediaPlayer1->Play();
    } catch (...) {
        // Releases the device before the error goes on to the caller.
        MediaPlayer1->Close();
        throw;
    }
    MediaPlayer1->Close();
}

// ---------------------------------------------------------------- language menu

// The menu items play no click sound.
void TForm1::Dansk1Click(TObject*)
{
    // The name is set after the switch here, before it in the other two: after a
    // failed Danish load ListLangEd still names the previous language.
    TForm2::UseDanishWordLists();
    ListLangEd->SetText("Danish");
}

void TForm1::Engelsk1Click(TObject*)
{
    ListLangEd->SetText("English");
    TForm2::UseEnglishWordLists();
}

void TForm1::Tysk1Click(TObject*)
{
    ListLangEd->SetText("German");
    TForm2::UseGermanWordLists();
}

void TForm1::Dansk2Click(TObject*)
{
    SetDanishUserLanguage();
}

void TForm1::Engelsk2Click(TObject*)
{
    SetEnglishUserLanguage();
}

void TForm1::Tysk2Click(TObject*)
{
    SetGermanUserLanguage();
}

// The three setters keep exactly one flag true and set it before the click, so the hidden form's
// handler already sees the new language.
void TForm1::SetDanishUserLanguage()
{
    UserLanguageDanish = true;
    UserLanguageEnglish = false;
    UserLanguageGerman = false;
    Form3->oxButton1->Click();
}

void TForm1::SetEnglishUserLanguage()
{
    UserLanguageDanish = false;
    UserLanguageEnglish = true;
    UserLanguageGerman = false;
    // The hidden buttons are not in menu order: 3 is English and 2 is German.
    Form3->oxButton3->Click();
}

void TForm1::SetGermanUserLanguage()
{
    UserLanguageDanish = false;
    UserLanguageEnglish = false;
    UserLanguageGerman = true;
    Form3->oxButton2->Click();
}
