#pragma once
// TEditN: the single-line edit both games build in. To the platform's edit it
// adds a background colour for the focused and for the unfocused state, a typed
// character that moves the focus to the next control, key filters for integer
// and decimal fields, alignment of a string field to a length, and on leaving a
// numeric field zero filling, moving the minus sign to the front, decimal places
// and conversion of the text into a value property.
//
// The board game uses its instances only as hidden holders of text with change
// events; the letter-grid game also as its visible word field.

#include <cstdint>

#include "platform/Controls.h"

// Kind of content.
enum TEditTypes : std::uint8_t { etString, etInteger, etFloat };
// Alignment or filling on exit.
enum TEditAlign : std::uint8_t { etAlignRight, etAlignLeft, etAlignCenter, etAlignNone, etAlignValue };

// The system decimal separator. At first use it is taken from the user's numeric
// locale (LC_ALL / LC_NUMERIC / LANG); a locale that cannot be loaded or whose
// separator is not a single printable ASCII character gives '.'. The host or a
// test may set it.
char SystemDecimalSeparator();
void SetSystemDecimalSeparator(char sep);

class TEditN : public TEdit {
public:
    explicit TEditN(TComponent* owner);

    // OnEnter and OnExit are the inherited events: DoEnter and DoExit below run
    // them at their end (with this control as the sender) and the inherited
    // handlers are not called, so each fires exactly once per focus change.

    // Background colour while the control has the focus / has it not. Setting
    // one does not repaint: the colour shows at the next focus change.
    TColor ColorOnFocus() const { return colorOnFocus_; }
    void SetColorOnFocus(TColor c) { colorOnFocus_ = c; }
    TColor ColorOnNotFocus() const { return colorOnNotFocus_; }
    void SetColorOnNotFocus(TColor c) { colorOnNotFocus_ = c; }

    TEditTypes EditType() const { return editType_; }
    void SetEditType(TEditTypes t) { editType_ = t; }
    // The typed character that moves the focus to the next control (Tab).
    char EditKeyByTab() const { return editKeyByTab_; }
    void SetEditKeyByTab(char k) { editKeyByTab_ = k; }
    TEditAlign EditAlign() const { return editAlign_; }
    void SetEditAlign(TEditAlign a) { editAlign_ = a; }
    // The length alignment and zero filling reach (texts hold at most 255 characters).
    std::int16_t EditLengthAlign() const { return editLengthAlign_; }
    void SetEditLengthAlign(std::int16_t n) { editLengthAlign_ = n; }
    // The value of an integer / decimal field; set when the field is left.
    std::int16_t ValueInteger() const { return valueInteger_; }
    void SetValueInteger(std::int16_t v) { valueInteger_ = v; }
    long double ValueFloat() const { return valueFloat_; }
    void SetValueFloat(long double v) { valueFloat_ = v; }
    // Decimal places of a decimal field.
    std::int16_t EditPrecision() const { return editPrecision_; }
    void SetEditPrecision(std::int16_t n) { editPrecision_ = n; }
    // Upper-case the first character typed into an empty field.
    bool FirstCharUpper() const { return firstCharUpper_; }
    void SetFirstCharUpper(bool v) { firstCharUpper_ = v; }

    // A refused key is replaced by this control character, which the edit does
    // not insert but which still reaches the key-press event.
    static constexpr char RefusedKey = '\x0F';

    void KeyPress(char& key) override;
    void DoEnter() override;
    void DoExit() override;

private:
    void AlignString();
    void ZeroFill();
    void MoveSignToFront();
    void ApplyDecimals();
    void ConvertValue();

    TColor colorOnFocus_ = clWhite;
    TColor colorOnNotFocus_ = clSilver;
    TEditTypes editType_ = etString;
    TEditAlign editAlign_ = etAlignNone;
    char editKeyByTab_ = '\t';
    std::int16_t editLengthAlign_ = 0;
    std::int16_t valueInteger_ = 0;
    long double valueFloat_ = 0.0L;
    // Copy of the system decimal separator: taken at construction and again
    // whenever a decimal field with decimal places is left; the decimals step uses it.
    char decimalSeparator_;
    std::int16_t editPrecision_ = 0;
    bool firstCharUpper_ = false;
};

// Makes "TEditN" a control class that form layouts can name.
void RegisterEditNClass();
