/*
 * Builds the about box from a constant control table and runs its few events. The constructor ties
 * handler names to methods, applies the layout, then fetches the controls by name and adds two
 * sound components that are not in the table. Activation rewrites the greeting and the title for
 * the interface language. Clicks on the picture share one playing routine, while OK uses the
 * separate effect player and closes the form.
 */
#include "board/Abouklav.h"

#include "board/Klavr1.h"
#include "platform/Layout.h"

TAboutBox* AboutBox = nullptr;

namespace {

// Handler names here are plain strings, so each must match a Bind call in the constructor exactly;
// the compiler checks neither side.
const TControlLayout kControls[] = {
    {.cls = "TPanel", .name = "Panel1", .bounds = {0, 0, 392, 252}, .color = clGreen,
     .look = {.BevelOuter = bvRaised, .BevelWidth = 4, .BevelInner = bvLowered, .BorderWidth = 4}},
    {.cls = "TImage", .name = "ProgramIcon", .parent = "Panel1", .bounds = {12, 12, 103, 133},
     .picture = "PROGRAMICON", .stretch = true, .onClick = "ProgramIconClick",
     .onDblClick = "ProgramIconDblClick"},
    {.cls = "TLabel", .name = "ProductName", .parent = "Panel1", .bounds = {116, 12, 263, 37}, .color = clRed,
     .font = TFont{.Name = "Desdemona", .Height = 24, .Color = clYellow, .Bold = true},
     .caption = "Vombels MINIKLAVRINT", .look = {.Alignment = taCenter}},
    {.cls = "TLabel", .name = "Version", .parent = "Panel1", .bounds = {234, 70, 121, 27}, .color = clBlack,
     .font = TFont{.Name = "Curlz MT", .Height = 19, .Color = clAqua, .Bold = true},
     .caption = "Version  1 .3", .look = {.Alignment = taCenter}},
    {.cls = "TLabel", .name = "Company", .parent = "Panel1", .bounds = {114, 120, 265, 43}, .color = clYellow,
     .font = TFont{.Name = "Harrington", .Height = 35, .Color = clRed, .Bold = true},
     .caption = "VOMBELKIRA", .look = {.Alignment = taCenter}},
    {.cls = "TLabel", .name = "Comments", .parent = "Panel1", .bounds = {12, 186, 367, 32}, .color = clBlue,
     .font = TFont{.Name = "Radius", .Height = 13, .Color = clYellow, .Bold = true},
     .caption = " Velkommen til Vombels MiniKlavrint. God fornøjelse!",
     .look = {.Alignment = taCenter, .WordWrap = true}},
    // On the form, above the panel.
    {.cls = "TBitBtn", .name = "OKButton", .bounds = {150, 62, 55, 35}, .caption = "OK",
     .modalResult = mrOk, .kind = "OK", .onClick = "OKButtonClick"},
};

}   // namespace

// The caption is only the starting text: FormActivate replaces it, together with the Comments
// label, once a language matches.
const TFormLayout AboutBoxLayout = {
    .name = "AboutBox",
    .caption = " Om  Programmet",
    .clientWidth = 392,
    .clientHeight = 252,
    .designedAt = {200, 99},
    .position = poScreenCenter,
    .borderStyle = bsSingle,
    .minimizable = false,
    .color = clGreen,
    .controls = kControls,
    .onActivate = "FormActivate",
};

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner)
{
    SetGlobal(AboutBox);
    // Bound before ApplyLayout, which is handed the table that refers to these handlers by name.
    Bind("FormActivate", [this](TObject* s) { FormActivate(s); });
    Bind("OKButtonClick", [this](TObject* s) { OKButtonClick(s); });
    Bind("ProgramIconClick", [this](TObject* s) { ProgramIconClick(s); });
    Bind("ProgramIconDblClick", [this](TObject* s) { ProgramIconDblClick(s); });
    ApplyLayout(AboutBoxLayout);
    // The pointers can be fetched only after ApplyLayout, since the controls come from the layout.
    ProgramIcon = Get<TImage>("ProgramIcon");
    Comments = Get<TLabel>("Comments");
    OKButton = Get<TButton>("OKButton");
    FocusControl(OKButton);
    MediaPlayer1 = new TMediaPlayer(this);
    MediaPlayer1->SetName("MediaPlayer1");
    KVFX1 = new TKVFX(this);
    KVFX1->SetName("KVFX1");
    KVFX1->Sound = SoftClick;
}

void TAboutBox::FormActivate(TObject*)
{
    // A set of two texts per language, kept static so that they outlive the selection below. With
    // English in force the title becomes " About the Program".
    struct Texts {
        const char* comments;
        const char* caption;
    };
    static constexpr Texts danish{" Dette er Vombelkiras ottende program. God fornøjelse Børn og alle I andre.",
                                  " Om Programmet"};
    static constexpr Texts english{" This is Vombelkira's eighth program. Have fun Kids and all you others.",
                                   " About the Program"};
    static constexpr Texts german{" Dies ist das achte Programm von Vombelkira. Viel Spass Kinder und alle Ihr Andere.",
                                  " Das Programm"};
    // With no matching language the result is empty and both texts stay as they were, at first the
    // Danish ones of the layout.
    if (const auto t = ByInterfaceLanguage(danish, english, german)) {
        Comments->SetCaption(ansi(t->comments));
        SetCaption(ansi(t->caption));
    }
}

void TAboutBox::OKButtonClick(TObject*)
{
    // Set again before playing because KVFX1 is a public member whose sound other code can change
    // after construction.
    KVFX1->Sound = SoftClick;
    KVFX1->Play();
    Close();
}

void TAboutBox::PlaySoundFile(std::string_view fileName)
{
    MediaPlayer1->SetFileName(fileName);
    MediaPlayer1->SetAutoRewind(true);
    try {
        MediaPlayer1->Open();
        // Holds for the next call only, so the first Play returns when the sound has ended and the
        // second returns at once.
        MediaPlayer1->SetWait(true);
        MediaPlayer1->Play();
        // At the end with AutoRewind: back to the start, playing without waiting,
        // which the Close below ends at once. The player is heard once.
        MediaPlayer1->Play();
    } catch (...) {
        // The rethrow skips the Close at the end, so the player is closed here before the caller
        // sees the error.
        MediaPlayer1->Close();
        throw;
    }
    MediaPlayer1->Close();
}

void TAboutBox::ProgramIconClick(TObject*)
{
    PlaySoundFile("karmapom.wav");
}

void TAboutBox::ProgramIconDblClick(TObject*)
{
    PlaySoundFile("smalbles.wav");
}
