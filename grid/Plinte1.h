#pragma once
// The letter-grid game's main window: the 3 x 3 grid of squares over nine hidden
// cells, the word field, the four counters, the buttons, the language popup menu,
// and the hidden controls that hold the round's word, the check lists and the pool.

#include <cstdint>
#include <string_view>

#include "common/EditNew.h"
#include "common/Languages.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"

struct TFormLayout;

namespace grid {

extern const TFormLayout PlinteFormLayout;

class TPlinteForm : public TForm {
public:
    explicit TPlinteForm(TComponent* owner);

    // ---- controls
    TLabel* Rum(int k) const { return rum_[k - 1]; }           // 1..9, row by row
    TEditN* EditN(int n) const { return editN_[n - 1]; }       // 1..9 the hidden cells, 10..15 the orderings
    TEditN* SamlEdit;
    TEditN* EdiN1;
    TEditN* EdiN2;
    TEditN* EdIn3;
    TEditN* LineEdit;
    TEditN* LineCheck;
    TEditN* LangEdit;
    TEditN* ListLangEd;
    TLabel* LineNrLab;
    TLabel* LineCountLabel;
    TLabel* TryLab;
    TLabel* RightLab;
    TLabel* AllPointsLab;
    TLabel* GoodWordLab;
    TLabel* SprogLab;
    TButton* LevelButton;
    TButton* CheckOrdKnap;
    TButton* NytOrdKnap;
    TButton* VisKnap;
    TButton* LanguageButton;
    TButton* oxButton1;
    TMemo* Memo1;        // the word pool
    TListBox* ListBox1;  // the 3-letter check list
    TListBox* ListBox2;  // the 2-letter check list
    TListBox* ListBox3;  // the anagram list
    TPopupMenu* PopupMenu1;
    TOpenDialog* OpenDialog1;

    // ---- program-wide variables
    std::int16_t ClickCount = 0;
    std::int16_t Tries = 0;
    std::int16_t RightAnswers = 0;
    std::int16_t Points = 0;
    std::int16_t ApprovedWords = 0;
    bool Expert = false;
    bool UserLanguageDanish = false;
    bool UserLanguageEnglish = false;
    bool UserLanguageGerman = false;
    bool WordListDanish = false;
    bool WordListEnglish = false;
    bool WordListGerman = false;
    bool SavedListDanish = false;
    bool SavedListEnglish = false;
    bool SavedListGerman = false;

    // ---- handlers
    void FormCreate(TObject* sender);
    void FormActivate(TObject* sender);
    void RumClick(int k);
    void SamlEditKeyDown(TObject* sender, unsigned short& key, TShiftState shift);
    void LMDLabel2Click(TObject* sender);
    void LMDLabel3Click(TObject* sender);
    void CheckOrdKnapClick(TObject* sender);
    void VisKnapClick(TObject* sender);
    void NytOrdKnapClick(TObject* sender);
    void LevelButtonClick(TObject* sender);
    void HelpKnapClick(TObject* sender);
    void LukKnapClick(TObject* sender);
    void AboutButtonClick(TObject* sender);
    void LanguageButtonClick(TObject* sender);
    void Memo1Change(TObject* sender);
    void oxButton1Click(TObject* sender);
    void Dansk1Click(TObject* sender);
    void English1Click(TObject* sender);
    void Deutsch1Click(TObject* sender);
    void Dansk2Click(TObject* sender);
    void English2Click(TObject* sender);
    void Deutsch2Click(TObject* sender);

    // ---- the round
    void ResetCounters();
    void ClearBoard();
    void PickNewWord();
    void SplitWordAndFindAnagrams();
    void PlaceFirstLetter();
    void PlaceSecondLetter();
    void PlaceThirdLetter();
    void ShowBoard();
    void UnlockWordEdit();

    // ---- word lists and the pool
    void UseDanishWordLists();
    void UseEnglishWordLists();
    void UseGermanWordLists();

    // ---- languages
    void SetDanishUserLanguage();
    void SetEnglishUserLanguage();
    void SetGermanUserLanguage();
    void ReapplyWordListLanguage();
    void ReapplyLanguages();

    // The message of the interface language in a centred box (none while no
    // interface language is applied), or with its top-left corner at a screen point.
    void Say(std::string_view danish, std::string_view english, std::string_view german);
    void SayAt(TPoint at, std::string_view danish, std::string_view english, std::string_view german);

private:
    void UseWordLists(TLanguage language);
    void SetUserLanguage(TLanguage language);
    void ChooseWordListLanguage(TLanguage language);
    void LoadStores(TLanguage language);
    void PlaceLetter(const TEditN& letter);
    void AddToTotals(int points);
    void ShowCounters();
    TLabel* rum_[9] = {};
    TEditN* editN_[15] = {};
    // Set while the pool refill reloads the pool (the reload runs the refill again).
    bool refilling_ = false;
    // How many times the pool has been refilled; a draw watches it.
    long refills_ = 0;
};

extern TPlinteForm* PlinteForm;

}   // namespace grid
