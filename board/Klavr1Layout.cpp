// The main window's layout: place, size, colours, fonts, designed captions and
// hints of every control, and the handler each event is bound to.

#include "board/Klavr1.h"
#include "platform/Layout.h"

namespace {

// Builds the bold Arial used by the squares, the counters, most labels and the buttons, so that an
// entry states only height and colour, as in Arial(43, clRed) for the highest board number. A
// change to the name or the weight here reaches all of those at once. The tiles, NyBogstavLab and
// the form itself name their own fonts and are not affected.
TFont Arial(int height, TColor color)
{
    // Designated initialisers must follow the order in which TFont declares its members, and a
    // member not named here takes its default. Reordering the members of TFont therefore breaks
    // this line and the other TFont literals below at compile time, rather than mixing up their
    // values.
    return TFont{.Name = "Arial", .Height = height, .Color = color, .Bold = true};
}

// The shared fonts and looks must stay above kControls. Objects at namespace scope are initialised
// from top to bottom within one source file, so a table placed before them could read them while
// they are still unset. This one serves the 25 squares: letters 16 high in squares of 25 by 25,
// black so that they can be read on each of the square colours.
const TFont kFeltFont = Arial(16, clBlack);
// Written out in full because Arial() would fix the font name. The tiles that use it are 40 by 40
// and stand 48 apart, so tile i starts at x = 18 + 48 * (i - 1), which puts Brik3 at 114. The
// hidden PreLab labels use the same x positions, one under each tile.
const TFont kBrikFont{.Name = "Times New Roman", .Height = 27, .Color = clBlack, .Bold = true};
// Holds only the sunken frame, the shadow and the centring. The background is left to each
// square's own entry because it is game state and not decoration: all 25 start as clWhite, which
// is SquareEmpty, and FeltClick recolours them as letters are placed. ScoreRound counts the
// squares that are SquareSettled, so a square designed in clYellow would be paid for as if it had
// been settled in an earlier round.
const TLook kFeltLook{.Frame = bvLowered, .BlackShadow = true, .Alignment = taCenter};
// The raised edge sets the tiles apart from the sunken squares. As with the squares, the
// background stays in the entries because the form reads it: clYellow means not selected and
// clLime selected. A tile designed in lime would count as chosen before anyone clicked it, and
// HideSelectedTile would hide it at the first placement.
const TLook kBrikLook{.BevelOuter = bvRaised, .BevelWidth = 2, .TextEffect = teShadow, .Alignment = taCenter};
// Centres the digits of the three counters, whose captions the form rewrites while the game runs.
// The designed captions are only starting values: NewGame writes 0 to RigtigLabel and AllPointLab,
// while PladeTalLab shows its 00 until ScoreRound or SkemaKnapClick writes to it. That label needs
// room for two digits at most, since a board has 25 squares; the point total can grow longer, and
// its label is the widest at 91.
const TLook kCounterLook{.Alignment = taCenter};
// For labels whose text is longer than one line, such as the instructions in LMDLabel1, which is
// 181 wide. The one-word labels under the counters, LMDLabel5 and LMDLabel6, do without it.
const TLook kWrapped{.WordWrap = true};

// Names must match the strings that TForm1's constructor passes to Get and Bind. Square n lies at
// 6 + 24 * column and 6 + 24 * row inside the panel, both counted from 0, so Felt13 is at 54, 54;
// at 25 wide, neighbours share a one-pixel edge. The numbering must run row by row because
// FeltClick finds neighbours at n - 1, n + 1, n - 5 and n + 5. EditN1 to EditN5 share one change
// handler and EditN6 to EditN10 another; EditN11 and EditN12 have none, so writing a finished word
// starts no further assembly.
const TControlLayout kControls[] = {
    {.cls = "TLMDPanel", .name = "LMDPanel1", .bounds = {18, 18, 133, 133}, .color = 0x004080FF,
     .look = {.BevelOuter = bvRaised, .BevelWidth = 2, .Frame = bvLowered}},
    {.cls = "TLMDLabel", .name = "Felt1", .parent = "LMDPanel1", .bounds = {6, 6, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt1Click"},
    {.cls = "TLMDLabel", .name = "Felt2", .parent = "LMDPanel1", .bounds = {30, 6, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt2Click"},
    {.cls = "TLMDLabel", .name = "Felt3", .parent = "LMDPanel1", .bounds = {54, 6, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt3Click"},
    {.cls = "TLMDLabel", .name = "Felt4", .parent = "LMDPanel1", .bounds = {78, 6, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt4Click"},
    {.cls = "TLMDLabel", .name = "Felt5", .parent = "LMDPanel1", .bounds = {102, 6, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt5Click"},
    {.cls = "TLMDLabel", .name = "Felt6", .parent = "LMDPanel1", .bounds = {6, 30, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt6Click"},
    {.cls = "TLMDLabel", .name = "Felt7", .parent = "LMDPanel1", .bounds = {30, 30, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt7Click"},
    {.cls = "TLMDLabel", .name = "Felt8", .parent = "LMDPanel1", .bounds = {54, 30, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt8Click"},
    {.cls = "TLMDLabel", .name = "Felt9", .parent = "LMDPanel1", .bounds = {78, 30, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt9Click"},
    {.cls = "TLMDLabel", .name = "Felt10", .parent = "LMDPanel1", .bounds = {102, 30, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt10Click"},
    {.cls = "TLMDLabel", .name = "Felt11", .parent = "LMDPanel1", .bounds = {6, 54, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt11Click"},
    {.cls = "TLMDLabel", .name = "Felt12", .parent = "LMDPanel1", .bounds = {30, 54, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt12Click"},
    {.cls = "TLMDLabel", .name = "Felt13", .parent = "LMDPanel1", .bounds = {54, 54, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt13Click"},
    {.cls = "TLMDLabel", .name = "Felt14", .parent = "LMDPanel1", .bounds = {78, 54, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt14Click"},
    {.cls = "TLMDLabel", .name = "Felt15", .parent = "LMDPanel1", .bounds = {102, 54, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt15Click"},
    {.cls = "TLMDLabel", .name = "Felt16", .parent = "LMDPanel1", .bounds = {6, 78, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt16Click"},
    {.cls = "TLMDLabel", .name = "Felt17", .parent = "LMDPanel1", .bounds = {30, 78, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt17Click"},
    {.cls = "TLMDLabel", .name = "Felt18", .parent = "LMDPanel1", .bounds = {54, 78, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt18Click"},
    {.cls = "TLMDLabel", .name = "Felt19", .parent = "LMDPanel1", .bounds = {78, 78, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt19Click"},
    {.cls = "TLMDLabel", .name = "Felt20", .parent = "LMDPanel1", .bounds = {102, 78, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt20Click"},
    {.cls = "TLMDLabel", .name = "Felt21", .parent = "LMDPanel1", .bounds = {6, 102, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt21Click"},
    {.cls = "TLMDLabel", .name = "Felt22", .parent = "LMDPanel1", .bounds = {30, 102, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt22Click"},
    {.cls = "TLMDLabel", .name = "Felt23", .parent = "LMDPanel1", .bounds = {54, 102, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt23Click"},
    {.cls = "TLMDLabel", .name = "Felt24", .parent = "LMDPanel1", .bounds = {78, 102, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt24Click"},
    {.cls = "TLMDLabel", .name = "Felt25", .parent = "LMDPanel1", .bounds = {102, 102, 25, 25}, .color = clWhite, .font = kFeltFont, .look = kFeltLook, .onClick = "Felt25Click"},
    {.cls = "TLMDLabel", .name = "Brik1", .bounds = {18, 252, 40, 40}, .color = clYellow, .font = kBrikFont, .look = kBrikLook, .onClick = "Brik1Click"},
    {.cls = "TLMDLabel", .name = "Brik2", .bounds = {66, 252, 40, 40}, .color = clYellow, .font = kBrikFont, .look = kBrikLook, .onClick = "Brik2Click"},
    {.cls = "TLMDLabel", .name = "Brik3", .bounds = {114, 252, 40, 40}, .color = clYellow, .font = kBrikFont, .look = kBrikLook, .onClick = "Brik3Click"},
    {.cls = "TLMDLabel", .name = "Brik4", .bounds = {162, 252, 40, 40}, .color = clYellow, .font = kBrikFont, .look = kBrikLook, .onClick = "Brik4Click"},
    {.cls = "TLMDLabel", .name = "Brik5", .bounds = {210, 252, 40, 40}, .color = clYellow, .font = kBrikFont, .look = kBrikLook, .onClick = "Brik5Click"},
    {.cls = "TLMDLabel", .name = "PladeTalLab", .bounds = {378, 12, 73, 61}, .color = 0x00FFB0DF,
     .font = Arial(43, clRed), .caption = "00", .look = kCounterLook},
    {.cls = "TLMDLabel", .name = "RigtigLabel", .bounds = {456, 12, 67, 61}, .color = clLime,
     .font = Arial(43, clBlue), .caption = "0", .look = kCounterLook},
    {.cls = "TLMDLabel", .name = "AllPointLab", .bounds = {528, 12, 91, 61}, .color = clBlue,
     .font = Arial(43, clWhite), .caption = "0",
     .hint = "Dine Points for denne Runde\n Inclusive BONUS\n HVISdu klikker HER\n NULSTILLES dine POINTS",
     .look = kCounterLook, .onClick = "AllPointLabClick"},
    {.cls = "TLMDLabel", .name = "LMDLabel4", .bounds = {378, 76, 73, 39}, .color = 0x00FF0080,
     .font = Arial(16, clYellow), .caption = "Højeste Pladetal", .look = kWrapped},
    {.cls = "TLMDLabel", .name = "LMDLabel5", .bounds = {456, 76, 67, 24}, .color = clGreen,
     .font = Arial(16, clYellow), .caption = "Wörter"},
    {.cls = "TLMDLabel", .name = "LMDLabel6", .bounds = {528, 76, 91, 24}, .color = clBlue,
     .font = Arial(16, clWhite), .caption = "Points"},
    {.cls = "TLMDLabel", .name = "LMDLabel1", .bounds = {174, 0, 181, 163}, .color = 0x00A3ACFE,
     .font = Arial(15, clBlack),
     .caption = "Læg så mange ord som muligt i æsken.  Klik i Felter hvor Du vil lægge bogstaver.  "
                "Højst 1 vandret og 1 lodret ord samtidig pr. runde.  Klik HER når Du har lagt 2 Ord.",
     .look = kWrapped, .onClick = "EvalKnapClick"},
    {.cls = "TLMDLabel", .name = "LMDLabel2", .bounds = {18, 294, 229, 49}, .color = clAqua,
     .font = Arial(16, clBlack), .caption = "Klik Gul Brik og Aktiver Bogstavet", .look = kWrapped},
    {.cls = "TLMDLabel", .name = "NyBogstavLab", .bounds = {264, 216, 97, 127}, .color = 0x0000FF80,
     .font = TFont{.Name = "System", .Height = 13, .Color = clBlack},
     .caption = "Klik Her for at få en række nye Bogstaver. Pris 1 Point ",
     .hint = "Klik HER for et sæt \nNYE BOGSTAVER\nKoster kun ET POINT.",
     .look = kWrapped, .onClick = "NyBogstavLabClick"},
    {.cls = "ToxButton", .name = "SkemaKnap", .bounds = {18, 166, 133, 30}, .color = clFuchsia,
     .font = Arial(19, clLime), .caption = "Nyt Skema",
     .hint = "Renser Brættet\nfor Bedre Plads\nKoster ikke noget\nMEN GIVER BONUS\nfor FYLDTE FELTER",
     .tabOrder = 0, .onClick = "SkemaKnapClick"},
    {.cls = "ToxButton", .name = "EvalKnap", .bounds = {180, 166, 169, 30}, .color = clBlue,
     .font = Arial(19, clYellow), .caption = "Runde Slut",
     .hint = "Beregn POINTS.\nNår Du har lagt  \nBogstaver til  2  Ord\n KLIK  SÅ  HER",
     .tabOrder = 1, .onClick = "EvalKnapClick"},
    {.cls = "ToxButton", .name = "FortrydKnap", .bounds = {18, 216, 229, 25}, .color = clPurple,
     .font = Arial(16, clYellow), .caption = "Fortryd Lægning",
     .hint = "Hvis Du lægger et bogstav\neller et ord som du fortryder\nså KLIK HER for at\nPRØVE IGEN",
     .tabOrder = 2, .onClick = "FortrydKnapClick"},
    {.cls = "ToxButton", .name = "SprogKnap", .bounds = {380, 144, 41, 211}, .color = clRed,
     .font = Arial(19, clBlack), .caption = "S||P||R||O||G",
     .hint = "Klik her for at\nSkifte Sproget\nDansk Tysk Engelsk",
     .tabOrder = 3, .onClick = "SprogKnapClick"},
    {.cls = "ToxButton", .name = "NytSpilKnap", .bounds = {438, 144, 79, 103}, .color = clAqua,
     .font = Arial(21, clRed), .caption = "Nyt||Spil",
     .hint = "Klik her for at starte\n Nyt Spil.\nNulstiller alt - \nogså points.",
     .tabOrder = 4, .onClick = "NytSpilKnapClick"},
    {.cls = "ToxButton", .name = "ListeKnap", .bounds = {534, 144, 79, 103}, .color = clRed,
     .font = Arial(16, clYellow), .caption = "Se||på ||List||erne", .hint = "KRÆVER KODEORD",
     .tabOrder = 5, .onClick = "ListeKnapClick"},
    {.cls = "TImage", .name = "ProgramIcon", .bounds = {438, 252, 79, 91}, .picture = "PROGRAMICON",
     .stretch = true, .onClick = "ProgramIconClick"},
    {.cls = "ToxButton", .name = "HelpKnap", .bounds = {534, 258, 79, 55}, .color = clLime,
     .font = Arial(16, clRed), .caption = "HJÆLP", .tabOrder = 6, .onClick = "HelpKnapClick"},
    {.cls = "ToxButton", .name = "LukKnap", .bounds = {534, 324, 79, 31}, .color = clBlack,
     .font = Arial(16, clWhite), .caption = "LUK", .hint = "Klik HER for at lukke Programmet",
     .tabOrder = 7, .onClick = "LukKnapClick"},
    {.cls = "ToxButton", .name = "OmKnap", .bounds = {444, 336, 67, 19}, .color = 0x00FF0080,
     .font = Arial(13, clYellow), .caption = "OM", .gradientTo = clFuchsia, .tabOrder = 8,
     .onClick = "OmKnapClick"},
    // hidden state
    {.cls = "TLMDLabel", .name = "PreLab1", .bounds = {18, 300, 40, 20}, .visible = false},
    {.cls = "TLMDLabel", .name = "PreLab2", .bounds = {66, 300, 40, 20}, .visible = false},
    {.cls = "TLMDLabel", .name = "PreLab3", .bounds = {114, 300, 40, 20}, .visible = false},
    {.cls = "TLMDLabel", .name = "PreLab4", .bounds = {162, 300, 40, 20}, .visible = false},
    {.cls = "TLMDLabel", .name = "PreLab5", .bounds = {210, 300, 40, 20}, .visible = false},
    {.cls = "TEditN", .name = "FeedEdit", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false, .onChange = "FeedEditChange"},
    {.cls = "TEditN", .name = "EditN1", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false, .onChange = "EditN1Change"},
    {.cls = "TEditN", .name = "EditN2", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false, .onChange = "EditN1Change"},
    {.cls = "TEditN", .name = "EditN3", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false, .onChange = "EditN1Change"},
    {.cls = "TEditN", .name = "EditN4", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false, .onChange = "EditN1Change"},
    {.cls = "TEditN", .name = "EditN5", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false, .onChange = "EditN1Change"},
    {.cls = "TEditN", .name = "EditN6", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false, .onChange = "EditN6Change"},
    {.cls = "TEditN", .name = "EditN7", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false, .onChange = "EditN6Change"},
    {.cls = "TEditN", .name = "EditN8", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false, .onChange = "EditN6Change"},
    {.cls = "TEditN", .name = "EditN9", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false, .onChange = "EditN6Change"},
    {.cls = "TEditN", .name = "EditN10", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false, .onChange = "EditN6Change"},
    {.cls = "TEditN", .name = "EditN11", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false},
    {.cls = "TEditN", .name = "EditN12", .bounds = {0, 0, 40, 20}, .visible = false, .tabStop = false},
    {.cls = "TListBox", .name = "ListBox1", .bounds = {0, 0, 60, 60}, .visible = false, .tabStop = false, .sorted = true},
    {.cls = "TListBox", .name = "ListBox2", .bounds = {0, 0, 60, 60}, .visible = false, .tabStop = false, .sorted = true},
    {.cls = "TListBox", .name = "ListBox3", .bounds = {0, 0, 60, 60}, .visible = false, .tabStop = false, .sorted = true},
    {.cls = "TListBox", .name = "ListBox4", .bounds = {0, 0, 60, 60}, .visible = false, .tabStop = false, .sorted = true},
    {.cls = "TEditN", .name = "LangEd", .bounds = {0, 0, 60, 20}, .visible = false, .tabStop = false},
    {.cls = "TEditN", .name = "ListLangEd", .bounds = {0, 0, 60, 20}, .visible = false, .tabStop = false},
};

// The name ties three places together: the parent of the two top entries in kMenus, the Get call
// in TForm1's constructor and this list. The menu has no entry in kControls because it takes up no
// place on the form; SprogKnapClick opens it at a computed position. Its two top entries carry no
// handler and only hold a submenu of three languages each. The digit at the end of an item's name
// tells the submenus apart: Dansk1 switches the word lists, Dansk2 the interface texts.
const std::string_view kPopupMenus[] = {"PopupMenu1"};

// SpilSprog1: the game language; BrugerSprog1: the interface language.
const TMenuItemLayout kMenus[] = {
    {.name = "SpilSprog1", .parent = "PopupMenu1", .caption = "SpilleSprog"},
    {.name = "Dansk1", .parent = "SpilSprog1", .caption = "Dansk", .onClick = "Dansk1Click"},
    {.name = "Engelsk1", .parent = "SpilSprog1", .caption = "Engelsk", .onClick = "Engelsk1Click"},
    {.name = "Tysk1", .parent = "SpilSprog1", .caption = "Tysk", .onClick = "Tysk1Click"},
    {.name = "BrugerSprog1", .parent = "PopupMenu1", .caption = "BrugerSprog"},
    {.name = "Dansk2", .parent = "BrugerSprog1", .caption = "Dansk", .onClick = "Dansk2Click"},
    {.name = "Engelsk2", .parent = "BrugerSprog1", .caption = "Engelsk", .onClick = "Engelsk2Click"},
    {.name = "Tysk2", .parent = "BrugerSprog1", .caption = "Tysk", .onClick = "Tysk2Click"},
};

}   // namespace

// A const object at namespace scope is normally private to its source file; the extern declaration
// in Klavr1.h, included above, is what makes this one visible to the form's constructor. The
// client area leaves 14 pixels beyond the outermost controls: AllPointLab ends at 528 + 91 = 619
// of 633, and LukKnap at 324 + 31 = 355 of 369. Controls have fixed places, which suits the
// bsSingle border, as the user can't drag it to another size. FormActivate, named last, is what
// starts the first game.
const TFormLayout Form1Layout = {
    .name = "Form1",
    .caption = " Vombels MiniKlavrint",
    .clientWidth = 633,
    .clientHeight = 369,
    .designedAt = {0, 51},
    .position = poDesigned,
    .borderStyle = bsSingle,
    .minimizable = true,
    .color = 0x0000BF60,
    .font = TFont{.Name = "System", .Height = 13, .Color = clBlack},
    .icon = "MAINICON",
    .controls = kControls,
    .menus = kMenus,
    .popupMenus = kPopupMenus,
    .onCreate = "FormCreate",
    .onActivate = "FormActivate",
};
