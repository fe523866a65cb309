// The letters dealt and the order of the word lists: the letter table of each
// game language, and the alphabetical order of each language's lists as a sort key.

#include "board/Klavredi.h"

#include <initializer_list>
#include <vector>

#include "platform/Text.h"

// ---------------------------------------------------------------- letter tables

namespace {

struct Weight {
    const char* letter;   // UTF-8
    int weight;
};

std::vector<char> BuildTable(std::initializer_list<Weight> weights)
{
    std::vector<char> t;
    for (const Weight& w : weights) t.insert(t.end(), w.weight, ansi(w.letter)[0]);
    return t;
}

const std::vector<char>& DanishTable()
{
    static const std::vector<char> t = BuildTable({
        {"A", 10}, {"B", 3}, {"C", 1}, {"D", 3}, {"E", 11}, {"F", 3}, {"G", 3}, {"H", 3},
        {"I", 11}, {"J", 2}, {"K", 3}, {"L", 3}, {"M", 3}, {"N", 3}, {"O", 9}, {"P", 3},
        {"Q", 1}, {"R", 3}, {"S", 3}, {"T", 3}, {"U", 10}, {"V", 3}, {"W", 1}, {"X", 1},
        {"Y", 9}, {"Z", 1}, {"Æ", 7}, {"Ø", 12}, {"Å", 8}});
    return t;
}

const std::vector<char>& EnglishTable()
{
    static const std::vector<char> t = BuildTable({
        {"A", 10}, {"B", 3}, {"C", 2}, {"D", 3}, {"E", 10}, {"F", 3}, {"G", 3}, {"H", 3},
        {"I", 11}, {"J", 2}, {"K", 3}, {"L", 3}, {"M", 3}, {"N", 3}, {"O", 9}, {"P", 3},
        {"Q", 1}, {"R", 3}, {"S", 3}, {"T", 3}, {"U", 10}, {"V", 3}, {"W", 6}, {"X", 1},
        {"Y", 4}, {"Z", 1}});
    return t;
}

const std::vector<char>& GermanTable()
{
    static const std::vector<char> t = BuildTable({
        {"A", 10}, {"B", 3}, {"C", 1}, {"D", 3}, {"E", 11}, {"F", 3}, {"G", 3}, {"H", 3},
        {"I", 11}, {"J", 2}, {"K", 3}, {"L", 3}, {"M", 3}, {"N", 3}, {"O", 9}, {"P", 3},
        {"Q", 1}, {"R", 3}, {"S", 3}, {"T", 3}, {"U", 10}, {"V", 3}, {"W", 1}, {"X", 1},
        {"Y", 6}, {"Z", 6}, {"Ä", 7}, {"Ö", 7}, {"Ü", 7}, {"ß", 4}});
    return t;
}

}   // namespace

std::span<const char> LetterTable(TLanguage language)
{
    switch (language) {
    case TLanguage::Danish: return DanishTable();
    case TLanguage::German: return GermanTable();
    case TLanguage::English: break;
    }
    return EnglishTable();
}

// ---------------------------------------------------------------- alphabetical order

namespace {

// Danish: letter case ignored; Æ, Ø, Å after Z, in that order.
AnsiString DanishKey(std::string_view line)
{
    AnsiString k;
    k.reserve(line.size());
    for (char c : line) {
        const auto u = static_cast<unsigned char>(AnsiUpperChar(c));
        if (u == 0xC6) k += '\x5B';        // Æ
        else if (u == 0xD8) k += '\x5C';   // Ø
        else if (u == 0xC5) k += '\x5D';   // Å
        else k += static_cast<char>(u);
    }
    return k;
}

// English: letter case ignored.
AnsiString EnglishKey(std::string_view line)
{
    return AnsiUpperCase(line);
}

// German: letter case ignored; Ä, Ö, Ü filed with A, O, U and ß as SS. A word
// equal so to another (APFEL, ÄPFEL) comes after the one without the umlaut.
AnsiString GermanKey(std::string_view line)
{
    AnsiString k;
    k.reserve(line.size() + 2);
    for (char c : line) {
        const auto u = static_cast<unsigned char>(AnsiUpperChar(c));
        if (u == 0xC4) k += 'A';         // Ä
        else if (u == 0xD6) k += 'O';    // Ö
        else if (u == 0xDC) k += 'U';    // Ü
        else if (u == 0xDF) k += "SS";   // ß
        else k += static_cast<char>(u);
    }
    return k;
}

}   // namespace

TStringList::TSortKey WordSortKey(TLanguage language)
{
    switch (language) {
    case TLanguage::Danish: return DanishKey;
    case TLanguage::German: return GermanKey;
    case TLanguage::English: break;
    }
    return EnglishKey;
}
