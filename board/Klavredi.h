#pragma once
// The round engine (dealing, placing, checking, settling, the word lists) and the
// word-list editor form that hosts it. The engine's routines work on the main form
// through the program-wide reference Form1. The editor is in Klavredi.cpp (its
// layout in KlavrediLayout.cpp), the engine in KlavrediRound.cpp, the letter tables
// and the lists' alphabetical order in KlavrediLetters.cpp.

#include <cstdint>
#include <span>
#include <string_view>

#include "common/Languages.h"
#include "platform/Classes.h"
#include "platform/Forms.h"

// The letter table of a game language: a draw picks an index uniformly and takes
// the letter there (code page 1252 capitals). Danish and German 136 entries,
// English 109.
std::span<const char> LetterTable(TLanguage language);

// The alphabetical order of a language's word lists, as a sort key for sorted lists.
TStringList::TSortKey WordSortKey(TLanguage language);

struct TFormLayout;
extern const TFormLayout Form2Layout;

class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);

    // ---- the editor's controls
    TMemo* Memo(int n) const { return memo_[n - 1]; }        // 1..4: 2..5 letters
    TLabel* CountLabel(int n) const { return label_[n - 1]; }   // Label1..Label4
    TButton* GemKnap(int n) const { return gemKnap_[n - 1]; }
    TLabel* SprogLab;
    TLabel* LMDLabel1;
    TButton* LukKnap;
    TButton* DanskKnap;
    TButton* EngKnap;
    TButton* TyskKnap;

    // ---- the editor's handlers
    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormActivate(TObject* sender);
    void MemoChange(int n);          // Memo1Change..Memo4Change
    void GemKnapClick(int n);        // GemKnap1Click..GemKnap4Click
    void DanskKnapClick(TObject* sender);
    void EngKnapClick(TObject* sender);
    void TyskKnapClick(TObject* sender);
    void LukKnapClick(TObject* sender);

    // ---- the editor's routines
    void ShowListsInEditor();
    static void ShowPleaseWait();
    void LoadDanishEditorTexts();
    void LoadEnglishEditorTexts();
    void LoadGermanEditorTexts();

    // The engine's routines need no editor object: they work on Form1 alone, so
    // the main form may run them before the editor has been created.

    // ---- dealing
    static void ClearTiles();
    static void DealLetters();
    static void TakeDealtLetter();

    // ---- placing
    static void ResetRoundFlags();
    static void ClearHorizontalWord();
    static void ClearVerticalWord();
    static void ClearWords();

    // ---- round end
    static void CheckHorizontalWord();
    static void CheckVerticalWord();
    static void CountValidWords();
    static void ClearBoard();

    // ---- settlement
    static void SettleBoard();
    static void RemoveLoneLetters();
    static void UndoPlacements();

    // ---- word lists
    static void LoadWordLists();

    // ---- game language: clear the tiles, set the flags, save the choice in the
    // settings file (key Lists), load the lists and deal, set the language button.
    static void UseDanishWordLists();
    static void UseEnglishWordLists();
    static void UseGermanWordLists();
    // The same for any language; with saveInSettings false the settings file is
    // not written (the start-up default for a saved name that is no language).
    static void SelectGameLanguage(TLanguage language, bool saveInSettings);

    // The game language the flags select (Danish, German, English tested in
    // this order). Before any language has been applied it is English.
    static TLanguage CurrentGameLanguage();

private:
    void ShowCount(int n);
    void LoadEditorTexts(std::string_view fileName, std::string_view missingMessage);
    void SwitchLanguage(std::string_view name, void (*use)());
    TMemo* memo_[4] = {};
    TLabel* label_[4] = {};
    TButton* gemKnap_[4] = {};
    // Whether a memo's text was copied from a list whose load was cut short (too
    // many lines, or a line over 255 characters): such a memo is never saved.
    bool copiedCutShort_[4] = {};
    // The game language of the list each memo's text was copied from: its save
    // writes that language's file.
    TLanguage memoLanguage_[4] = {TLanguage::English, TLanguage::English, TLanguage::English, TLanguage::English};
    void RefuseCutShortSave(std::string_view fileName) const;
    // Refuses (with a message naming the list and why) to save a memo holding a line
    // over 255 characters or more lines than a list holds; true when refused.
    bool RefuseOverlongSave(int n, std::string_view fileName) const;

    static void CheckWord(int firstHolder, int wordHolder, bool& found, std::int16_t& length,
                   std::string_view danish, std::string_view english, std::string_view german);
};

extern TForm2* Form2;
