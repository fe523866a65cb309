#pragma once
// The letter-grid game's hidden form: the routines for the settings file plint.ini
// and for the interface-text files, which apply one language's texts to the three
// forms. The main form calls them directly; the form itself is never shown.

#include <string_view>

#include "common/Languages.h"
#include "platform/Forms.h"

struct TFormLayout;

namespace grid {

extern const TFormLayout Form3Layout;

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);

    void ReadSettingsIni();
    void SetLanguageFlags();
    void SaveListLanguage();
    void ApplyDanishTexts();
    void ApplyEnglishTexts();
    void ApplyGermanTexts();

    // The settings file's path: plint.ini in the program's directory.
    static AnsiString SettingsFile();

private:
    void ApplyTexts(TLanguage language);
};

extern TForm3* Form3;

}   // namespace grid
