// The main form: creation and activation, the commands (help, about, close, the
// word-list window), the word lists and the pool, and the two languages.

#include "grid/Plinte1.h"

#include "common/Pictures.h"
#include "grid/Iniunit.h"
#include "grid/Plinlist.h"
#include "grid/omplint.h"
#include "platform/Host.h"
#include "platform/Layout.h"
#include "platform/Random.h"

namespace grid {

// Set by the constructor; the settings form and the word-list window reach the main form through
// it.
TPlinteForm* PlinteForm = nullptr;

// Builds the form in a fixed order: control class and pictures registered, handlers bound by name,
// layout applied, and only then the controls fetched by name, since they do not exist before the
// layout has made them.
TPlinteForm::TPlinteForm(TComponent* owner) : TForm(owner)
{
    SetGlobal(PlinteForm);
    RegisterEditNClass();
    RegisterPictures();

    Bind("FormCreate", [this](TObject* s) { FormCreate(s); });
    Bind("FormActivate", [this](TObject* s) { FormActivate(s); });
    // The nine squares share one handler. The number k is captured by value because the click
    // comes long after the loop has ended.
    for (int k = 1; k <= 9; ++k)
        Bind("Rum" + IntToStr(k) + "Click", [this, k](TObject*) { RumClick(k); });
    BindKey("SamlEditKeyDown", [this](TObject* s, unsigned short& key, TShiftState shift) {
        SamlEditKeyDown(s, key, shift);
    });
    Bind("LMDLabel2Click", [this](TObject* s) { LMDLabel2Click(s); });
    Bind("LMDLabel3Click", [this](TObject* s) { LMDLabel3Click(s); });
    Bind("CheckOrdKnapClick", [this](TObject* s) { CheckOrdKnapClick(s); });
    Bind("VisKnapClick", [this](TObject* s) { VisKnapClick(s); });
    Bind("NytOrdKnapClick", [this](TObject* s) { NytOrdKnapClick(s); });
    Bind("LevelButtonClick", [this](TObject* s) { LevelButtonClick(s); });
    Bind("HelpKnapClick", [this](TObject* s) { HelpKnapClick(s); });
    Bind("LukKnapClick", [this](TObject* s) { LukKnapClick(s); });
    Bind("AboutButtonClick", [this](TObject* s) { AboutButtonClick(s); });
    Bind("LanguageButtonClick", [this](TObject* s) { LanguageButtonClick(s); });
    Bind("Memo1Change", [this](TObject* s) { Memo1Change(s); });
    Bind("oxButton1Click", [this](TObject* s) { oxButton1Click(s); });
    Bind("Dansk1Click", [this](TObject* s) { Dansk1Click(s); });
    Bind("English1Click", [this](TObject* s) { English1Click(s); });
    Bind("Deutsch1Click", [this](TObject* s) { Deutsch1Click(s); });
    Bind("Dansk2Click", [this](TObject* s) { Dansk2Click(s); });
    Bind("English2Click", [this](TObject* s) { English2Click(s); });
    Bind("Deutsch2Click", [this](TObject* s) { Deutsch2Click(s); });

    ApplyLayout(PlinteFormLayout);

    // Names count from 1 and the arrays from 0: Rum1 is rum_[0] and EditN15 is editN_[14].
    for (int k = 1; k <= 9; ++k) rum_[k - 1] = Get<TLabel>("Rum" + IntToStr(k));
    for (int n = 1; n <= 15; ++n) editN_[n - 1] = Get<TEditN>("EditN" + IntToStr(n));
    SamlEdit = Get<TEditN>("SamlEdit");
    EdiN1 = Get<TEditN>("EdiN1");
    EdiN2 = Get<TEditN>("EdiN2");
    EdIn3 = Get<TEditN>("EdIn3");
    LineEdit = Get<TEditN>("LineEdit");
    LineCheck = Get<TEditN>("LineCheck");
    LangEdit = Get<TEditN>("LangEdit");
    ListLangEd = Get<TEditN>("ListLangEd");
    LineNrLab = Get<TLabel>("LineNrLab");
    LineCountLabel = Get<TLabel>("LineCountLabel");
    TryLab = Get<TLabel>("TryLab");
    RightLab = Get<TLabel>("RightLab");
    AllPointsLab = Get<TLabel>("AllPointsLab");
    GoodWordLab = Get<TLabel>("GoodWordLab");
    SprogLab = Get<TLabel>("SprogLab");
    LevelButton = Get<TButton>("LevelButton");
    CheckOrdKnap = Get<TButton>("CheckOrdKnap");
    NytOrdKnap = Get<TButton>("NytOrdKnap");
    VisKnap = Get<TButton>("VisKnap");
    LanguageButton = Get<TButton>("LanguageButton");
    oxButton1 = Get<TButton>("oxButton1");
    Memo1 = Get<TMemo>("Memo1");
    ListBox1 = Get<TListBox>("ListBox1");
    ListBox2 = Get<TListBox>("ListBox2");
    ListBox3 = Get<TListBox>("ListBox3");
    PopupMenu1 = Get<TPopupMenu>("PopupMenu1");

    // The word field's focus colours (the layout table has no fields for them).
    SamlEdit->SetColorOnFocus(clBlue);
    SamlEdit->SetColorOnNotFocus(clRed);

    // Made by hand, not fetched from the layout like the controls above. The filter is pairs of a
    // caption and a pattern: "PlinteLister" with *.plf, then "AlleFiler" with *.*.
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");
    OpenDialog1->DefaultExt = "plf";
    OpenDialog1->Filter = "PlinteLister|*.plf|AlleFiler|*.*";
}

// ---------------------------------------------------------------- creation, activation

void TPlinteForm::FormCreate(TObject*)
{
    Randomize();
    ResetCounters();
    Expert = false;
}

// Sets each counter together with its label, so the two never disagree. The emptied pool has 0
// lines, not 1, so a change event from it starts no refill in Memo1Change.
void TPlinteForm::ResetCounters()
{
    ClearBoard();
    Memo1->Lines().Clear();
    RightAnswers = 0;
    RightLab->SetCaption("0");
    Tries = 0;
    TryLab->SetCaption("0");
    Points = 0;
    AllPointsLab->SetCaption("0");
    ApprovedWords = 0;
    GoodWordLab->SetCaption("0");
}

void TPlinteForm::FormActivate(TObject*)
{
    // Every activation (first show, and each return from the word-list window)
    // drops the round in progress and reloads the stores; the counters stay.
    LangEdit->SetText("");
    // Emptied so that nothing from an earlier activation is taken for a stored choice when the
    // read below leaves this field alone.
    ListLangEd->SetText("");
    // On a first start without plint.ini this creates the file and sets only LangEdit, to
    // "English". SetEnglishUserLanguage then runs, and its closing read finds the file and fills
    // ListLangEd with "English", so the English lists are loaded in the same activation.
    Form3->ReadSettingsIni();
    // Each routine leaves LangEdit at its own language, so at most one runs.
    if (LangEdit->Text() == "English") SetEnglishUserLanguage();
    if (LangEdit->Text() == "Danish") SetDanishUserLanguage();
    if (LangEdit->Text() == "German") SetGermanUserLanguage();
    // The word lists come after the interface language: UseWordLists picks the language of its
    // label by the flags set above, and ListLangEd may have been filled only by that step.
    if (ListLangEd->Text() == "Danish") UseDanishWordLists();
    if (ListLangEd->Text() == "English") UseEnglishWordLists();
    if (ListLangEd->Text() == "German") UseGermanWordLists();
}

// ---------------------------------------------------------------- messages

void TPlinteForm::Say(std::string_view danish, std::string_view english, std::string_view german)
{
    // SetUserLanguage leaves one of the three flags set, so one box appears. The texts are UTF-8
    // here and are converted for the platform by ansi.
    if (UserLanguageDanish) ShowMessage(ansi(danish));
    if (UserLanguageEnglish) ShowMessage(ansi(english));
    if (UserLanguageGerman) ShowMessage(ansi(german));
}

// Does the same as Say, but at a given screen position. Without an Application object the box goes
// straight to the host, with an empty caption.
void TPlinteForm::SayAt(TPoint at, std::string_view danish, std::string_view english,
                        std::string_view german)
{
    const AnsiString caption = Application ? Application->Title() : AnsiString();
    auto box = [&](std::string_view text) {
        if (Application) Application->MessageBoxAt(ansi(text), caption, at);
        else Host().MessageBox(ansi(text), caption, MB_OK, at);
    };
    if (UserLanguageDanish) box(danish);
    if (UserLanguageEnglish) box(english);
    if (UserLanguageGerman) box(german);
}

// ---------------------------------------------------------------- commands

void TPlinteForm::HelpKnapClick(TObject*)
{
    Say(" Det går ud på, at du skal klikke på de Gule Brikker i PlinteFeltet. Du må plinte(klikke) "
        "3 (tre) gange. Efter tre klik SKAL du ENTEN  lave et ord ELLER klikke NytOrd.  Ord laves "
        "ved at klikke på de åbnede bogstaver i PlinteFeltet. Klik så på CheckOrd. ",
        " Click on three of the squares to find letters. You may Click 3 (three) times. After "
        "three clicks you MUST EITHER make a word OR click NewWord.  Make Words by clicking on the "
        "letters in the squares or via the Keyboard.  Then Click CheckWord or hit Enter. ",
        " Klick' auf die gelben Felder, um Buchstaben zu finden. Du darfst 3mal klicken. Nach drei "
        "\"Klicks\" MUSS du ein Wort machen ODER NeuesWort klicken.  Klick' auf die Buchstaben oder "
        "schreib' mit dem Keyboard. Klick' auf  WortTesten oder Taste Zurück/Eingabe.");
}

void TPlinteForm::LukKnapClick(TObject*)
{
    Close();
}

void TPlinteForm::AboutButtonClick(TObject*)
{
    AboutBox->ShowModal();
}

void TPlinteForm::LMDLabel3Click(TObject*)
{
    // Opened without blocking, unlike the about box. Returning to the main form activates it
    // again, and FormActivate then reloads the lists, so words saved in that window come into
    // play.
    ListForm->Show();
}

// ---------------------------------------------------------------- word lists and the pool

void TPlinteForm::LoadStores(TLanguage language)
{
    // The 3-letter file is loaded twice on purpose: ListBox1 keeps the full list, while Memo1 is
    // the pool that shrinks as words are drawn. ListBox2 holds the 2-letter words.
    ListBox1->Items().LoadFromFile(WordListFileName(language, 3));
    Memo1->LoadFromFile(WordListFileName(language, 3));
    ListBox2->Items().LoadFromFile(WordListFileName(language, 2));
}

void TPlinteForm::UseWordLists(TLanguage language)
{
    // The flags must change before LoadStores: loading the pool runs Memo1Change, which may refill
    // by these flags. With the old ones, a one-line file would bring in the previous language's
    // lists.
    WordListDanish = language == TLanguage::Danish;
    WordListEnglish = language == TLanguage::English;
    WordListGerman = language == TLanguage::German;
    ListLangEd->SetText(LanguageName(language));
    // All stores are emptied before any load, so a load that fails cannot leave the previous
    // language's words in play.
    ListBox1->Items().Clear();
    ListBox2->Items().Clear();
    Memo1->Lines().Clear();
    LoadStores(language);
    // By word-list language (Danish, English, German), in the interface languages
    // Danish, English, German.
    static constexpr std::string_view kLabel[3][3] = {
        {"Ord på Dansk", "Words in Danish", "Wörter auf Dänisch"},
        {"Ord på Engelsk", "Words in English", "Wörter auf Englisch"},
        {"Ord på Tysk", "Words in German", "Wörter auf Deutsch"},
    };
    // The enum value picks the row, so the rows must stay in the order of TLanguage. English lists
    // under a Danish interface take the second row and texts[0], "Ord på Engelsk".
    const auto& texts = kLabel[static_cast<int>(language)];
    if (UserLanguageDanish) SprogLab->SetCaption(ansi(texts[0]));
    if (UserLanguageEnglish) SprogLab->SetCaption(ansi(texts[1]));
    if (UserLanguageGerman) SprogLab->SetCaption(ansi(texts[2]));
    // Starts a new round, because the letters on the board came from the pool just replaced.
    NytOrdKnap->Click();
}

void TPlinteForm::UseDanishWordLists() { UseWordLists(TLanguage::Danish); }
void TPlinteForm::UseEnglishWordLists() { UseWordLists(TLanguage::English); }
void TPlinteForm::UseGermanWordLists() { UseWordLists(TLanguage::German); }

void TPlinteForm::Memo1Change(TObject*)
{
    // Only the never-drawn first line is left: reload the stores. Loading the pool
    // runs this again on the fresh pool; a 3-letter file of a single line would
    // then reload for ever, so the nested run empties the pool instead, and "New
    // Word" asks for a pool list file as it does after an empty 3-letter file (a
    // pool of one line could draw nothing, and the player would get no word and no
    // way on).
    if (Memo1->LineCount() == 1 && refilling_) {
        Memo1->Lines().Clear();
    } else if (Memo1->LineCount() == 1) {
        // Marks the nested runs. With a one-line file, LoadStores below brings the count to 1
        // again, the nested run takes the branch above and empties the pool, and the reloading
        // ends there.
        refilling_ = true;
        try {
            Memo1->Lines().Clear();
            ++refills_;
            // UseWordLists sets one of these flags at a time, so one language is loaded. If none
            // is set, the pool stays empty.
            if (WordListDanish) LoadStores(TLanguage::Danish);
            if (WordListEnglish) LoadStores(TLanguage::English);
            if (WordListGerman) LoadStores(TLanguage::German);
        } catch (...) {
            // Without this reset a failed load would leave the mark set, and the next time the
            // pool ran down to one line it would be emptied instead of refilled.
            refilling_ = false;
            throw;
        }
        refilling_ = false;
    }
    // Leaves out the first line, which is never drawn: 40 lines show "39" and an empty pool shows
    // "-1". It comes after the refill, so the label counts the fresh pool.
    LineCountLabel->SetCaption(IntToStr(Memo1->LineCount() - 1));
}

void TPlinteForm::oxButton1Click(TObject*)
{
    // Never clicked in play: the button is hidden and no code clicks it.
    Memo1->Lines().Clear();
    // Refills the pool from the full list in memory, without reading the file again.
    Memo1->Lines().SetText(ListBox1->Items().Text());
}

// ---------------------------------------------------------------- languages

void TPlinteForm::SetUserLanguage(TLanguage language)
{
    // Sets the interface language everywhere: the flags that Say and UseWordLists test, the
    // platform's dialogs, the level button, and through Form3 the captions and plint.ini. It does
    // not touch the word lists or their label; callers follow it with the word-list step for that.
    UserLanguageDanish = language == TLanguage::Danish;
    UserLanguageEnglish = language == TLanguage::English;
    UserLanguageGerman = language == TLanguage::German;
    // The platform's own dialogs (the pool list's open dialog) speak it too.
    if (Application) Application->SetLanguage(LanguageName(language));
    switch (language) {
    case TLanguage::Danish:
        LevelButton->SetHint(ansi(
            "Klik her for at vælge sværhedsgrad. Hvis du Leger \"EXPERT\" så får du KUN 3 bogstaver "
            "udleveret IALT. Hvis du vælger \"EASY\" så får du de tre bogstaver fordelt ud over alle "
            "felterne."));
        // LevelButton is not among the keys ApplyTexts reads, because its caption depends on
        // Expert as well as on the language. Both its hint and its caption therefore have to be
        // set here.
        LevelButton->SetCaption(Expert ? "EXPERT" : "NEMMEST");
        Form3->ApplyDanishTexts();
        break;
    case TLanguage::English:
        LevelButton->SetHint(ansi(
            "Click here to choose the level. At \"EXPERT\" you get ONLY 3 letters in all. At "
            "\"EASIEST\" the three letters are spread over all the squares."));
        LevelButton->SetCaption(Expert ? "EXPERT" : "EASIEST");
        Form3->ApplyEnglishTexts();
        break;
    case TLanguage::German:
        LevelButton->SetHint(ansi(
            "Klick hier um Level zu wählen. Wenn \"EXPERT\" dann kriegst du nur 3 Buchstaben TOTAL. "
            "Wenn \"LEICHTEST\" dann kriegst du 3 Buchstaben über alle die Kwadrate verteilt."));
        LevelButton->SetCaption(Expert ? "EXPERTE" : "LEICHTEST");
        Form3->ApplyGermanTexts();
        break;
    }
    // Fills LangEdit and ListLangEd from the file again. A word-list choice that is only in
    // ListLangEd and not yet saved is lost here. If the language's text file was missing, LangEdit
    // returns to the stored language.
    Form3->ReadSettingsIni();
}

void TPlinteForm::SetDanishUserLanguage() { SetUserLanguage(TLanguage::Danish); }
void TPlinteForm::SetEnglishUserLanguage() { SetUserLanguage(TLanguage::English); }
void TPlinteForm::SetGermanUserLanguage() { SetUserLanguage(TLanguage::German); }

// Run after a change of interface language, so that SprogLab is written in the new one. It goes
// through UseWordLists, so the stores are also reloaded and a new round begins.
void TPlinteForm::ReapplyWordListLanguage()
{
    if (ListLangEd->Text() == "Danish") UseDanishWordLists();
    if (ListLangEd->Text() == "English") UseEnglishWordLists();
    if (ListLangEd->Text() == "German") UseGermanWordLists();
}

// Tests LangEdit afresh before each call. That works because each routine ends with its own
// language in the field, so a later test does not match.
void TPlinteForm::ReapplyLanguages()
{
    if (LangEdit->Text() == "English") SetEnglishUserLanguage();
    if (LangEdit->Text() == "Danish") SetDanishUserLanguage();
    if (LangEdit->Text() == "German") SetGermanUserLanguage();
    ReapplyWordListLanguage();
}

void TPlinteForm::LanguageButtonClick(TObject*)
{
    // The menu is opened by the call below, not by the platform on its own.
    PopupMenu1->SetAutoPopup(false);
    const TPoint at = Host().FormScreenPos(*this);
    // The offset is counted from the form's position on the screen: a form at (100, 50) opens the
    // menu at (322, 330).
    PopupMenu1->Popup(at.X + 222, at.Y + 280);
}

void TPlinteForm::Dansk1Click(TObject*)
{
    // Must come first: it sets the flags that choose the label's language and refreshes
    // ListLangEd, which the next call reads.
    SetDanishUserLanguage();
    ReapplyWordListLanguage();
}

void TPlinteForm::English1Click(TObject*)
{
    SetEnglishUserLanguage();
    ReapplyWordListLanguage();
}

void TPlinteForm::Deutsch1Click(TObject*)
{
    SetGermanUserLanguage();
    ReapplyWordListLanguage();
}

void TPlinteForm::ChooseWordListLanguage(TLanguage language)
{
    // Three new rounds in a row, the pool loaded twice: as the game has always done it.
    UseWordLists(language);
    // Saved before anything reads the settings again. For German, UseWordLists has put "German" in
    // ListLangEd and this writes it to the file; without it the next read would bring the old
    // choice back.
    Form3->SaveListLanguage();
    // Also brings the SavedList flags up to date, by which the word-list window picks the lists it
    // shows when activated.
    Form3->ReadSettingsIni();
    ReapplyLanguages();
    NytOrdKnap->Click();
}

// The items ending in 2 choose the word lists; those ending in 1, above, choose the interface
// language.
void TPlinteForm::Dansk2Click(TObject*) { ChooseWordListLanguage(TLanguage::Danish); }
void TPlinteForm::English2Click(TObject*) { ChooseWordListLanguage(TLanguage::English); }
void TPlinteForm::Deutsch2Click(TObject*) { ChooseWordListLanguage(TLanguage::German); }

}   // namespace grid
