#pragma once
// The board game's main window: the 5x5 board, the five tiles, the counters,
// the buttons, the language popup menu and the hidden controls that carry the
// game's state between handlers.

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/Counters.h"
#include "common/EditNew.h"
#include "common/KVFX.h"
#include "common/Languages.h"
#include "platform/Forms.h"
#include "platform/MPlayer.h"

// The board-square colour states.
inline constexpr TColor SquareEmpty = clWhite;       // no letter placed
inline constexpr TColor SquareSettled = clYellow;    // kept from an earlier round
inline constexpr TColor SquareHorizontal = clLime;   // placed this round, touched left/right only
inline constexpr TColor SquareVertical = clAqua;     // placed this round, touched above/below only
inline constexpr TColor SquareBoth = clFuchsia;      // placed this round, both directions or none

struct TFormLayout;
extern const TFormLayout Form1Layout;

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);
    ~TForm1() override;

    // ---- controls
    TLabel* Felt(int n) const { return felt_[n - 1]; }     // 1..25, row by row
    TLabel* Brik(int n) const { return brik_[n - 1]; }     // 1..5
    TLabel* PreLab(int n) const { return preLab_[n - 1]; } // 1..5, the deal holders
    TEditN* EditN(int n) const { return editN_[n - 1]; }   // 1..12
    TListBox* ListBox(int n) const { return listBox_[n - 1]; }   // 1..4: 2..5 letters
    TEditN* FeedEdit;
    TEditN* LangEd;
    TEditN* ListLangEd;
    TLabel* PladeTalLab;
    TLabel* RigtigLabel;
    TLabel* AllPointLab;
    TLabel* LMDLabel1;
    TLabel* NyBogstavLab;
    TButton* SprogKnap;
    TImage* ProgramIcon;
    TKVFX* KVFX1;
    TMediaPlayer* MediaPlayer1;
    TPopupMenu* PopupMenu1;

    // ---- game variables
    std::int16_t WordCount = 0;
    std::int16_t RoundPoints = 0;
    std::int16_t BoardNumber = 0;
    std::int16_t TotalPoints = 0;
    std::int16_t HighestBoardNumber = 0;
    bool NoNeighbour = false;
    bool VerticalNeighbour = false;
    bool HorizontalNeighbour = false;
    bool HorizontalWordFound = false;
    bool VerticalWordFound = false;
    std::int16_t HorizontalWordLength = 0;
    std::int16_t VerticalWordLength = 0;
    AnsiString SelectedLetter;
    bool UserLanguageDanish = false;
    bool UserLanguageEnglish = false;
    bool UserLanguageGerman = false;
    bool GameLanguageDanish = false;
    bool GameLanguageEnglish = false;
    bool GameLanguageGerman = false;
    // The game language whose file each of ListBox1..ListBox4 was last loaded from;
    // none before its first load. A switch that failed part-way leaves them apart.
    std::optional<TLanguage> ListLanguage[4];

    // ---- handlers
    void FormCreate(TObject* sender);
    void FormActivate(TObject* sender);
    void BrikClick(int tile);
    void FeltClick(int k);
    void NytSpilKnapClick(TObject* sender);
    void SkemaKnapClick(TObject* sender);
    void LukKnapClick(TObject* sender);
    void ListeKnapClick(TObject* sender);
    void SprogKnapClick(TObject* sender);
    void OmKnapClick(TObject* sender);
    void FortrydKnapClick(TObject* sender);
    void HelpKnapClick(TObject* sender);
    void AllPointLabClick(TObject* sender);
    void NyBogstavLabClick(TObject* sender);
    void ProgramIconClick(TObject* sender);
    void EvalKnapClick(TObject* sender);
    void FeedEditChange(TObject* sender);
    void EditN1Change(TObject* sender);
    void EditN6Change(TObject* sender);
    // the language popup: game language (SpilSprog1), interface language (BrugerSprog1)
    void Dansk1Click(TObject* sender);
    void Engelsk1Click(TObject* sender);
    void Tysk1Click(TObject* sender);
    void Dansk2Click(TObject* sender);
    void Engelsk2Click(TObject* sender);
    void Tysk2Click(TObject* sender);

    // ---- routines
    void NewGame();
    void NewLetters();
    void ShowTiles();
    void HideSelectedTile();
    void ScoreRound();
    // Set the interface-language flags and apply the language through the hidden form.
    void SetDanishUserLanguage();
    void SetEnglishUserLanguage();
    void SetGermanUserLanguage();

private:
    void PlayClick();
    void AssembleWord(int firstHolder, int wordHolder);
    TLabel* felt_[25] = {};
    TLabel* brik_[5] = {};
    TLabel* preLab_[5] = {};
    TEditN* editN_[12] = {};
    TListBox* listBox_[4] = {};
};

// The main form, as the round engine reaches it.
extern TForm1* Form1;

// The same, for the round engine's and the editor's many uses of it.
inline TForm1& MainForm()
{
    return *Form1;
}

// Of three things (texts, captions, file names) the one for the interface language,
// chosen by the name in LangEd ("Danish", "English", "German", compared exactly, letter
// case included); none while LangEd names no language.
template <class T>
std::optional<T> ByInterfaceLanguage(T danish, T english, T german)
{
    const AnsiString& lang = Form1->LangEd->Text();
    if (lang == "Danish") return danish;
    if (lang == "English") return english;
    if (lang == "German") return german;
    return std::nullopt;
}

// A message box in the interface language, chosen as ByInterfaceLanguage chooses; none
// while LangEd names no language. The letter-grid game's Say tests its interface flags
// instead: each game chooses its own way.
void SayByLanguage(std::string_view danish, std::string_view english, std::string_view german);
