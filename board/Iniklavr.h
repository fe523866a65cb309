#pragma once
// The hidden language form: it carries the routines for the interface-text files
// and the settings file on its five buttons, which the main form triggers.

#include <string_view>

#include "platform/Files.h"
#include "platform/Forms.h"

struct TFormLayout;
extern const TFormLayout Form3Layout;

// The settings file vomklavr.ini in the program's directory.
fs::path SettingsIniPath();
// An interface-text file (dansk.ini, English.ini, deutsch.ini) in the program's directory.
fs::path InterfaceTextPath(std::string_view fileName);

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);
    TButton* oxButton1;   // "Dansk": ApplyDanishTexts
    TButton* oxButton2;   // "Tysk": ApplyGermanTexts
    TButton* oxButton3;   // "Engelsk": ApplyEnglishTexts
    TButton* oxButton4;   // "Brug Ini": ReadSettingsIni
    TButton* oxButton5;   // "JustSprog": AdjustLanguages

    void oxButton1Click(TObject* sender);
    void oxButton2Click(TObject* sender);
    void oxButton3Click(TObject* sender);
    void oxButton4Click(TObject* sender);
    void oxButton5Click(TObject* sender);

    // The routines work on the main form through Form1.

    // Reads the settings file into LangEd and ListLangEd; creates it with its
    // defaults (both languages English, the default password) when it is missing.
    static void ReadSettingsIni();
    // Reads the settings file and applies the saved interface and game languages.
    static void AdjustLanguages();
    // Apply one interface language: the 31 texts of section Form1 of its file,
    // the Sprog key of the settings file, the language button's caption, LangEd.
    static void ApplyDanishTexts();
    static void ApplyEnglishTexts();
    static void ApplyGermanTexts();
};

extern TForm3* Form3;
