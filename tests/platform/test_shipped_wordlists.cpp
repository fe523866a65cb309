// Checks the twelve word-list files shipped in data/: the format both games read, the
// size bound of the lists the letter-grid game loads into text boxes, the letters the
// tiles can carry, the common child words every list of its kind must know, that no list
// holds a word of the blocklists (tools/blocklist, with their word families) or of the
// lists of names, brands and abbreviations (tools/notwords), and that no list falls below
// what the games need.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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
        {"2bogstav.wdl", 2, "ÆØÅ", {"OG", "ER", "SØ", "ÆG", "ÅR", "IS", "KO", "BI", "JA", "NU"}},
        {"3bogstav.wdl", 3, "ÆØÅ", {"HUS", "BIL", "KAT", "BLÅ", "GÅS", "KØB", "SOL", "MOR", "FAR", "BOG",
                                    "SKO", "TOG", "LEG", "DYR", "ABE", "MUS", "RØD", "ØJE", "ØRE", "FOD"}},
        {"4bogstav.wdl", 4, "ÆØÅ", {"HUSE", "SKOV", "HEST", "ÆBLE", "HUND", "FISK", "BORD", "MÆLK", "SKIB",
                                    "STOL", "BOLD", "LEGE"}},
        {"5bogstav.wdl", 5, "ÆØÅ", {"ÆBLER", "HUSET", "SKOLE", "FÅRET", "HESTE", "KATTE", "DRENG", "BAMSE",
                                    "TRÆER", "BAGER"}},
        {"2letters.wdl", 2, "", {"AN", "IS", "TO", "UP", "GO", "ME", "WE", "NO"}},
        {"3letters.wdl", 3, "", {"CAT", "DOG", "SUN", "THE", "BED", "BUS", "CUP", "EGG", "HAT", "PIG", "RED",
                                 "TOY", "BOX", "FOX", "RUN", "SEA", "ZOO"}},
        {"4letters.wdl", 4, "", {"TREE", "FISH", "BOOK", "BALL", "BIRD", "CAKE", "DUCK", "FROG", "MILK", "RAIN",
                                 "SHIP", "STAR"}},
        {"5letters.wdl", 5, "", {"HOUSE", "APPLE", "WATER", "HORSE", "TRAIN", "CHAIR", "BREAD", "CLOUD", "GRASS",
                                 "MOUSE", "PLANT", "SMILE"}},
        {"2buchst.wdl", 2, "ÄÖÜß", {"JA", "ZU", "ÖL", "Aß", "DU", "ER", "EI", "UM"}},
        {"3buchst.wdl", 3, "ÄÖÜß", {"BÄR", "FUß", "UHR", "TÜR", "AST", "HUT", "KUH", "OMA", "OPA", "ZOO", "BUS",
                                    "EIS", "TAG", "ROT"}},
        {"4buchst.wdl", 4, "ÄÖÜß", {"HAUS", "BAUM", "KÄSE", "MÖWE", "HUND", "BALL", "BOOT", "BROT", "MAUS",
                                    "ROSE", "SAFT", "KIND"}},
        {"5buchst.wdl", 5, "ÄÖÜß", {"BÜHNE", "STUHL", "BLUME", "GRÖßE", "APFEL", "KATZE", "VOGEL", "PFERD",
                                    "SCHAF", "BIRNE", "WOLKE", "LAMPE"}},
    };
    return lists;
}

// The letter-grid game loads the 2- and 3-letter lists whole into text boxes.
constexpr std::size_t memoLimit = 32758;

bool isTileLetter(char c, const AnsiString& national)
{
    return (c >= 'A' && c <= 'Z') || national.find(c) != AnsiString::npos;
}

// The order a reader of the language files the words in: Danish Æ, Ø, Å after Z in
// that order; German Ä, Ö, Ü with A, O, U and ß as SS, the plain word first when two
// are so equal; English A to Z. The pair compares the filing bytes, then the bytes.
std::pair<std::string, std::string> filingKey(const std::string& word, const AnsiString& national)
{
    std::string key;
    for (char c : word) {
        const auto u = static_cast<unsigned char>(c);
        if (national == ansi("ÆØÅ") && (u == 0xC6 || u == 0xD8 || u == 0xC5))
            key += static_cast<char>(u == 0xC6 ? 0x5B : u == 0xD8 ? 0x5C : 0x5D);
        else if (national == ansi("ÄÖÜß") && u == 0xC4) key += 'A';
        else if (national == ansi("ÄÖÜß") && u == 0xD6) key += 'O';
        else if (national == ansi("ÄÖÜß") && u == 0xDC) key += 'U';
        else if (national == ansi("ÄÖÜß") && u == 0xDF) key += "SS";
        else key += c;
    }
    return {key, word};
}

// The words of a shipped file, as code page 1252 bytes (the format test checks the
// line ends; here a line is what precedes CR LF).
std::vector<std::string> ShippedWords(const std::string& fileName)
{
    std::ifstream in(std::string(VOMBEL_SOURCE_DIR) + "/data/" + fileName, std::ios::binary);
    EXPECT_TRUE(in.good()) << fileName << " is missing";
    std::vector<std::string> words;
    for (std::string line; std::getline(in, line);) words.push_back(line.substr(0, line.find('\r')));
    return words;
}

bool Holds(const std::vector<std::string>& words, const char* utf8Word)
{
    return std::find(words.begin(), words.end(), ansi(utf8Word)) != words.end();
}

// The first field of each line of a data file of the word-list tool (UTF-8, # comments),
// in code page 1252 as the lists hold it.
std::vector<std::string> ToolEntries(const std::string& relativePath)
{
    std::ifstream in(std::string(VOMBEL_SOURCE_DIR) + "/tools/" + relativePath);
    EXPECT_TRUE(in.good()) << relativePath << " is missing";
    std::vector<std::string> entries;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string first;
        if (fields >> first && first[0] != '#') entries.push_back(ansi(first));
    }
    return entries;
}

// A language's blocklist read as the tool reads it: WORD takes that word, STEM* every word
// that begins with STEM (the word family), !WORD keeps an innocent word a family catches.
struct Blocklist {
    std::set<std::string> words, kept;
    std::vector<std::string> stems;

    explicit Blocklist(const std::string& code)
    {
        for (const std::string& e : ToolEntries("blocklist/" + code + ".txt")) {
            if (e[0] == '!') kept.insert(e.substr(1));
            else if (e.back() == '*') stems.push_back(e.substr(0, e.size() - 1));
            else words.insert(e);
        }
    }
    bool Takes(const std::string& word) const
    {
        if (kept.count(word)) return false;
        if (words.count(word)) return true;
        return std::any_of(stems.begin(), stems.end(),
                           [&](const std::string& stem) { return word.rfind(stem, 0) == 0; });
    }
};

struct ListLanguage {
    const char* code;  // names the language's files in tools/blocklist and tools/notwords
    std::vector<const char*> files;
};

const ListLanguage kLanguages[] = {
    {"da", {"2bogstav.wdl", "3bogstav.wdl", "4bogstav.wdl", "5bogstav.wdl"}},
    {"en", {"2letters.wdl", "3letters.wdl", "4letters.wdl", "5letters.wdl"}},
    {"de", {"2buchst.wdl", "3buchst.wdl", "4buchst.wdl", "5buchst.wdl"}},
};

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
                // Strictly ascending in the language's order: sorted and without repeats.
                const std::string& before = words.back();
                ASSERT_LT(filingKey(before, national), filingKey(word, national))
                    << "line " << words.size() + 1 << ": " << word << " after " << before;
            }
            words.push_back(word);
            pos = lf + 1;
        }

        for (const char* known : list.knownWords) {
            const AnsiString word = ansi(known);
            EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << known << " is missing";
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

TEST(ShippedWordLists, NoListHoldsAWordTheBlocklistsTake)
{
    for (const ListLanguage& language : kLanguages) {
        SCOPED_TRACE(language.code);
        const Blocklist blocklist(language.code);
        // Dozens of entries per language: a file that reads as empty would pass below.
        ASSERT_GE(blocklist.words.size() + blocklist.stems.size(), 30u);
        for (const char* file : language.files) {
            for (const std::string& word : ShippedWords(file))
                EXPECT_FALSE(blocklist.Takes(word)) << file << ": " << utf8(word);
        }
    }
}

// A family entry takes a word's inflections and the compounds it starts, and leaves
// alone the innocent words that only look alike; those stay in the lists.
TEST(ShippedWordLists, TheBlocklistsTakeWholeFamiliesAndKeepLookAlikes)
{
    struct Case {
        const char* code;
        const char* file;
        const char* word;
        bool taken;
    };
    const Case cases[] = {
        {"en", "4letters.wdl", "ARSE", true},   {"en", "5letters.wdl", "ARSES", true},
        {"en", "4letters.wdl", "SEXY", true},   {"en", "5letters.wdl", "SEXES", true},
        {"en", "5letters.wdl", "RAPED", true},  {"en", "5letters.wdl", "COONS", true},
        {"en", "5letters.wdl", "DOPEY", true},  {"en", "5letters.wdl", "GYPSY", true},
        {"en", "5letters.wdl", "NIGGA", true},  {"en", "3letters.wdl", "SEX", true},
        {"da", "5bogstav.wdl", "NEGER", true},  {"da", "5bogstav.wdl", "NEGRE", true},
        {"da", "3bogstav.wdl", "RØV", true},    {"da", "5bogstav.wdl", "RØVEN", true},
        {"da", "5bogstav.wdl", "HORER", true},  {"da", "5bogstav.wdl", "PIKKE", true},
        {"da", "5bogstav.wdl", "SKIDE", true},  {"da", "5bogstav.wdl", "MULAT", true},
        {"da", "4bogstav.wdl", "PULE", true},   {"da", "5bogstav.wdl", "NARKO", true},
        {"de", "5buchst.wdl", "HUREN", true},   {"de", "5buchst.wdl", "FICKT", true},
        {"de", "5buchst.wdl", "NEGRO", true},   {"de", "5buchst.wdl", "PISST", true},
        {"de", "5buchst.wdl", "BUMST", true},   {"de", "4buchst.wdl", "MOHR", true},
        {"de", "5buchst.wdl", "NUTTE", true},   {"de", "3buchst.wdl", "SEX", true},
        // Innocent words that only look alike, in the lists.
        {"da", "3bogstav.wdl", "FAG", false},   {"da", "3bogstav.wdl", "TIT", false},
        {"da", "4bogstav.wdl", "SLUT", false},  {"da", "4bogstav.wdl", "FART", false},
        {"da", "5bogstav.wdl", "SKIDT", false}, {"da", "5bogstav.wdl", "RØVER", false},
        {"da", "5bogstav.wdl", "FAGOT", false}, {"da", "5bogstav.wdl", "SAMBO", false},
        {"de", "3buchst.wdl", "ASS", false},    {"de", "3buchst.wdl", "ABO", false},
        {"de", "4buchst.wdl", "DICK", false},   {"de", "5buchst.wdl", "SEXTE", false},
        {"de", "5buchst.wdl", "WANKE", false},  {"de", "4buchst.wdl", "HEIL", false},
        {"en", "5letters.wdl", "CUMIN", false}, {"en", "5letters.wdl", "TOKEN", false},
        {"en", "5letters.wdl", "JAPAN", false}, {"en", "5letters.wdl", "ASSET", false},
        {"en", "5letters.wdl", "COCKY", false}, {"en", "5letters.wdl", "CRAPS", false},
        {"en", "5letters.wdl", "SPICE", false}, {"en", "5letters.wdl", "SPICY", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.word);
        EXPECT_EQ(Blocklist(c.code).Takes(ansi(c.word)), c.taken);
        EXPECT_EQ(Holds(ShippedWords(c.file), c.word), !c.taken);
    }
}

// Names, brands, abbreviations and letter names are no words a child is marked right for,
// nor hidden target words of the letter-grid game.
TEST(ShippedWordLists, NoListHoldsANameBrandOrAbbreviation)
{
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"3bogstav.wdl", {"DNA", "EDB", "ABC", "NGO", "PDA", "ETA", "CIS", "LEX", "TAO"}},
        {"4bogstav.wdl", {"AIDS", "JENS"}},
        {"5bogstav.wdl", {"EMACS", "CDROM", "BODIL", "OSCAR", "YATZY"}},
        {"3letters.wdl", {"SOS", "AMP", "ALT", "CHI", "RHO", "ETA", "ZED", "HOC", "QUA"}},
        {"4letters.wdl", {"ABBR", "DEPT", "GOVT", "ASST", "MISC", "NATL", "AWOL", "XREF"}},
        {"5letters.wdl", {"ASSOC", "CONTD", "XTERM", "STDIO", "TASER", "SMURF"}},
        {"3buchst.wdl", {"UWE", "ULM", "ABB", "MUX", "SUN", "JOY", "EVA", "ROM", "TIM", "MAX", "PHI"}},
        {"4buchst.wdl", {"ANNA", "OTTO", "OPEL", "ALDI", "NATO", "BLÜM", "ELBE", "KÖLN", "EVTL"}},
        {"5buchst.wdl", {"OBAMA", "PARIS", "BAFÖG", "ANTON", "NOKIA", "STASI", "JESUS"}},
    };
    for (const auto& [file, notWords] : cases) {
        SCOPED_TRACE(file);
        const std::vector<std::string> words = ShippedWords(file);
        for (const char* w : notWords) EXPECT_FALSE(Holds(words, w)) << w;
    }
    // And every entry of the tool's lists of them.
    for (const ListLanguage& language : kLanguages) {
        SCOPED_TRACE(language.code);
        const std::vector<std::string> notWords = ToolEntries(std::string("notwords/") + language.code + ".txt");
        ASSERT_GE(notWords.size(), 25u);
        for (const char* file : language.files) {
            const std::vector<std::string> words = ShippedWords(file);
            const std::set<std::string> held(words.begin(), words.end());
            for (const std::string& w : notWords) EXPECT_EQ(held.count(w), 0u) << file << ": " << utf8(w);
        }
    }
}

// What the games need of a list. The letter-grid game draws its target words from the
// 3-letter list and never its first line, so it needs two words at the least; a child
// plays many rounds before the pool runs down to its last line and refills with the same
// words, so the list must be long enough that targets seldom come again in a sitting.
// The board game looks up every word of 2 to 5 letters that a child forms from the dealt
// tiles: short lists mark good words wrong. The floors leave room below the lists' sizes.
TEST(ShippedWordLists, NoListFallsBelowWhatTheGamesNeed)
{
    const std::size_t floorOfLength[] = {0, 0, 25, 250, 1000, 2500};
    for (const ListLanguage& language : kLanguages) {
        for (std::size_t i = 0; i < language.files.size(); ++i) {
            SCOPED_TRACE(language.files[i]);
            EXPECT_GE(ShippedWords(language.files[i]).size(), floorOfLength[i + 2]);
        }
    }
}
