// The word-list editor's layout.

#include "board/Klavredi.h"
#include "platform/Layout.h"

namespace {

// The lowest byte of a TColor is red, then green, then blue, the reverse of the usual web order:
// 0x6D is 109, 0xC6 is 198 and 0x02 is 2.
constexpr TColor kEditorGreen = 0x0002C66D;   // red 109, green 198, blue 2
// Only the lowest byte is set, 0x40 or 64, so the captions of the four save buttons are a very
// dark red.
constexpr TColor kGemText = 0x00000040;       // red 64

// Takes just the height and colour that differ between the banner, the headline and the buttons.
// The memos and count labels do not use it, as their entries name no font.
TFont Arial(int height, TColor color)
{
    // C++ requires designated initializers to follow the order in which the members are declared,
    // so a new field must go in its proper place here and in the tables below.
    return TFont{.Name = "Arial", .Height = height, .Color = color, .Bold = true};
}

// The shared looks stand above kControls because its entries copy them while it is being
// initialized, and objects in one source file are initialized from top to bottom.
const TLook kGemLook{.TextEffect = teRaised, .TextShadow = clYellow};
// The count labels get no caption in the layout; ShowCount writes it once a list is shown or
// edited.
const TLook kCountLook{.Alignment = taCenter};
const TLook kMemoLook{.WordWrap = true};

// The names are the link to the code: the TForm2 constructor binds handlers such as "Memo1Change"
// before it applies this layout, then fetches controls by name, so a renamed entry must be changed
// there and in kEditorKeys too. Bounds are left, top, width and height: Memo1 starts at 78 and is
// 91 high, so it ends at 169, just above its count label at 174. The captions are starting texts
// that FormActivate and ShowListsInEditor replace.
const TControlLayout kControls[] = {
    {.cls = "TLMDLabel", .name = "SprogLab", .bounds = {0, 0, 446, 37}, .color = clBlue,
     .font = Arial(16, clYellow), .caption = "SprogLab",
     .look = {.BevelOuter = bvRaised, .BevelWidth = 2, .TextEffect = teRaisedShadow, .Alignment = taCenter,
              .BevelInner = bvLowered, .BorderWidth = 1, .BorderColor = clLime, .BevelLight = clAqua,
              .BevelShadow = clFuchsia, .TextLight = clAqua, .TextShadow = clFuchsia}},
    {.cls = "TLMDLabel", .name = "LMDLabel1", .bounds = {0, 37, 446, 37}, .font = Arial(16, clBlack),
     .caption = "VIGTIGT !!  ALLE ORD SKAL MED STORE BOGSTAVER",
     .look = {.TextEffect = teRaisedShadow, .Alignment = taCenter, .Transparent = true, .BevelLight = clLime,
              .TextLight = clYellow, .TextShadow = clFuchsia}},
    // Tab order: the 3-letter list first, then the 2-, 4- and 5-letter lists.
    {.cls = "TMemo", .name = "Memo1", .bounds = {24, 78, 61, 91}, .color = clWindow, .look = kMemoLook,
     .tabOrder = 1, .scrollBars = ssVertical, .onChange = "Memo1Change"},
    {.cls = "TMemo", .name = "Memo2", .bounds = {120, 78, 79, 91}, .color = clWindow, .look = kMemoLook,
     .tabOrder = 0, .scrollBars = ssVertical, .onChange = "Memo2Change"},
    {.cls = "TMemo", .name = "Memo3", .bounds = {222, 78, 85, 91}, .color = clWindow, .look = kMemoLook,
     .tabOrder = 2, .scrollBars = ssVertical, .onChange = "Memo3Change"},
    {.cls = "TMemo", .name = "Memo4", .bounds = {330, 78, 97, 91}, .color = clWindow, .look = kMemoLook,
     .tabOrder = 3, .scrollBars = ssVertical, .onChange = "Memo4Change"},
    {.cls = "TLabel", .name = "Label1", .bounds = {12, 174, 85, 19}, .color = clAqua, .look = kCountLook},
    {.cls = "TLabel", .name = "Label2", .bounds = {120, 174, 79, 19}, .color = clAqua, .look = kCountLook},
    {.cls = "TLabel", .name = "Label3", .bounds = {222, 174, 85, 19}, .color = clAqua, .look = kCountLook},
    {.cls = "TLabel", .name = "Label4", .bounds = {330, 174, 97, 19}, .color = clAqua, .look = kCountLook},
    {.cls = "ToxButton", .name = "GemKnap1", .bounds = {12, 198, 85, 31}, .color = clFuchsia,
     .font = Arial(16, kGemText), .caption = "Gem", .look = kGemLook, .tabOrder = 5,
     .onClick = "GemKnap1Click"},
    {.cls = "ToxButton", .name = "GemKnap2", .bounds = {114, 198, 85, 31}, .color = clFuchsia,
     .font = Arial(16, kGemText), .caption = "Gem", .look = kGemLook, .tabOrder = 6,
     .onClick = "GemKnap2Click"},
    {.cls = "ToxButton", .name = "GemKnap3", .bounds = {222, 198, 85, 31}, .color = clFuchsia,
     .font = Arial(16, kGemText), .caption = "Gem", .look = kGemLook, .tabOrder = 7,
     .onClick = "GemKnap3Click"},
    {.cls = "ToxButton", .name = "GemKnap4", .bounds = {330, 198, 97, 31}, .color = clFuchsia,
     .font = Arial(16, kGemText), .caption = "Gem", .look = kGemLook, .tabOrder = 8,
     .onClick = "GemKnap4Click"},
    {.cls = "ToxButton", .name = "LukKnap", .bounds = {12, 240, 127, 32}, .color = clYellow,
     .font = Arial(19, clRed), .caption = "L U K", .look = {.TextEffect = teRaised}, .tabOrder = 4,
     .onClick = "LukKnapClick"},
    {.cls = "ToxButton", .name = "DanskKnap", .bounds = {156, 240, 85, 32}, .color = clRed,
     .font = Arial(16, clBtnText), .caption = "Dansk", .tabOrder = 9, .onClick = "DanskKnapClick"},
    {.cls = "ToxButton", .name = "EngKnap", .bounds = {252, 240, 85, 32}, .color = clBlue,
     .font = Arial(16, clWhite), .caption = "Engelsk", .look = {.TextEffect = teRaised}, .tabOrder = 10,
     .onClick = "EngKnapClick"},
    {.cls = "ToxButton", .name = "TyskKnap", .bounds = {348, 240, 79, 32}, .color = clBlack,
     .font = Arial(16, clYellow), .caption = "TYSK", .look = {.TextEffect = teRaised}, .tabOrder = 11,
     .onClick = "TyskKnapClick"},
};

}   // namespace

// A const object at namespace scope is private to its source file by default; the extern
// declaration in Klavredi.h, included above, is what lets the constructor in Klavredi.cpp link to
// this one. The client width equals that of the two full-width labels, and the bottom button row
// ends at 272 of the 285 height.
const TFormLayout Form2Layout = {
    .name = "Form2",
    .caption = "Ordlister til MiniKlavrint",
    .clientWidth = 446,
    .clientHeight = 285,
    .designedAt = {163, 68},
    .position = poDesigned,
    .borderStyle = bsSingle,
    .minimizable = false,
    .color = kEditorGreen,
    .font = TFont{.Name = "System", .Height = 13},
    .controls = kControls,
    .onCreate = "FormCreate",
    .onActivate = "FormActivate",
    .onShow = "FormShow",
};
