// The stored form of passwords and the matching rule of the word-list lock.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/Passwords.h"
#include "platform/Text.h"
#include "tests/support/QuickPasswords.h"

namespace {

// Few iterations keep the tests quick; the rule is the same at any count.
AnsiString Quick(const AnsiString& password) { return MakeStoredPassword(password, 1000); }

TEST(StoredPassword, IsOnePrintableIniLineOfAtMost255Characters)
{
    AnsiString v = MakeStoredPassword("bolgu", StoredPasswordIterations);
    EXPECT_TRUE(IsStoredPassword(v));
    EXPECT_LE(v.size(), 255u);
    for (char c : v) {
        EXPECT_GE(static_cast<unsigned char>(c), 0x21) << v;
        EXPECT_LT(static_cast<unsigned char>(c), 0x7F) << v;
        EXPECT_NE(c, ';');
    }
    EXPECT_EQ(v.find("bolgu"), AnsiString::npos);
    EXPECT_NE(v.find("$600000$"), AnsiString::npos);
}

TEST(StoredPassword, TwoFormsOfOnePasswordDifferAndBothMatch)
{
    AnsiString a = Quick("bolgu"), b = Quick("bolgu");
    EXPECT_NE(a, b);
    EXPECT_TRUE(PasswordMatches("bolgu", a));
    EXPECT_TRUE(PasswordMatches("bolgu", b));
}

TEST(StoredPassword, MatchesOnlyTheExactTextLetterCaseIncluded)
{
    AnsiString v = Quick(ansi("Ærø9"));
    EXPECT_TRUE(PasswordMatches(ansi("Ærø9"), v));
    for (const char* typed : {"ærø9", "ÆRØ9", "Ærø", "Ærø9 ", "", "ERROR"})
        EXPECT_FALSE(PasswordMatches(ansi(typed), v)) << typed;
}

TEST(StoredPassword, TheEmptyPasswordIsTheEmptyValueAndMatchesOnlyTheEmptyText)
{
    EXPECT_EQ(MakeStoredPassword(""), "");
    EXPECT_TRUE(PasswordMatches("", ""));
    EXPECT_FALSE(PasswordMatches(" ", ""));
    EXPECT_FALSE(PasswordMatches("x", ""));
}

TEST(StoredPassword, APlainTextValueOpensWithExactlyThatText)
{
    EXPECT_TRUE(PasswordMatches("Hemmelig", "Hemmelig"));
    for (const char* typed : {"hemmelig", "HEMMELIG", "Hemmeli", "Hemmeligx", ""})
        EXPECT_FALSE(PasswordMatches(typed, "Hemmelig")) << typed;
}

TEST(StoredPassword, WhatAFailedReadYieldsNeverMatches)
{
    for (const char* typed : {"ERROR", "error", "", "bolgu"})
        EXPECT_FALSE(PasswordMatches(typed, "ERROR")) << typed;
}

TEST(StoredPassword, AMalformedStoredFormNeverMatchesNorHangs)
{
    const AnsiString good = Quick("bolgu");
    const std::string salt = good.substr(good.find('$', 14) + 1, 32);
    const std::string digest = good.substr(good.rfind('$') + 1);
    const std::string cases[] = {
        "PBKDF2-SHA512$1000$" + salt + "$" + digest,             // another marker
        "PBKDF2-SHA256$0$" + salt + "$" + digest,                // count 0
        "PBKDF2-SHA256$4000000000$" + salt + "$" + digest,       // absurd count
        "PBKDF2-SHA256$99999999999999999999$" + salt + "$" + digest,
        "PBKDF2-SHA256$-1000$" + salt + "$" + digest,
        "PBKDF2-SHA256$1000$" + salt.substr(0, 20) + "$" + digest,  // cut salt
        "PBKDF2-SHA256$1000$" + salt + "$" + digest.substr(0, 63),   // cut digest
        "PBKDF2-SHA256$1000$" + salt + "$" + digest + "00",
        "PBKDF2-SHA256$1000$" + salt + digest,                   // no separator
        "PBKDF2-SHA256$1000$" + std::string(32, 'g') + "$" + digest,
        "PBKDF2-SHA256$",
        "PBKDF2-SHA256",
        "PBKDF2",
    };
    auto start = std::chrono::steady_clock::now();
    for (const auto& v : cases) {
        EXPECT_FALSE(IsStoredPassword(v)) << v;
        EXPECT_FALSE(PasswordMatches("bolgu", v)) << v;
        EXPECT_FALSE(PasswordMatches(v, v)) << v;   // not read as a plain-text password either
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// The count a stored value may carry is 1,000 to 2,000,000: one just past the bound
// is no stored form, and is never stretched (a count of millions would take seconds).
TEST(StoredPassword, ACountJustOutsideTheBoundsIsNoStoredForm)
{
    const AnsiString good = Quick("bolgu");
    const std::string rest = good.substr(good.find('$', 14));   // $salt$digest
    struct Case {
        const char* count;
        bool stored;
    };
    for (const Case& c : {Case{"999", false}, Case{"1000", true}, Case{"2000000", true}, Case{"2000001", false},
                          Case{"9999999", false}}) {
        const std::string v = std::string("PBKDF2-SHA256$") + c.count + rest;
        EXPECT_EQ(IsStoredPassword(v), c.stored) << v;
        if (c.stored) continue;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(PasswordMatches("bolgu", v)) << v;
        EXPECT_FALSE(PasswordMatches(v, v)) << v;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << v;
    }
}

TEST(StoredPassword, ACountOutsideTheAcceptedRangeIsRefusedWhenMaking)
{
    EXPECT_THROW(MakeStoredPassword("x", 0), std::invalid_argument);
    EXPECT_THROW(MakeStoredPassword("x", 2000001), std::invalid_argument);
}

TEST(PasswordSettings, AreSuppliedInStoredFormAndOpenWithTheirWords)
{
    // The settings the programs run with: those in force before the suite put its
    // quick ones in place.
    const PasswordSettings shipped = quick_passwords::SettingsBefore;
    EXPECT_EQ(shipped.changePasswordCodeWord, ShippedPasswordSettings().changePasswordCodeWord);
    EXPECT_EQ(shipped.defaultPassword, ShippedPasswordSettings().defaultPassword);
    EXPECT_EQ(shipped.iterations, 600000u);
    const AnsiString count = "$" + std::to_string(StoredPasswordIterations) + "$";
    EXPECT_NE(shipped.defaultPassword.find(count), AnsiString::npos) << shipped.defaultPassword;
    EXPECT_NE(shipped.changePasswordCodeWord.find(count), AnsiString::npos) << shipped.changePasswordCodeWord;
    ASSERT_TRUE(IsStoredPassword(shipped.defaultPassword));
    ASSERT_TRUE(IsStoredPassword(shipped.changePasswordCodeWord));
    EXPECT_TRUE(PasswordMatches("bolgu", shipped.defaultPassword));
    EXPECT_TRUE(PasswordMatches("tuskad", shipped.changePasswordCodeWord));
    EXPECT_FALSE(PasswordMatches("tuskad", shipped.defaultPassword));
    EXPECT_FALSE(PasswordMatches("BOLGU", shipped.defaultPassword));
}

TEST(PasswordSettings, TheSettingsInForceAreWhatTheProgramsUseAndWrite)
{
    // While other settings are in force, the two words and new stored forms follow them.
    const PasswordSettings mine{MakeStoredPassword("kode", 1000), MakeStoredPassword("start", 1000), 1500};
    const PasswordSettings before = UsePasswordSettings(mine);
    EXPECT_EQ(ChangePasswordCodeWord(), mine.changePasswordCodeWord);
    EXPECT_EQ(DefaultPassword(), mine.defaultPassword);
    EXPECT_NE(MakeStoredPassword("x").find("$1500$"), AnsiString::npos);
    // nullopt: the shipped ones again.
    EXPECT_EQ(UsePasswordSettings(std::nullopt).defaultPassword, mine.defaultPassword);
    EXPECT_EQ(DefaultPassword(), ShippedPasswordSettings().defaultPassword);
    EXPECT_EQ(ChangePasswordCodeWord(), ShippedPasswordSettings().changePasswordCodeWord);
    UsePasswordSettings(before);
    EXPECT_EQ(DefaultPassword(), before.defaultPassword);
}

// Neither word may be written in clear into what ships: the sources of the programs,
// their benchmarks and tools, the data files beside them, or the built executables
// next to this test. Only the tests name them.
TEST(PasswordSettings, NeitherWordShipsInClear)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    const fs::path src = VOMBEL_SOURCE_DIR;
    for (const char* dir : {"common", "board", "grid", "platform", "qt", "apps", "data", "resources",
                            "bench", "fuzz", "tools", "scripts", "cmake"}) {
        if (!fs::exists(src / dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(src / dir))
            if (e.is_regular_file()) files.push_back(e.path());
    }
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* exe : {"vomklavr", "plinte16"})
        if (fs::exists(bin / exe)) files.push_back(bin / exe);
    ASSERT_GT(files.size(), 20u);
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::string bytes(static_cast<std::size_t>(fs::file_size(f)), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        for (const char* word : {"bolgu", "Bolgu", "BOLGU", "tuskad", "Tuskad", "TUSKAD"})
            EXPECT_EQ(bytes.find(word), std::string::npos) << word << " in " << f;
    }
}

}  // namespace

// Matches run on threads of their own give what the match on this thread gives,
// several at once, for every kind of stored value.
TEST(StoredPassword, MatchesOnOtherThreadsGiveTheSameResults)
{
    const AnsiString stored = Quick("bolgu");
    const AnsiString values[] = {stored, Quick("tuskad"), "", "hemmelig", "ERROR", "PBKDF2-SHA256$0$00$00"};
    const AnsiString typed[] = {"bolgu", "Bolgu", "tuskad", "", "hemmelig", "ERROR", "x"};
    std::vector<std::future<bool>> running;
    std::vector<bool> expected;
    for (const AnsiString& v : values)
        for (const AnsiString& t : typed) {
            running.push_back(PasswordMatchesAsync(t, v));
            expected.push_back(PasswordMatches(t, v));
        }
    for (std::size_t i = 0; i < running.size(); ++i) EXPECT_EQ(running[i].get(), expected[i]) << i;
    EXPECT_TRUE(expected.front());   // the table holds matches, not only refusals
}
