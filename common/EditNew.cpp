#include "common/EditNew.h"

#include <algorithm>
#include <charconv>
#include <locale>
#include <optional>

#include "platform/Forms.h"
#include "platform/Layout.h"

namespace {

std::optional<char> decimalSeparatorSetting;

char LocaleDecimalSeparator()
{
    try {
        const std::locale user("");
        const char sep = std::use_facet<std::numpunct<char>>(user).decimal_point();
        if (sep > ' ' && sep < '\x7F') return sep;
    } catch (const std::exception&) {
        // An unknown locale name in the environment: fall through to the default.
    }
    return '.';
}

// Texts hold at most 255 characters: a length to reach is cut to that.
std::size_t TargetLength(int length)
{
    return static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(MaxShortString)));
}

bool IsIntegerKey(char key)
{
    return key == '\b' || key == '\r' || key == '#' || key == '$' || key == '%' || key == '\''
           || key == '-' || (key >= '0' && key <= '9');
}

bool HasDecimalPoint(const AnsiString& text)
{
    return text.find_first_of(",.") != AnsiString::npos;
}

// A signed 32-bit integer: optional leading blanks, an optional sign, then
// decimal digits or '$' and hexadecimal digits, nothing after them. Decimal
// values must lie in the signed 32-bit range; a hexadecimal value is a 32-bit
// pattern ($FFFFFFFF is -1), so it may use all 32 bits.
std::optional<std::int32_t> ReadInt32(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const bool hex = i < s.size() && s[i] == '$';
    if (hex) ++i;
    if (i == s.size()) return std::nullopt;
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit) return std::nullopt;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

// A decimal number written with the separator sep: optional blanks around it,
// an optional sign, digits with at most one separator among or around them (at
// least one digit). Texts hold at most 255 characters, so the value never
// leaves the range of the extended type.
std::optional<long double> ReadDecimal(std::string_view s, char sep)
{
    std::size_t begin = s.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    s = s.substr(begin, s.find_last_not_of(' ') - begin + 1);
    std::string normal;   // the number as from_chars reads it: no '+', '.' as separator
    std::size_t i = 0;
    if (s[0] == '+' || s[0] == '-') {
        if (s[0] == '-') normal += '-';
        i = 1;
    }
    bool digits = false;
    bool separator = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            normal += c;
        } else if (c == sep && !separator) {
            separator = true;
            normal += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    long double value = 0.0L;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc() || end != normal.data() + normal.size()) return std::nullopt;
    return value;
}

}  // namespace

char SystemDecimalSeparator()
{
    if (!decimalSeparatorSetting) decimalSeparatorSetting = LocaleDecimalSeparator();
    return *decimalSeparatorSetting;
}

void SetSystemDecimalSeparator(char sep)
{
    decimalSeparatorSetting = sep;
}

TEditN::TEditN(TComponent* owner)
    : TEdit(owner), decimalSeparator_(SystemDecimalSeparator())
{
    SetColor(colorOnNotFocus_);
}

void TEditN::KeyPress(char& key)
{
    if (key == '\0') return;   // nothing typed

    // The next-control key comes before every other rule, for every type.
    if (key == editKeyByTab_) {
        // Without a parent form there is no one to move the focus; the key is
        // swallowed all the same.
        if (ParentForm()) SendNextDlgCtl();
        key = '\0';
        return;
    }

    // Escape empties the field (also a read-only one) and goes on as a key.
    if (key == '\x1B') SetText("");

    switch (editType_) {
    case etString:
        if (firstCharUpper_ && Text().empty()) key = AnsiUpperChar(key);
        break;
    case etInteger:
        if (!IsIntegerKey(key)) key = RefusedKey;
        break;
    case etFloat:
        if (!IsIntegerKey(key) && key != ',' && key != '.') key = RefusedKey;
        // Either point types the system separator, and only into a text that
        // has no point yet (anywhere, whatever the caret or the selection).
        if (key == ',' || key == '.')
            key = HasDecimalPoint(Text()) ? RefusedKey : SystemDecimalSeparator();
        break;
    }
    if (editType_ == etInteger || editType_ == etFloat) {
        if (key == ' ') key = RefusedKey;
        if (key == '-' && Text().find('-') != AnsiString::npos) key = RefusedKey;
    }

    TEdit::KeyPress(key);
}

void TEditN::DoEnter()
{
    SetColor(colorOnFocus_);
    if (OnEnter) OnEnter(this);
}

void TEditN::DoExit()
{
    SetColor(colorOnNotFocus_);
    // Each step reads the current text and sets the one it builds, so each
    // differing result runs the change event.
    if (editType_ == etString) AlignString();
    if (editType_ == etInteger) ZeroFill();
    if (editType_ == etInteger || editType_ == etFloat) MoveSignToFront();
    if (editType_ == etFloat) {
        ApplyDecimals();
        ZeroFill();
    }
    if (editType_ == etInteger || editType_ == etFloat) ConvertValue();
    if (OnExit) OnExit(this);
}

void TEditN::AlignString()
{
    if (Text().empty() || editAlign_ == etAlignNone || editLengthAlign_ <= 0) return;
    const std::size_t length = TargetLength(editLengthAlign_);
    AnsiString text = Text();
    if (editAlign_ == etAlignLeft) {
        // One blank at a time, each set firing the change event, as the control does.
        while (!Text().empty() && Text().front() == ' ')
            SetText(Text().substr(1));
        text = Text();
    }
    if (text.size() >= length) return;
    const std::size_t shortfall = length - text.size();
    switch (editAlign_) {
    case etAlignLeft:
        text.append(shortfall, ' ');
        break;
    case etAlignRight:
        text.insert(0, shortfall, ' ');
        break;
    case etAlignCenter: {
        // Half the shortfall in front, an exact half going to the even neighbour.
        std::size_t front = shortfall / 2;
        if (shortfall % 2 == 1 && front % 2 == 1) ++front;
        text.insert(0, front, ' ');
        text.append(length - text.size(), ' ');
        break;
    }
    default:
        return;
    }
    SetText(text);
}

// Zeros in front up to the length to reach; an empty text is filled too. A
// decimal field that begins with a minus sign gets its zeros after the sign,
// so that '-3,00' becomes '-003,00' and still reads as a number (an integer
// field fills before its sign is moved to the front, with the same result).
void TEditN::ZeroFill()
{
    if (editAlign_ != etAlignValue || editLengthAlign_ <= 0) return;
    const std::size_t length = TargetLength(editLengthAlign_);
    AnsiString text = Text();
    if (text.size() >= length) return;
    const std::size_t at = (editType_ == etFloat && !text.empty() && text[0] == '-') ? 1 : 0;
    text.insert(at, length - text.size(), '0');
    SetText(text);
}

void TEditN::MoveSignToFront()
{
    const AnsiString& current = Text();
    const std::size_t minus = current.find('-');
    if (minus == AnsiString::npos || minus == 0) return;
    AnsiString text = current;
    text.erase(minus, 1);
    text.insert(0, 1, '-');
    SetText(text);
}

void TEditN::ApplyDecimals()
{
    if (editPrecision_ <= 0) return;
    const std::size_t places = static_cast<std::size_t>(editPrecision_);
    if (Text().empty()) SetText("0");
    decimalSeparator_ = SystemDecimalSeparator();
    AnsiString text = Text();
    const std::size_t sep = text.find(decimalSeparator_);
    if (sep == AnsiString::npos) {
        text += decimalSeparator_;
        text.append(places, '0');
    } else {
        const std::size_t following = text.size() - sep - 1;
        if (following > places) text.resize(sep + 1 + places);
        else text.append(places - following, '0');
    }
    SetText(ShortString(text));
}

void TEditN::ConvertValue()
{
    const AnsiString& text = Text();
    if (text.empty()) return;   // an empty field keeps its values
    bool converted = false;
    if (editType_ == etInteger) {
        if (const auto v = ReadInt32(text)) {
            // The value property keeps the low 16 bits, as a signed number.
            valueInteger_ = static_cast<std::int16_t>(static_cast<std::uint16_t>(*v & 0xFFFF));
            converted = true;
        }
    } else if (const auto v = ReadDecimal(text, SystemDecimalSeparator())) {
        valueFloat_ = *v;
        converted = true;
    }
    if (!converted) {
        // Silently: the text stays as it is and the focus moves on.
        valueInteger_ = 0;
        valueFloat_ = 0.0L;
    }
}

void RegisterEditNClass()
{
    RegisterControlClass("TEditN", [](TComponent* owner) -> TControl* { return new TEditN(owner); });
}
