// The edit control TEditN: key filters, the next-control key, Escape, focus
// colours, and what leaving the field does to its text and value properties.

#include "common/EditNew.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/Layout.h"
#include "tests/support/HeadlessHost.h"

namespace {

// Drives the edit control with typed keys, focus changes and a form layout on a headless
// application, and compares its text, colours, values and events with literal expectations. Two
// tables carry most cases: a row of the first is one key press, a row of the second is one
// departure from the field, and parameterised fixtures turn each row into a test of its own. The
// single tests between them cover what a row can't show, such as the number and order of change
// events. The decimal separator is state outside the control that typing, padding and conversion
// all depend on, so the base fixture sets it before a test and restores it afterwards.
constexpr char Refused = TEditN::RefusedKey;

// Each test gets an application, a shown form to put edits on, and the
// decimal separator ',' (restored afterwards).
class EditNTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before the next line overwrites it. In the other order ',' would be saved, and
        // TearDown would hand ',' on to the tests that follow.
        savedSeparator_ = SystemDecimalSeparator();
        SetSystemDecimalSeparator(',');
    }
    // Runs after a failed ASSERT too, and undoes separators that a test body set for itself, not
    // just the ',' from SetUp.
    void TearDown() override { SetSystemDecimalSeparator(savedSeparator_); }

    TEditN* NewEdit(const char* name = "EditN1")
    {
        auto* e = new TEditN(form);
        e->SetName(name);
        e->SetParent(form);
        return e;
    }

    // Must stay declared above form: members are initialised in declaration order, and form's
    // initialiser reads env.app.
    HeadlessApp env;
    TForm* form = new TForm(env.app);

private:
    char savedSeparator_ = '.';
};

// Other tests lean on these defaults without setting them: the alignment tests count on etString,
// and the focus test counts on Tab as the next-control key.
TEST_F(EditNTest, DefaultsAfterConstruction)
{
    TEditN* e = NewEdit();
    EXPECT_EQ(e->ColorOnFocus(), clWhite);
    EXPECT_EQ(e->ColorOnNotFocus(), clSilver);
    EXPECT_EQ(e->Color(), clSilver);   // the unfocused colour, not the plain edit's clWindow
    EXPECT_EQ(e->EditType(), etString);
    EXPECT_EQ(e->EditAlign(), etAlignNone);
    EXPECT_EQ(e->EditKeyByTab(), '\t');
    EXPECT_EQ(e->EditLengthAlign(), 0);
    EXPECT_EQ(e->ValueInteger(), 0);
    EXPECT_EQ(e->ValueFloat(), 0.0L);
    EXPECT_EQ(e->EditPrecision(), 0);
    EXPECT_FALSE(e->FirstCharUpper());
    EXPECT_EQ(e->Text(), "");
}

// ---------------------------------------------------------------- typing

struct KeyCase {
    const char* name;
    TEditTypes type;
    const char* text;        // UTF-8; the caret is at the end unless a selection is given
    const char* key;         // UTF-8, one character
    // Compared with the key as the event sees it, after the filters. A '.' typed in a decimal
    // field arrives as ',', a refused key arrives as RefusedKey, and a swallowed one never calls
    // the event.
    const char* reaches;     // what the key-press event receives; "" = nothing
    const char* result;      // UTF-8, the text afterwards
    // Negative asks for the caret at the end of the text. 0 can't serve as that marker because it
    // is a real position: IntegerMinusInFront uses it to type '-' before "12" and get "-12".
    int selStart = -1;
    int selLength = 0;
    bool firstCharUpper = false;
    char keyByTab = '\t';
    char separator = ',';
};

// RefusedKey as a C string, so that it fits the reaches column. It has to be nonzero: a zero would
// make this string empty, and empty already stands for an event that was not called.
const char kRefused[] = {Refused, '\0'};

// The rows fix an order of checks. The next-control key comes first, so 'x' is swallowed in an
// integer field instead of refused. Escape empties the text even where the field then refuses the
// key. Limits on a second minus or separator look at the whole text, not at the caret: "1-"
// refuses '-' at position 0, and "3.1" refuses ',' because the foreign point counts as well.
// FirstCharUpper likewise asks whether the text is empty, so typing over a full selection keeps
// the small letter. Fields are positional: a row that sets keyByTab must spell out the three
// before it.
const KeyCase kKeyCases[] = {
    // string fields
    {"StringTypesLetter", etString, "", "a", "a", "a"},
    {"StringTypesBlank", etString, "a", " ", " ", "a "},
    {"FirstCharUpperOnEmpty", etString, "", "a", "A", "A", -1, 0, true},
    {"FirstCharUpperNationalLetter", etString, "", "æ", "Æ", "Æ", -1, 0, true},
    {"FirstCharUpperNotInFrontOfText", etString, "bc", "a", "a", "abc", 0, 0, true},
    {"FirstCharUpperNotOverWholeSelection", etString, "bc", "a", "a", "a", 0, 2, true},
    {"FirstCharUpperOffKeepsCase", etString, "", "ø", "ø", "ø"},
    {"EscapeEmptiesString", etString, "abc", "\x1B", "\x1B", ""},
    // the next-control key
    {"TabIsSwallowed", etString, "abc", "\t", "", "abc"},
    {"TabIsSwallowedInIntegerField", etInteger, "12", "\t", "", "12"},
    {"CarriageReturnAsNextKey", etString, "abc", "\r", "", "abc", -1, 0, false, '\r'},
    {"NextKeyComesBeforeIntegerFilter", etInteger, "12", "x", "", "12", -1, 0, false, 'x'},
    {"TabNotNextKeyIsRefusedInIntegerField", etInteger, "12", "\t", kRefused, "12", -1, 0,
     false, '\r'},
    // integer fields
    {"IntegerDigit", etInteger, "12", "3", "3", "123"},
    {"IntegerLetterRefused", etInteger, "12", "a", kRefused, "12"},
    {"IntegerHash", etInteger, "1", "#", "#", "1#"},
    {"IntegerDollar", etInteger, "1", "$", "$", "1$"},
    {"IntegerPercent", etInteger, "1", "%", "%", "1%"},
    {"IntegerApostrophe", etInteger, "1", "'", "'", "1'"},
    {"IntegerAmpersandRefused", etInteger, "1", "&", kRefused, "1"},
    {"IntegerBlankRefused", etInteger, "1", " ", kRefused, "1"},
    {"IntegerCommaRefused", etInteger, "1", ",", kRefused, "1"},
    {"IntegerPointRefused", etInteger, "1", ".", kRefused, "1"},
    {"IntegerBackspace", etInteger, "12", "\b", "\b", "1"},
    {"IntegerCarriageReturnPasses", etInteger, "12", "\r", "\r", "12"},
    {"IntegerMinusInFront", etInteger, "12", "-", "-", "-12", 0},
    {"IntegerMinusBehind", etInteger, "12", "-", "-", "12-"},
    {"IntegerSecondMinusRefused", etInteger, "-1", "-", kRefused, "-1"},
    {"IntegerMinusRefusedWhateverTheCaret", etInteger, "1-", "-", kRefused, "1-", 0},
    {"IntegerEscapeEmptiesAndIsRefused", etInteger, "12", "\x1B", kRefused, ""},
    {"IntegerFirstCharUpperDoesNotApply", etInteger, "", "a", kRefused, "", -1, 0, true},
    // decimal fields
    {"FloatPointTypesSeparator", etFloat, "3", ".", ",", "3,"},
    {"FloatCommaTypesSeparator", etFloat, "3", ",", ",", "3,"},
    {"FloatCommaTypesPointSeparator", etFloat, "3", ",", ".", "3.", -1, 0, false, '\t', '.'},
    {"FloatSecondPointRefused", etFloat, "3,1", ".", kRefused, "3,1"},
    {"FloatSecondCommaRefused", etFloat, "3,1", ",", kRefused, "3,1"},
    {"FloatForeignPointCounts", etFloat, "3.1", ",", kRefused, "3.1"},
    {"FloatPointRefusedWhateverTheCaret", etFloat, "3,1", ",", kRefused, "3,1", 0},
    {"FloatDigit", etFloat, "3,1", "4", "4", "3,14"},
    {"FloatLetterRefused", etFloat, "3", "e", kRefused, "3"},
    {"FloatBlankRefused", etFloat, "3", " ", kRefused, "3"},
    {"FloatDollarPasses", etFloat, "3", "$", "$", "3$"},
    {"FloatSecondMinusRefused", etFloat, "-3", "-", kRefused, "-3"},
};

// EditNTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring a second Test base.
class EditNKeyTest : public EditNTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditNKeyTest, TypedKey)
{
    const KeyCase& c = GetParam();
    // Replaces the ',' from SetUp before the edit exists, so the whole life of the edit runs under
    // the row's separator.
    SetSystemDecimalSeparator(c.separator);
    TEditN* e = NewEdit();
    e->SetEditType(c.type);
    e->SetFirstCharUpper(c.firstCharUpper);
    e->SetEditKeyByTab(c.keyByTab);
    e->SetText(ansi(c.text));
    // Counts the converted text in the control, not the UTF-8 of the table, where a letter such as
    // 'æ' takes two bytes and would push the caret too far.
    const int start = c.selStart < 0 ? static_cast<int>(e->Text().size()) : c.selStart;
    e->SetSelection(start, c.selLength);
    std::string reached;
    // Appends instead of assigning, so an event that ran twice for one key would leave two
    // characters and fail the comparison below.
    e->OnKeyPress = [&](TObject* sender, char& key) {
        EXPECT_EQ(sender, e);
        reached += key;
    };

    // The conversion has to come before at(0): the first byte of a UTF-8 'æ' is half a letter. An
    // empty key in a row throws here instead of typing something arbitrary.
    e->TypeChar(ansi(c.key).at(0));

    EXPECT_EQ(reached, ansi(c.reaches));
    EXPECT_EQ(e->Text(), ansi(c.result));
}

// The row names become test names, so they must be unique and made of letters, digits and
// underscores. GoogleTest rejects others when it registers the suite.
INSTANTIATE_TEST_SUITE_P(Cases, EditNKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditNTest, EscapeEmptiesReadOnlyFieldAndFiresChangeOnce)
{
    TEditN* e = NewEdit();
    e->SetText("ABC");
    e->SetReadOnly(true);
    int changes = 0;
    // Attached after SetText("ABC"), so that the preparation is not counted and the count of 1
    // belongs to Escape alone.
    e->OnChange = [&](TObject*) { ++changes; };

    e->TypeChar('\x1B');
    EXPECT_EQ(e->Text(), "");
    EXPECT_EQ(changes, 1);

    e->TypeChar('\x1B');   // already empty: no change event
    EXPECT_EQ(changes, 1);
}

TEST_F(EditNTest, NextKeyMovesFocusToNextTabStop)
{
    TEditN* a = NewEdit("EditN1");
    TEditN* skipped = NewEdit("EditN2");
    TEditN* b = NewEdit("EditN3");
    // Its tab order lies between the other two, so focus arriving at b shows that the search
    // passes over an edit without a tab stop and doesn't simply take the next one.
    skipped->SetTabStop(false);
    a->SetTabOrder(0);
    skipped->SetTabOrder(1);
    b->SetTabOrder(2);
    a->SetEditType(etInteger);
    // A trailing sign makes the exit steps visible: leaving must move it to the front and convert,
    // giving "-5" and -5. A plain "5" would look the same with or without the move.
    a->SetText("5-");
    std::vector<std::string> events;
    a->OnExit = [&](TObject* s) { events.push_back(s == a ? "exit a" : "exit ?"); };
    b->OnEnter = [&](TObject* s) { events.push_back(s == b ? "enter b" : "enter ?"); };
    form->Show();
    form->FocusControl(a);
    // Asserted, because a Tab sent to an edit that is not active would prove nothing about where
    // focus goes next.
    ASSERT_EQ(form->ActiveControl(), a);
    EXPECT_EQ(a->Color(), clWhite);

    a->TypeChar('\t');

    EXPECT_EQ(form->ActiveControl(), b);
    // Comparing the whole list pins the order, exit before enter, and also that neither event ran
    // twice.
    EXPECT_EQ(events, (std::vector<std::string>{"exit a", "enter b"}));
    EXPECT_EQ(a->Color(), clSilver);
    EXPECT_EQ(b->Color(), clWhite);
    EXPECT_EQ(skipped->Color(), clSilver);
    // Leaving by the next-control key runs the exit steps.
    EXPECT_EQ(a->Text(), "-5");
    EXPECT_EQ(a->ValueInteger(), -5);
}

TEST_F(EditNTest, NextKeyWithoutParentFormIsSwallowed)
{
    // With neither owner nor parent there is no form in which to look for a next control. The key
    // must still be consumed, so it reaches neither the event nor the text.
    TEditN orphan(nullptr);
    orphan.SetText("ab");
    bool reached = false;
    orphan.OnKeyPress = [&](TObject*, char&) { reached = true; };
    orphan.TypeChar('\t');
    EXPECT_FALSE(reached);
    EXPECT_EQ(orphan.Text(), "ab");
}

// ---------------------------------------------------------------- focus colours and events

TEST_F(EditNTest, FocusColoursShowAtTheNextFocusChange)
{
    TEditN* e = NewEdit();
    e->SetColorOnFocus(clBlue);
    e->SetColorOnNotFocus(clRed);
    EXPECT_EQ(e->Color(), clSilver);   // setting them does not repaint

    // Called directly, without showing the form, so the colours are tested apart from real focus
    // handling. Blue was stored earlier and appears now; yellow, stored while the edit is entered,
    // has to wait for the second DoEnter.
    e->DoEnter();
    EXPECT_EQ(e->Color(), clBlue);
    e->SetColorOnFocus(clYellow);
    EXPECT_EQ(e->Color(), clBlue);
    e->DoExit();
    EXPECT_EQ(e->Color(), clRed);
    e->DoEnter();
    EXPECT_EQ(e->Color(), clYellow);
}

TEST_F(EditNTest, EnterAndExitEventsRunOnceAtTheEnd)
{
    TEditN* e = NewEdit();
    e->SetEditType(etInteger);
    e->SetEditAlign(etAlignValue);
    e->SetEditLengthAlign(3);
    e->SetColorOnFocus(clBlue);
    // One digit with a length of 3 gives the exit steps something to do. The handler below can
    // then tell from "007" and 7 that both padding and conversion are already finished.
    e->SetText("7");
    int enters = 0;
    int exits = 0;
    e->OnEnter = [&](TObject* s) {
        ++enters;
        EXPECT_EQ(s, e);
        EXPECT_EQ(e->Color(), clBlue);
    };
    e->OnExit = [&](TObject* s) {
        ++exits;
        EXPECT_EQ(s, e);
        // The exit steps are done before the event.
        EXPECT_EQ(e->Color(), clSilver);
        EXPECT_EQ(e->Text(), "007");
        EXPECT_EQ(e->ValueInteger(), 7);
    };
    e->DoEnter();
    e->DoExit();
    // Without the counters, handlers that were never called would pass unnoticed, since their
    // expectations would not run at all.
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

// ---------------------------------------------------------------- leaving the field

struct ExitCase {
    const char* name;
    TEditTypes type;
    // Centring splits the missing blanks in two, and an odd shortage rounds the left half to the
    // even number. Short by 1, 3, 5 and 7 gives 0, 2, 2 and 4 blanks on the left, with the rest on
    // the right.
    TEditAlign align;
    // A minimum, not a limit: longer text is never cut. Zero or a negative length switches
    // alignment off for strings, including the removal of leading blanks.
    int length;                   // EditLengthAlign
    const char* text;
    const char* result;
    // Keeps the low 16 bits, signed, of a number that must first fit in 32 bits. 70000 becomes
    // 70000 - 65536 = 4464, and 2147483647 becomes -1, while 2147483648 fails to convert.
    int valueInteger;             // expected; both values are 7 / 7.5 before
    // Compared for exact equality, so fractions need the L suffix: where long double is wider than
    // double, 3.14 and 3.14L are different numbers.
    long double valueFloat;
    int precision = 0;
    char separator = ',';
};

// The seeds 7 and 7.5 tell three outcomes apart. A successful conversion changes the value of the
// field's own type and leaves the other seed; a failed one sets both to 0; no conversion keeps
// both. Strings never convert, and neither does a field that is still empty after padding: an
// empty integer field keeps 7, but zero fill to 3 makes it "000", which converts to 0. Text that
// fails to convert stays in the field, and may still be padded: "3.5" under ',' with one decimal
// becomes "3.5,0".
const ExitCase kExitCases[] = {
    // string alignment
    {"LeftPads", etString, etAlignLeft, 6, "ab", "ab    ", 7, 7.5L},
    {"RightPads", etString, etAlignRight, 6, "ab", "    ab", 7, 7.5L},
    {"CentreEven", etString, etAlignCenter, 6, "ab", "  ab  ", 7, 7.5L},
    {"CentreShortBy1", etString, etAlignCenter, 6, "abcde", "abcde ", 7, 7.5L},
    {"CentreShortBy3", etString, etAlignCenter, 6, "abc", "  abc ", 7, 7.5L},
    {"CentreShortBy5", etString, etAlignCenter, 8, "abc", "  abc   ", 7, 7.5L},
    {"CentreShortBy7", etString, etAlignCenter, 8, "a", "    a   ", 7, 7.5L},
    {"LeftTrimsThenPads", etString, etAlignLeft, 6, "  ab", "ab    ", 7, 7.5L},
    {"LeftTrimsLongText", etString, etAlignLeft, 6, "   abcdefgh", "abcdefgh", 7, 7.5L},
    {"LeftBlanksOnlyBecomeL", etString, etAlignLeft, 3, "     ", "   ", 7, 7.5L},
    {"RightKeepsLeadingBlanks", etString, etAlignRight, 6, " ab", "    ab", 7, 7.5L},
    {"LongTextNotCut", etString, etAlignRight, 6, "abcdefg", "abcdefg", 7, 7.5L},
    {"ValueAlignDoesNothingToString", etString, etAlignValue, 6, "ab", "ab", 7, 7.5L},
    {"NoneDoesNothing", etString, etAlignNone, 6, " ab", " ab", 7, 7.5L},
    {"EmptyStringNotPadded", etString, etAlignLeft, 6, "", "", 7, 7.5L},
    {"ZeroLengthNoAlign", etString, etAlignRight, 0, "ab", "ab", 7, 7.5L},
    {"NegativeLengthNoAlign", etString, etAlignLeft, -3, " ab", " ab", 7, 7.5L},
    {"StringNeverConverts", etString, etAlignNone, 0, "12", "12", 7, 7.5L},
    // integer fields
    {"IntegerPlain", etInteger, etAlignNone, 0, "42", "42", 42, 7.5L},
    {"IntegerSignBehind", etInteger, etAlignNone, 0, "5-", "-5", -5, 7.5L},
    {"IntegerSignInside", etInteger, etAlignNone, 0, "1-2", "-12", -12, 7.5L},
    {"IntegerSignAfterZeros", etInteger, etAlignNone, 0, "00-5", "-005", -5, 7.5L},
    {"IntegerZeroFillKeepsSignInFront", etInteger, etAlignValue, 4, "-5", "-005", -5, 7.5L},
    {"IntegerZeroFillThenSign", etInteger, etAlignValue, 4, "5-", "-005", -5, 7.5L},
    {"IntegerZeroFill", etInteger, etAlignValue, 4, "42", "0042", 42, 7.5L},
    {"IntegerZeroFillEmpty", etInteger, etAlignValue, 3, "", "000", 0, 7.5L},
    {"IntegerZeroFillNotCut", etInteger, etAlignValue, 1, "12", "12", 12, 7.5L},
    {"IntegerRightDoesNotFill", etInteger, etAlignRight, 4, "12", "12", 12, 7.5L},
    {"IntegerEmptyKeepsValues", etInteger, etAlignNone, 0, "", "", 7, 7.5L},
    {"IntegerLow16Bits", etInteger, etAlignNone, 0, "70000", "70000", 4464, 7.5L},
    {"IntegerLow16BitsNegative", etInteger, etAlignNone, 0, "-70000", "-70000", -4464, 7.5L},
    {"IntegerMaxInt32", etInteger, etAlignNone, 0, "2147483647", "2147483647", -1, 7.5L},
    {"IntegerMinInt32", etInteger, etAlignNone, 0, "-2147483648", "-2147483648", 0, 7.5L},
    {"IntegerBeyondInt32", etInteger, etAlignNone, 0, "2147483648", "2147483648", 0, 0.0L},
    {"IntegerBelowInt32", etInteger, etAlignNone, 0, "-2147483649", "-2147483649", 0, 0.0L},
    {"IntegerHex", etInteger, etAlignNone, 0, "$10", "$10", 16, 7.5L},
    {"IntegerHexNegative", etInteger, etAlignNone, 0, "-$1a", "-$1a", -26, 7.5L},
    {"IntegerHex32Bits", etInteger, etAlignNone, 0, "$FFFFFFFF", "$FFFFFFFF", -1, 7.5L},
    {"IntegerHexBeyond32Bits", etInteger, etAlignNone, 0, "$100000000", "$100000000", 0, 0.0L},
    {"IntegerDollarAlone", etInteger, etAlignNone, 0, "$", "$", 0, 0.0L},
    {"IntegerHashDoesNotConvert", etInteger, etAlignNone, 0, "#", "#", 0, 0.0L},
    {"IntegerPercentDoesNotConvert", etInteger, etAlignNone, 0, "5%", "5%", 0, 0.0L},
    {"IntegerMinusAlone", etInteger, etAlignNone, 0, "-", "-", 0, 0.0L},
    {"IntegerLeadingBlanks", etInteger, etAlignNone, 0, "  42", "  42", 42, 7.5L},
    {"IntegerPlusSign", etInteger, etAlignNone, 0, "+42", "+42", 42, 7.5L},
    {"IntegerTrailingBlankDoesNotConvert", etInteger, etAlignNone, 0, "42 ", "42 ", 0, 0.0L},
    {"IntegerIgnoresPrecision", etInteger, etAlignNone, 0, "3", "3", 3, 7.5L, 2},
    // decimal fields
    {"FloatEmptyGetsDecimals", etFloat, etAlignNone, 0, "", "0,00", 7, 0.0L, 2},
    {"FloatAppendsDecimals", etFloat, etAlignNone, 0, "3", "3,00", 7, 3.0L, 2},
    {"FloatCutsDecimals", etFloat, etAlignNone, 0, "3,147", "3,14", 7, 3.14L, 2},
    {"FloatFillsDecimals", etFloat, etAlignNone, 0, "3,1", "3,10", 7, 3.1L, 2},
    {"FloatSeparatorLast", etFloat, etAlignNone, 0, "3,", "3,00", 7, 3.0L, 2},
    {"FloatPointSeparator", etFloat, etAlignNone, 0, "3", "3.00", 7, 3.0L, 2, '.'},
    {"FloatNoPrecisionKeepsText", etFloat, etAlignNone, 0, "3,5", "3,5", 7, 3.5L},
    {"FloatEmptyKeepsValues", etFloat, etAlignNone, 0, "", "", 7, 7.5L},
    {"FloatLeadingSeparator", etFloat, etAlignNone, 0, ",5", ",5", 7, 0.5L},
    {"FloatSignMoved", etFloat, etAlignNone, 0, "2,5-", "-2,5", 7, -2.5L},
    {"FloatSignMovedThenDecimals", etFloat, etAlignNone, 0, "3-", "-3,00", 7, -3.0L, 2},
    {"FloatZeroFill", etFloat, etAlignValue, 6, "3", "003,00", 7, 3.0L, 2},
    {"FloatZeroFillAfterSign", etFloat, etAlignValue, 7, "-3", "-003,00", 7, -3.0L, 2},
    {"FloatZeroFillEmptyWithoutPrecision", etFloat, etAlignValue, 3, "", "000", 7, 0.0L},
    {"FloatWrongSeparatorDoesNotConvert", etFloat, etAlignNone, 0, "3.5", "3.5", 0, 0.0L},
    {"FloatWrongSeparatorGetsDecimalsBehind", etFloat, etAlignNone, 0, "3.5", "3.5,0", 0, 0.0L, 1},
    {"FloatTwoSeparatorsDoNotConvert", etFloat, etAlignNone, 0, "1,2,3", "1,2,3", 0, 0.0L},
    {"FloatMinusAlone", etFloat, etAlignNone, 0, "-", "-", 0, 0.0L},
    {"FloatSeparatorAlone", etFloat, etAlignNone, 0, ",", ",", 0, 0.0L},
    {"FloatDollarDoesNotConvert", etFloat, etAlignNone, 0, "$1", "$1", 0, 0.0L},
    {"FloatExponentDoesNotConvert", etFloat, etAlignNone, 0, "1E3", "1E3", 0, 0.0L},
};

class EditNExitTest : public EditNTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(EditNExitTest, LeavingTheField)
{
    const ExitCase& c = GetParam();
    SetSystemDecimalSeparator(c.separator);
    TEditN* e = NewEdit();
    e->SetEditType(c.type);
    e->SetEditAlign(c.align);
    e->SetEditLengthAlign(static_cast<std::int16_t>(c.length));
    e->SetEditPrecision(static_cast<std::int16_t>(c.precision));
    // Seeds that differ from 0, so that a value set to 0 by the exit can be told from one left
    // alone.
    e->SetValueInteger(7);
    e->SetValueFloat(7.5L);
    e->SetText(c.text);

    e->DoExit();

    EXPECT_EQ(e->Text(), c.result);
    EXPECT_EQ(e->ValueInteger(), c.valueInteger);
    EXPECT_EQ(e->ValueFloat(), c.valueFloat);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditNExitTest, ::testing::ValuesIn(kExitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditNTest, EachExitStepSetsTheTextOnItsOwn)
{
    TEditN* e = NewEdit();
    std::vector<std::string> changes;
    e->OnChange = [&](TObject*) { changes.push_back(e->Text()); };

    e->SetEditType(etInteger);
    e->SetEditAlign(etAlignValue);
    e->SetEditLengthAlign(4);
    e->SetText("5-");
    // Drops the change that SetText itself caused, leaving just those of DoExit.
    changes.clear();
    e->DoExit();
    // Zeros go in first, up to length 4, and the sign moves afterwards. The intermediate "005-" is
    // therefore seen by change handlers.
    EXPECT_EQ(changes, (std::vector<std::string>{"005-", "-005"}));

    e->SetEditType(etFloat);
    e->SetEditPrecision(2);
    e->SetEditLengthAlign(5);
    e->SetText("");
    changes.clear();
    e->DoExit();
    // The alignment is still etAlignValue from the integer half. Empty text first becomes "0",
    // then gets its two decimals, and is filled last, so the decimals count towards the length of
    // 5.
    EXPECT_EQ(changes, (std::vector<std::string>{"0", "0,00", "00,00"}));

    changes.clear();
    e->DoExit();   // nothing left to change: no change event
    EXPECT_TRUE(changes.empty());
}

TEST_F(EditNTest, LeftAlignmentRemovesLeadingBlanksOneAtATime)
{
    struct Case {
        const char* text;
        int length;
        std::vector<std::string> changes;
    };
    // Removing a blank is one change for each blank, whereas padding is a single change however
    // many are added: "   ab" gives three changes and then one. Whether a field is empty is
    // decided before trimming, so "   " is trimmed to nothing and still padded, although a field
    // that starts empty is left alone. Blanks inside or behind the text stay and count towards the
    // length.
    const Case cases[] = {
        {"   ab", 6, {"  ab", " ab", "ab", "ab    "}},
        {" abcdefgh", 4, {"abcdefgh"}},
        {"   ", 2, {"  ", " ", "", "  "}},   // empty, then padded
        {"ab", 2, {}},
        {"a b ", 6, {"a b   "}},
    };
    for (const Case& c : cases) {
        TEditN* e = NewEdit();
        e->SetEditAlign(etAlignLeft);
        e->SetEditLengthAlign(static_cast<short>(c.length));
        e->SetText(c.text);
        std::vector<std::string> changes;
        e->OnChange = [&](TObject*) { changes.push_back(e->Text()); };
        e->DoExit();
        // All rows share one test, so the text is printed to show which of them failed.
        EXPECT_EQ(changes, c.changes) << '"' << c.text << '"';
    }
}

TEST_F(EditNTest, DecimalsUseTheSeparatorOfTheMoment)
{
    TEditN* e = NewEdit();   // made while the separator is ','
    e->SetEditType(etFloat);
    e->SetEditPrecision(2);
    e->SetText("3");
    // Changed between typing and leaving. An edit that remembered ',' would produce "3,00", and a
    // conversion that did so would reject "3.00" and leave 0.
    SetSystemDecimalSeparator('.');
    e->DoExit();
    EXPECT_EQ(e->Text(), "3.00");
    EXPECT_EQ(e->ValueFloat(), 3.0L);
}

TEST_F(EditNTest, LengthsStopAt255Characters)
{
    TEditN* s = NewEdit("EditN1");
    s->SetEditAlign(etAlignRight);
    // 300 is cut to 255 in total, not to 255 blanks: 253 of them plus the two letters.
    s->SetEditLengthAlign(300);
    s->SetText("ab");
    s->DoExit();
    EXPECT_EQ(s->Text(), std::string(253, ' ') + "ab");

    TEditN* i = NewEdit("EditN2");
    i->SetEditType(etInteger);
    i->SetEditAlign(etAlignValue);
    // The largest value a 16-bit length can hold. The 254 zeros in front must not count as
    // overflow when the text is converted, so the value is still 5.
    i->SetEditLengthAlign(32767);
    i->SetText("5");
    i->DoExit();
    EXPECT_EQ(i->Text(), std::string(254, '0') + "5");
    EXPECT_EQ(i->ValueInteger(), 5);

    TEditN* f = NewEdit("EditN3");
    f->SetEditType(etFloat);
    // The limit covers the whole text here too: "1," takes two characters and leaves room for 253
    // decimals.
    f->SetEditPrecision(300);
    f->SetText("1");
    f->DoExit();
    EXPECT_EQ(f->Text(), "1," + std::string(253, '0'));
    EXPECT_EQ(f->ValueFloat(), 1.0L);
}

// ---------------------------------------------------------------- form layouts

TEST_F(EditNTest, LayoutsCanNameTheClass)
{
    // The layout names its class by a string, so the class has to be registered before ApplyLayout
    // can create the control.
    RegisterEditNClass();
    const std::array<TControlLayout, 1> controls{{
        {.cls = "TEditN", .name = "FeedEdit", .visible = false, .onChange = "FeedEditChange"},
    }};
    std::vector<std::string> seen;
    // The name is the link between the two: it must match the onChange text of the layout row
    // exactly.
    form->Bind("FeedEditChange", [&](TObject* s) {
        // The cast to a reference throws if the sender is some other class, so a wrong sender
        // can't pass quietly.
        seen.push_back(dynamic_cast<TEditN&>(*s).Text());
    });
    TFormLayout layout;
    layout.name = "Form1";
    layout.controls = controls;
    form->ApplyLayout(layout);

    auto* feed = form->Find<TEditN>("FeedEdit");
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->Color(), clSilver);
    EXPECT_EQ(feed->EditType(), etString);
    // A hidden holder: a differing text runs the change event inside the write.
    feed->SetText("K");
    // The same text again must not count as a change, which is why the list below holds a single
    // "K".
    feed->SetText("K");
    EXPECT_EQ(seen, (std::vector<std::string>{"K"}));
}

}  // namespace
