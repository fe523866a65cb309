#pragma once
// The word-list window: the 2-letter and the 3-letter word list of a language in
// two memos, with their line counts, the flags of the language on show, buttons
// to show each language's lists, to save each memo and to close.

#include <optional>

#include "common/Languages.h"
#include "platform/Forms.h"

struct TFormLayout;

namespace grid {

extern const TFormLayout ListFormLayout;

class TListForm : public TForm {
public:
    explicit TListForm(TComponent* owner);

    TMemo* Memo1;    // the 2-letter list
    TMemo* Memo2;    // the 3-letter list
    TLabel* Label1;
    TLabel* Label2;
    TImage* Image(int n) const { return image_[n - 1]; }   // 1 UK, 2 US, 3 Germany, 4 Denmark

    void FormActivate(TObject* sender);
    void ShowLanguageLists();
    void oxButton1Click(TObject* sender);
    void oxButton2Click(TObject* sender);
    void oxButton3Click(TObject* sender);
    void oxButton4Click(TObject* sender);
    void oxButton5Click(TObject* sender);
    void oxButton6Click(TObject* sender);
    void Memo1Change(TObject* sender);
    void Memo2Change(TObject* sender);

    // The language whose list a memo (1 or 2) shows; none while it shows no
    // language's file (emptied, or its load failed).
    std::optional<TLanguage> MemoLanguage(int memo) const { return memoLanguage_[memo - 1]; }

private:
    void ShowLists(TLanguage language);
    void ShowFlags(TLanguage language);
    void SaveMemo(int memo);
    TImage* image_[4] = {};
    std::optional<TLanguage> memoLanguage_[2];
    // The language whose lists were last asked for (saved, or by a show button),
    // whether they loaded or not; none when no word-list language is saved.
    std::optional<TLanguage> shownLanguage_;
};

extern TListForm* ListForm;

}   // namespace grid
