// The main window's layout: place, size, colours, fonts, designed captions and
// hints of every control, and the handler each event is bound to.

#include "grid/Plinte1.h"
#include "platform/Layout.h"

namespace grid {

namespace {

// TColor keeps red in its lowest byte and blue in the third, the reverse of RGB notation:
// 0x0025C559 reads as blue 0x25 = 37, green 0xC5 = 197, red 0x59 = 89. Values copied in RGB order
// would swap red and blue.
constexpr TColor kGreenButton = 0x0025C559;   // RGB (89, 197, 37)
constexpr TColor kViolet = 0x00FF0080;        // RGB (128, 0, 255)

// Weight is optional because the help button's question mark takes this face without bold; the
// other callers pass true. A new caption that omits the argument gets regular weight.
TFont Sans(int height, TColor color, bool bold = false)
{
    return TFont{.Name = "MS Sans Serif", .Height = height, .Color = color, .Bold = bold};
}

TFont Arial(int height, TColor color)
{
    return TFont{.Name = "Arial", .Height = height, .Color = color, .Bold = true};
}

// Has to stay above kControls: Rum() reads this font and kRumLook while that table is being
// initialised, and objects of one source file are initialised from top to bottom.
const TFont kRumFont = Sans(37, clBlack, true);
const TLook kRumLook{.Frame = bvLowered, .TextEffect = teRaisedShadow, .Alignment = taCenter};
const TLook kCentred{.Alignment = taCenter};
const TLook kInstruction{.WordWrap = true};   // plain lettering, several lines

// A square of the grid, named "Rum<n>", with its click handler "Rum<n>Click".
TControlLayout Rum(std::string_view name, std::string_view onClick, int x, int y)
{
    // The side of 60 equals the column and row step of the nine calls below, so the squares touch;
    // change size and positions together. Square k has column (k - 1) % 3 and row (k - 1) / 3:
    // Rum5 gets column 1, row 1, hence x = 12 + 60 = 72 and y = 30 + 60 = 90. Fuchsia and "W" last
    // until ClearBoard() turns the squares yellow and blank.
    return {.cls = "TLMDLabel", .name = name, .bounds = {x, y, 60, 60}, .color = clFuchsia,
            .font = kRumFont, .caption = "W", .look = kRumLook, .onClick = onClick};
}

// A hidden holder of the round's state; an upper-case one turns every text into capitals.
constexpr TControlLayout HiddenEdit(std::string_view name, bool upper)
{
    // The upper flag matters to the check, which compares the upper-case word field with LineCheck
    // exactly: a pool line "cat" must be held as "CAT" to match. EditN10 to EditN15 can do without
    // it, since their orderings are joined from letters already capitalised in EdiN1, EdiN2 and
    // EdIn3.
    return {.cls = "TEditN", .name = name, .bounds = {0, 0, 40, 20}, .visible = false,
            .charCase = upper ? ecUpperCase : ecNormal, .tabStop = false};
}

// Names and handlers are strings, so the compiler doesn't notice a misspelt one. SamlEdit's
// maxLength of 3 limits typing, yet a square click appends through SetText, so the check can still
// meet longer words. ListBox3 is left unsorted and keeps the order in which
// SplitWordAndFindAnagrams() adds its hits. LevelButton's caption is state as well as text:
// LevelButtonClick() reads it to choose the level, and the designed "LevelButton" leads to expert.
const TControlLayout kControls[] = {
    Rum("Rum1", "Rum1Click", 12, 30), Rum("Rum2", "Rum2Click", 72, 30), Rum("Rum3", "Rum3Click", 132, 30),
    Rum("Rum4", "Rum4Click", 12, 90), Rum("Rum5", "Rum5Click", 72, 90), Rum("Rum6", "Rum6Click", 132, 90),
    Rum("Rum7", "Rum7Click", 12, 150), Rum("Rum8", "Rum8Click", 72, 150), Rum("Rum9", "Rum9Click", 132, 150),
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
    HiddenEdit("EditN1", true), HiddenEdit("EditN2", true), HiddenEdit("EditN3", true),
    HiddenEdit("EditN4", true), HiddenEdit("EditN5", true), HiddenEdit("EditN6", true),
    HiddenEdit("EditN7", true), HiddenEdit("EditN8", true), HiddenEdit("EditN9", true),
    HiddenEdit("EdiN1", true), HiddenEdit("EdiN2", true), HiddenEdit("EdIn3", true),
    HiddenEdit("EditN10", false), HiddenEdit("EditN11", false), HiddenEdit("EditN12", false),
    HiddenEdit("EditN13", false), HiddenEdit("EditN14", false), HiddenEdit("EditN15", false),
    HiddenEdit("LineEdit", true), HiddenEdit("LineCheck", true),
    HiddenEdit("LangEdit", false), HiddenEdit("ListLangEd", false),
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

// Root of the tree in kMenus; the name must equal the parent string of UserLang1 and WordList1
// there.
const std::string_view kPopupMenus[] = {"PopupMenu1"};

// Entries form a tree through their parent names, as in PopupMenu1, UserLang1, Dansk1, with a
// parent listed before its children. The language captions occur twice, so the digit in name and
// handler tells the branches apart: 1 belongs to UserLang, 2 to WordList.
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

// A const object at namespace scope is normally private to its source file; the extern declaration
// in the included header lets other files link to this one. The client area has to hold the
// outermost controls: GoodWordLab ends at x = 486 + 49 = 535 of 543, the bottom buttons at y = 300
// + 37 = 337 of 359.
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
