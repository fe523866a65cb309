/*
 * Takes words apart letter by letter and builds the about box. NextLetter() drops leading
 * separators, then moves one character from the text to the caller's letter; the round calls it
 * three times on the same shrinking text to fill its three letter holders. The box itself is data:
 * its constructor binds the handler, applies the layout and then fetches the controls it keeps.
 */
#include "grid/omplint.h"

#include "platform/Layout.h"

namespace grid {

TAboutBox* AboutBox = nullptr;

// ---------------------------------------------------------------- string routines

bool IsSeparator(char c)
{
    // Just these seven characters are skipped; a digit or a full stop counts as a letter.
    return c == ' ' || c == '!' || c == ',' || c == '-' || c == ':' || c == ';' || c == '?';
}

void SkipSeparators(AnsiString& text)
{
    std::size_t i = 0;
    while (i < text.size() && IsSeparator(text[i])) ++i;
    text.erase(0, i);
}

void TakeFirstChar(AnsiString& text, AnsiString& letter)
{
    // Position 0 is valid even in an empty text and then yields an empty letter.
    letter = text.substr(0, 1);
    if (!text.empty()) text.erase(0, 1);
}

// Both arguments change: "-A B" gives "A" and leaves " B", the next call gives "B" and leaves
// nothing, and a third gives an empty letter.
void NextLetter(AnsiString& text, AnsiString& letter)
{
    letter.clear();
    if (text.empty()) return;
    SkipSeparators(text);
    // A text of separators alone, such as "--", is used up here and the letter stays empty.
    if (text.empty()) return;
    TakeFirstChar(text, letter);
}

// ---------------------------------------------------------------- about box

namespace {

const TFont kSystem{.Name = "System", .Height = 16, .Color = clBlack, .Bold = true};

// Panel1 comes first because the other controls name it as parent; its 410 x 266 fills the client
// area.
const TControlLayout kControls[] = {
    {.cls = "TLMDPanel", .name = "Panel1", .bounds = {0, 0, 410, 266}, .color = clGreen,
     .look = {.BevelOuter = bvRaised, .BevelWidth = 4, .BevelInner = bvLowered, .BorderWidth = 4}},
    {.cls = "TImage", .name = "ProgramIcon", .parent = "Panel1", .bounds = {12, 12, 91, 121},
     .picture = "PLINTEICON", .stretch = true},
    {.cls = "TLabel", .name = "ProductName", .parent = "Panel1", .bounds = {104, 12, 293, 37},
     .color = clRed, .font = TFont{.Name = "Desdemona", .Height = 22, .Color = clYellow, .Bold = true},
     .caption = "Vombels  GLOBSTERNAP", .look = {.Alignment = taCenter}},
    {.cls = "TLabel", .name = "Version", .parent = "Panel1", .bounds = {228, 76, 121, 27},
     .color = clBlack, .font = TFont{.Name = "Curlz MT", .Height = 19, .Color = clAqua, .Bold = true},
     .caption = "Version  1 .4", .look = {.Alignment = taCenter}},
    {.cls = "TLabel", .name = "Label1", .parent = "Panel1", .bounds = {108, 132, 283, 40},
     .color = clYellow, .font = TFont{.Name = "Harrington", .Height = 32, .Color = clRed, .Bold = true},
     .caption = "VOMBELKIRA", .look = {.Alignment = taCenter}},
    {.cls = "TLabel", .name = "Comments", .parent = "Panel1", .bounds = {24, 198, 361, 32},
     .color = clBlue, .font = TFont{.Name = "Radius", .Height = 13, .Color = clYellow, .Bold = true},
     .caption = "   Dette er mit toogtyvende program.       God fornøjelse.   ",
     .look = {.Alignment = taCenter, .WordWrap = true}},
    {.cls = "TBitBtn", .name = "OKButton", .parent = "Panel1", .bounds = {138, 74, 55, 35},
     .caption = "OK", .modalResult = mrOk, .kind = "OK", .tabOrder = 0, .onClick = "OKButtonClick"},
};

}   // namespace

const TFormLayout AboutBoxLayout = {
    .name = "AboutBox",
    .caption = " Om  Programmet",
    .clientWidth = 410,
    .clientHeight = 266,
    .position = poScreenCenter,
    .borderStyle = bsDialog,
    .minimizable = false,
    .color = clGreen,
    .font = kSystem,
    .icon = "PLINTEMAINICON",
    .controls = kControls,
};

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner)
{
    SetGlobal(AboutBox);
    Bind("OKButtonClick", [this](TObject* s) { OKButtonClick(s); });
    ApplyLayout(AboutBoxLayout);
    // Fetched by name, so it has to follow ApplyLayout() and match the names in kControls.
    Comments = Get<TLabel>("Comments");
    OKButton = Get<TButton>("OKButton");
}

void TAboutBox::OKButtonClick(TObject*)
{
    Close();
}

}   // namespace grid
