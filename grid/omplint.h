#pragma once
// The letter-grid game's about box and the string routines that split a drawn
// pool line into letters.

#include <string_view>

#include "platform/Forms.h"

struct TFormLayout;

namespace grid {

// The separators skipped in front of a letter: blank ! , - : ; ?  (the full stop
// is not one, so ".AB" gives the letters '.', 'A', 'B').
bool IsSeparator(char c);

// text is read and shortened, letter is written: letter := the next letter of
// text (separators in front of it skipped), text := what follows it. Both empty
// when text holds no letter.
void NextLetter(AnsiString& text, AnsiString& letter);
// Removes the separators from the front of text.
void SkipSeparators(AnsiString& text);
// letter := the first character of text (empty for an empty text); text := the rest.
void TakeFirstChar(AnsiString& text, AnsiString& letter);

extern const TFormLayout AboutBoxLayout;

class TAboutBox : public TForm {
public:
    explicit TAboutBox(TComponent* owner);
    TLabel* Comments;
    TButton* OKButton;

    void OKButtonClick(TObject* sender);
};

extern TAboutBox* AboutBox;

}   // namespace grid
