// The main window's layout: place, size, colours, fonts, designed captions and
// hints of every control, and the handler each event is bound to.

#include "grid/Plinte1.h"
#include "platform/Layout.h"

namespace grid {

namespace {

constexpr TColor kGreenButton = 0x0025C559;   // RGB (89, 197, 37)
constexpr TColor kViolet = 0x00FF0080;        // RGB (128, 0, 255)

TFont Sans(int height, TColor color, bool bold = false)
{
    return TFont{.Name = "MS Sans Serif", .Height = height, .Color = color, .Bold = bold};
}

TFont Arial(int height, TColor color)
{
    return TFont{.Name = "Arial", .Height = height, .Color = color, .Bold = true};
}

const TFont kRumFont = Sans(37, clBlack, true);
const TLook kRumLook{.Frame = bvLowered, .TextEffect = teRaisedShadow, .Alignment = taCenter};
const TLook kCentred{.Alignment = taCenter};
const TLook kInstruction{.WordWrap = true};   // plain lettering, several lines

#define RUM(n, x, y)                                                                              \
    {.cls = "TLMDLabel", .name = "Rum" #n, .bounds = {x, y, 60, 60}, .color = clFuchsia,          \
     .font = kRumFont, .caption = "W", .look = kRumLook, .onClick = "Rum" #n "Click"}
#define HIDDEN_EDIT(n, upper)                                                                     \
    {.cls = "TEditN", .name = n, .bounds = {0, 0, 40, 20}, .visible = false,                      \
     .charCase = (upper) ? ecUpperCase : ecNormal, .tabStop = false}

const TControlLayout kControls[] = {
    RUM(1, 12, 30), RUM(2, 72, 30), RUM(3, 132, 30),
    RUM(4, 12, 90), RUM(5, 72, 90), RUM(6, 132, 90),
    RUM(7, 12, 150), RUM(8, 72, 150), RUM(9, 132, 150),
    {.cls = "TEditN", .name = "SamlEdit", .bounds = {204, 84, 121, 55}, .color = clRed,
     .font = Arial(37, clYellow), .caption = "WOW", .maxLength = 3, .charCase = ecUpperCase,
     .tabStop = false, .onKeyDown = "SamlEditKeyDown"},
    {.cls = "TLMDLabel", .name = "TryLab", .bounds = {396, 24, 43, 43}, .color = clFuchsia,
     .font = Arial(24, clBlack), .caption = "0"},
    {.cls = "TLMDLabel", .name = "RightLab", .bounds = {468, 24, 43, 43}, .color = clLime,
     .font = Arial(24, clBlack), .caption = "0"},
    {.cls = "TLMDLabel", .name = "AllPointsLab", .bounds = {432, 90, 49, 49}, .color = clBlue,
     .font = Arial(29, clYellow), .caption = "0"},
    {.cls = "TLMDLabel", .name = "GoodWordLab", .bounds = {486, 90, 49, 49}, .color = clYellow,
     .font = Arial(29, clRed), .caption = "0"},
    {.cls = "TLabel", .name = "Label1", .bounds = {384, 6, 67, 16}, .color = clRed,
     .font = Sans(11, clYellow, true), .caption = "Forsøg", .look = kCentred},
    {.cls = "TLabel", .name = "Label2", .bounds = {450, 6, 73, 16}, .color = clGreen,
     .font = Sans(11, clYellow, true), .caption = "Rigtige"},
    {.cls = "TLabel", .name = "Label3", .bounds = {384, 72, 67, 16}, .color = clBlue,
     .font = Sans(11, clWhite, true), .caption = "Points"},
    {.cls = "TLabel", .name = "Label4", .bounds = {450, 72, 73, 16}, .color = kViolet,
     .font = Sans(11, clWhite, true), .caption = "OK ord"},
    {.cls = "TLMDLabel", .name = "LMDLabel1", .bounds = {204, 0, 157, 79}, .color = clLime,
     .font = Sans(16, clRed, true), .caption = "Klik 3 gange på Felterne og dan et ord",
     .look = kInstruction},
    {.cls = "TLMDLabel", .name = "LMDLabel2", .bounds = {204, 144, 223, 91}, .color = clLime,
     .font = Sans(16, clRed, true),
     .caption = "Når du har lavet et ord så klik på CheckOrd eller tast Enter/Return",
     .look = kInstruction, .onClick = "LMDLabel2Click"},
    {.cls = "TLMDLabel", .name = "LMDLabel3", .bounds = {438, 210, 91, 31}, .color = clFuchsia,
     .font = Arial(16, clBlack), .caption = "WortListen",
     .onClick = "LMDLabel3Click"},
    {.cls = "TLMDLabel", .name = "SprogLab", .bounds = {12, 0, 181, 31}, .color = clBlue,
     .font = Arial(16, clWhite), .caption = "SprogLab"},
    {.cls = "ToxButton", .name = "VisKnap", .bounds = {12, 216, 175, 31}, .color = clFuchsia,
     .font = Sans(13, clBlue, true), .caption = "VIS SKEMAET",
     .look = {.TextEffect = teShadow}, .tabStop = false,
     .onClick = "VisKnapClick"},
    {.cls = "ToxButton", .name = "LevelButton", .bounds = {12, 258, 175, 31}, .color = clBlue,
     .font = Sans(13, clWhite, true), .caption = "LevelButton", .tabOrder = 0,
     .onClick = "LevelButtonClick"},
    {.cls = "ToxButton", .name = "CheckOrdKnap", .bounds = {210, 258, 139, 31}, .color = kGreenButton,
     .font = Sans(13, clWhite, true), .caption = "Check Ord", .tabStop = false,
     .onClick = "CheckOrdKnapClick"},
    {.cls = "ToxButton", .name = "NytOrdKnap", .bounds = {390, 258, 139, 31}, .color = kGreenButton,
     .font = Sans(13, clWhite, true), .caption = "Nyt Ord", .tabStop = false,
     .onClick = "NytOrdKnapClick"},
    {.cls = "ToxButton", .name = "HelpKnap", .bounds = {462, 144, 49, 61}, .color = kGreenButton,
     .font = Sans(37, clWhite), .caption = "?", .tabStop = false, .onClick = "HelpKnapClick"},
    {.cls = "ToxButton", .name = "LukKnap", .bounds = {12, 300, 85, 37}, .color = clBlack,
     .font = Sans(13, clWhite, true), .caption = "LUK", .tabStop = false, .onClick = "LukKnapClick"},
    {.cls = "ToxButton", .name = "AboutButton", .bounds = {114, 300, 79, 37}, .color = kViolet,
     .font = TFont{.Name = "Desdemona", .Height = 16, .Color = clYellow, .Bold = true},
     .caption = " O M ", .gradientTo = clAqua, .tabStop = false, .onClick = "AboutButtonClick"},
    {.cls = "ToxButton", .name = "LanguageButton", .bounds = {252, 300, 253, 37}, .color = clRed,
     .font = Sans(13, clWhite, true), .caption = "Deutsch English Dansk", .tabOrder = 1,
     .onClick = "LanguageButtonClick"},
    // hidden state
    HIDDEN_EDIT("EditN1", true), HIDDEN_EDIT("EditN2", true), HIDDEN_EDIT("EditN3", true),
    HIDDEN_EDIT("EditN4", true), HIDDEN_EDIT("EditN5", true), HIDDEN_EDIT("EditN6", true),
    HIDDEN_EDIT("EditN7", true), HIDDEN_EDIT("EditN8", true), HIDDEN_EDIT("EditN9", true),
    HIDDEN_EDIT("EdiN1", true), HIDDEN_EDIT("EdiN2", true), HIDDEN_EDIT("EdIn3", true),
    HIDDEN_EDIT("EditN10", false), HIDDEN_EDIT("EditN11", false), HIDDEN_EDIT("EditN12", false),
    HIDDEN_EDIT("EditN13", false), HIDDEN_EDIT("EditN14", false), HIDDEN_EDIT("EditN15", false),
    HIDDEN_EDIT("LineEdit", true), HIDDEN_EDIT("LineCheck", true),
    HIDDEN_EDIT("LangEdit", false), HIDDEN_EDIT("ListLangEd", false),
    {.cls = "TLabel", .name = "LineNrLab", .bounds = {0, 0, 40, 16}, .visible = false},
    {.cls = "TLabel", .name = "LineCountLabel", .bounds = {0, 0, 120, 16}, .visible = false},
    {.cls = "TMemo", .name = "Memo1", .bounds = {0, 0, 100, 100}, .visible = false,
     .readOnly = true, .tabStop = false, .onChange = "Memo1Change"},
    {.cls = "TListBox", .name = "ListBox1", .bounds = {0, 0, 60, 60}, .visible = false,
     .tabStop = false, .sorted = true},
    {.cls = "TListBox", .name = "ListBox2", .bounds = {0, 0, 60, 60}, .visible = false,
     .tabStop = false, .sorted = true},
    {.cls = "TListBox", .name = "ListBox3", .bounds = {0, 0, 60, 60}, .visible = false,
     .tabStop = false},
    {.cls = "ToxButton", .name = "oxButton1", .bounds = {0, 0, 60, 25}, .caption = "Knap1",
     .visible = false, .tabStop = false, .onClick = "oxButton1Click"},
};

#undef RUM
#undef HIDDEN_EDIT

const std::string_view kPopupMenus[] = {"PopupMenu1"};

const TMenuItemLayout kMenus[] = {
    {.name = "UserLang1", .parent = "PopupMenu1", .caption = "UserLang"},
    {.name = "Dansk1", .parent = "UserLang1", .caption = "Dansk", .onClick = "Dansk1Click"},
    {.name = "English1", .parent = "UserLang1", .caption = "English", .onClick = "English1Click"},
    {.name = "Deutsch1", .parent = "UserLang1", .caption = "Deutsch", .onClick = "Deutsch1Click"},
    {.name = "WordList1", .parent = "PopupMenu1", .caption = "WordList"},
    {.name = "Dansk2", .parent = "WordList1", .caption = "Dansk", .onClick = "Dansk2Click"},
    {.name = "English2", .parent = "WordList1", .caption = "English", .onClick = "English2Click"},
    {.name = "Deutsch2", .parent = "WordList1", .caption = "Deutsch", .onClick = "Deutsch2Click"},
};

}   // namespace

const TFormLayout PlinteFormLayout = {
    .name = "PlinteForm",
    .caption = " VombelsPlinter",
    .clientWidth = 543,
    .clientHeight = 359,
    .designedAt = {61, 62},
    .position = poDesigned,
    .borderStyle = bsSingle,
    .minimizable = true,
    .color = clAqua,
    .font = TFont{.Name = "MS Sans Serif", .Height = 11, .Color = clBlack},
    .icon = "PLINTEMAINICON",
    .controls = kControls,
    .menus = kMenus,
    .popupMenus = kPopupMenus,
    .onCreate = "FormCreate",
    .onActivate = "FormActivate",
};

}   // namespace grid
