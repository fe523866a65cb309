#pragma once
// The hidden language form: it carries the routines for the interface-text files
// and the settings file on its buttons, which the main form triggers.

#include "platform/Forms.h"

struct TFormLayout;
extern const TFormLayout Form3Layout;

class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);
    TButton* oxButton4;
    TButton* oxButton5;   // "JustSprog": applies the saved languages

    void oxButton5Click(TObject* sender);
    // Applies the game language in force before any setting is read: English.
    static void ApplyDefaultGameLanguage();
};

extern TForm3* Form3;
