#include "board/Iniklavr.h"

#include "board/Klavr1.h"
#include "board/Klavredi.h"
#include "platform/Layout.h"

TForm3* Form3 = nullptr;

namespace {
const TControlLayout kControls[] = {
    {.cls = "ToxButton", .name = "oxButton4", .bounds = {8, 8, 89, 25}, .caption = "ReadIni"},
    {.cls = "ToxButton", .name = "oxButton5", .bounds = {8, 40, 89, 25}, .caption = "JustSprog",
     .onClick = "oxButton5Click"},
};
}   // namespace

const TFormLayout Form3Layout = {
    .name = "Form3",
    .caption = "Form3",
    .clientWidth = 200,
    .clientHeight = 80,
    .controls = kControls,
};

TForm3::TForm3(TComponent* owner) : TForm(owner)
{
    SetGlobal(Form3);
    Bind("oxButton5Click", [this](TObject* s) { oxButton5Click(s); });
    ApplyLayout(Form3Layout);
    oxButton4 = Get<TButton>("oxButton4");
    oxButton5 = Get<TButton>("oxButton5");
}

void TForm3::oxButton5Click(TObject*)
{
    // Until the settings file is read here, the saved languages are those of a
    // new settings file: the game language English.
    ApplyDefaultGameLanguage();
}

void TForm3::ApplyDefaultGameLanguage()
{
    TForm2::ClearTiles();
    Form1->GameLanguageDanish = false;
    Form1->GameLanguageEnglish = true;
    Form1->GameLanguageGerman = false;
    TForm2::LoadWordLists();
}
