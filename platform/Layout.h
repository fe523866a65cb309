#pragma once
// Form layouts as data: place, size, colours, fonts, captions, hints, tab order
// and the handler each event is bound to. Each form keeps its layout in a source
// file of its own (FormNameLayout.cpp) as one TFormLayout table; the form's
// behaviour file holds handlers and routines only.
//
// Captions and hints are written in UTF-8 and converted to code page 1252 when
// the layout is applied; the lines of a hint are separated by '\n' in the table
// and joined by CR LF on the control. Fields must be given in declaration order
// (C++ designated initialisers).

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Forms.h"

struct TControlLayout {
    std::string_view cls;            // TLMDLabel, TLabel, TLMDPanel, ToxButton, TBitBtn,
                                     // TEdit, TEditN, TMemo, TListBox, TImage
    std::string_view name;
    std::string_view parent = {};    // empty: the form
    TRect bounds = {};
    TAlign align = alNone;           // alTop: spans the parent's width along its top
    std::optional<TColor> color = {};
    std::optional<TFont> font = {};  // none: the form's font
    std::string_view caption = {};   // UTF-8; the text of edits
    std::string_view hint = {};      // UTF-8, lines separated by '\n'
    bool visible = true;
    TLook look = {};                 // labels, panels; buttons take its text effect
    // buttons
    std::optional<TColor> gradientTo = {};
    int modalResult = 0;
    std::string_view kind = {};      // bitmap button glyph: "OK", "Cancel"
    // edits, memos, lists
    int maxLength = 0;
    TEditCharCase charCase = ecNormal;
    bool readOnly = false;
    std::optional<bool> tabStop = {};   // none: the class's default (edits, buttons, lists: on)
    int tabOrder = 0;
    bool sorted = false;
    char passwordChar = 0;           // edits: the character shown for each typed one
    TScrollStyle scrollBars = ssNone;   // memos; their word wrap is look.WordWrap
    // pictures
    std::string_view picture = {};
    bool stretch = false;
    // events: handler names registered with TForm::Bind
    std::string_view onClick = {};
    std::string_view onChange = {};
    std::string_view onKeyPress = {};
    std::string_view onKeyDown = {};
    std::string_view onEnter = {};
    std::string_view onExit = {};
    std::string_view onDblClick = {};
};

// Control classes a layout can name beyond the platform's own (the games add
// theirs, e.g. "TEditN"). The factory creates the control owned by the form.
using TControlFactory = std::function<TControl*(TComponent* owner)>;
void RegisterControlClass(std::string_view cls, TControlFactory factory);

struct TMenuItemLayout {
    std::string_view name;
    std::string_view parent;         // the popup menu or a parent item
    std::string_view caption;        // UTF-8
    std::string_view onClick = {};
};

struct TFormLayout {
    std::string_view name;
    std::string_view caption;        // UTF-8
    int clientWidth = 0;
    int clientHeight = 0;
    TPoint designedAt = {};
    TPosition position = poDesigned;
    TBorderStyle borderStyle = bsSingle;
    bool minimizable = true;
    TColor color = clBtnFace;
    TFont font = {};
    bool keyPreview = false;
    std::string_view icon = {};      // resource name
    std::span<const TControlLayout> controls = {};
    std::span<const TMenuItemLayout> menus = {};   // parents: popup menus named first
    std::span<const std::string_view> popupMenus = {};
    // form events: handler names
    std::string_view onCreate = {};
    std::string_view onActivate = {};
    std::string_view onShow = {};
    std::string_view onKeyDown = {};
};
