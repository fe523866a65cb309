// Checks the twelve word-list files shipped in data/: the format both games read, the
// size bound of the lists the letter-grid game loads into text boxes, the letters the
// tiles can carry, and a few words every list of its kind must know.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Text.h"

namespace {

struct ShippedList {
    const char* fileName;
    std::size_t length;           // letters in every word
    const char* nationalLetters;  // letters beyond A-Z that the language's tiles carry
    std::vector<const char*> knownWords;
};

const std::vector<ShippedList>& shippedLists()
{
    static const std::vector<ShippedList> lists = {
        {"2bogstav.wdl", 2, "ÆØÅ", {"OG", "ER", "SØ", "ÆG", "ÅR"}},
        {"3bogstav.wdl", 3, "ÆØÅ", {"HUS", "BIL", "KAT", "BLÅ", "GÅS", "KØB"}},
        {"4bogstav.wdl", 4, "ÆØÅ", {"HUSE", "SKOV", "HEST", "ÆBLE"}},
        {"5bogstav.wdl", 5, "ÆØÅ", {"ÆBLER", "HUSET", "SKOLE", "FÅRET"}},
        {"2letters.wdl", 2, "", {"AN", "IS", "TO", "UP"}},
        {"3letters.wdl", 3, "", {"CAT", "DOG", "SUN", "THE"}},
        {"4letters.wdl", 4, "", {"TREE", "FISH", "BOOK"}},
        {"5letters.wdl", 5, "", {"HOUSE", "APPLE", "WATER"}},
        {"2buchst.wdl", 2, "ÄÖÜß", {"JA", "ZU", "ÖL", "Aß"}},
        {"3buchst.wdl", 3, "ÄÖÜß", {"BÄR", "FUß", "UHR", "TÜR", "AST"}},
        {"4buchst.wdl", 4, "ÄÖÜß", {"HAUS", "BAUM", "KÄSE", "MÖWE"}},
        {"5buchst.wdl", 5, "ÄÖÜß", {"BÜHNE", "STUHL", "BLUME", "GRÖßE"}},
    };
    return lists;
}

// The letter-grid game loads the 2- and 3-letter lists whole into text boxes.
constexpr std::size_t memoLimit = 32758;

bool isTileLetter(char c, const AnsiString& national)
{
    return (c >= 'A' && c <= 'Z') || national.find(c) != AnsiString::npos;
}

}  // namespace

TEST(ShippedWordLists, EachFileHoldsSortedUniqueCapitalWordsOfItsLength)
{
    for (const ShippedList& list : shippedLists()) {
        SCOPED_TRACE(list.fileName);
        const std::string path = std::string(VOMBEL_SOURCE_DIR) + "/data/" + list.fileName;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in.good()) << path << " is missing";
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        ASSERT_FALSE(bytes.empty());

        if (list.length <= 3) {
            EXPECT_LE(bytes.size(), memoLimit);
        }

        // Split into lines, each of which must end in CR LF.
        const AnsiString national = ansi(list.nationalLetters);
        std::vector<std::string> words;
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            const std::size_t lf = bytes.find('\n', pos);
            ASSERT_NE(lf, std::string::npos) << "last line has no line end";
            ASSERT_GT(lf, pos) << "line " << words.size() + 1 << " ends in a bare LF";
            ASSERT_EQ(bytes[lf - 1], '\r') << "line " << words.size() + 1 << " ends in a bare LF";
            const std::string word = bytes.substr(pos, lf - 1 - pos);
            ASSERT_EQ(word.find('\r'), std::string::npos)
                << "lone CR inside line " << words.size() + 1;
            ASSERT_EQ(word.size(), list.length) << "line " << words.size() + 1 << ": " << word;
            for (char c : word) {
                ASSERT_TRUE(isTileLetter(c, national))
                    << "line " << words.size() + 1 << ": byte 0x" << std::hex
                    << (static_cast<unsigned>(c) & 0xFF) << " is not a tile letter";
            }
            if (!words.empty()) {
                // Strictly ascending bytes (std::string compares them unsigned, so
                // Æ 0xC6 sorts after Z): sorted and without repeats.
                const std::string& before = words.back();
                ASSERT_LT(before, word)
                    << "line " << words.size() + 1 << ": " << word << " after " << before;
            }
            words.push_back(word);
            pos = lf + 1;
        }

        for (const char* known : list.knownWords) {
            const AnsiString word = ansi(known);
            EXPECT_TRUE(std::binary_search(words.begin(), words.end(), word))
                << known << " is missing";
        }
    }
}

// A child is marked wrong for a word the list lacks and right for one it holds: the
// short lists hold no abbreviations, symbols or letter names.
TEST(ShippedWordLists, TheShortListsHoldNoAbbreviations)
{
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"2letters.wdl", {"CU", "YD", "YR", "EM", "ES", "EA", "CA", "NU", "XI", "MU", "OZ", "ID"}},
        {"2buchst.wdl", {"CA", "CO", "SA", "EO", "AR", "XI", "PI"}},
        {"3letters.wdl", {"ETC", "ADJ", "HWY", "YRS", "INC", "VIZ"}},
        {"3buchst.wdl", {"USW", "OKT", "TEL", "ETC", "BEZ", "DTO"}},
    };
    for (const auto& [file, abbreviations] : cases) {
        SCOPED_TRACE(file);
        std::ifstream in(std::string(VOMBEL_SOURCE_DIR) + "/data/" + file, std::ios::binary);
        ASSERT_TRUE(in.good());
        std::vector<std::string> words;
        for (std::string line; std::getline(in, line);) words.push_back(line.substr(0, line.find('\r')));
        EXPECT_GE(words.size(), 25u);
        for (const char* a : abbreviations)
            EXPECT_EQ(std::count(words.begin(), words.end(), a), 0) << a;
    }
}
