// The interface-text files and the interface language: the 31 texts of section
// Form1, the menu items that switch the language, and the shipped files.

#include <set>

#include "platform/IniFiles.h"

#include "tests/board/BoardFixture.h"

namespace {

// Section Form1: key, component, whether the key sets the hint.
struct Key {
    // Must match the key in the ini file letter for letter, because NamedTexts also builds the
    // expected value from it.
    const char* key;
    const char* component;
    // False means the key sets the caption. For a menu item the flag is not looked at, since
    // Applied returns the item's caption before reaching it.
    bool hint;
};
// The order is part of the contract: the first test compares it with the order in which the
// controls report their changes. A component with both a caption and a hint, such as LukKnap, has
// two rows that need not be neighbours.
const Key kForm1[] = {
    {"LMDLabel1Caption", "LMDLabel1", false},   {"LMDLabel2Caption", "LMDLabel2", false},
    {"LMDLabel4Caption", "LMDLabel4", false},   {"LMDLabel5Caption", "LMDLabel5", false},
    {"LMDLabel6Caption", "LMDLabel6", false},   {"AllPointLabHint", "AllPointLab", true},
    {"NyBogstavLabCaption", "NyBogstavLab", false}, {"NyBogstavLabHint", "NyBogstavLab", true},
    {"FortrydKnapHint", "FortrydKnap", true},   {"NytSpilKnapHint", "NytSpilKnap", true},
    {"ListeKnapHint", "ListeKnap", true},       {"SprogKnapHint", "SprogKnap", true},
    {"LukKnapHint", "LukKnap", true},           {"SkemaKnapHint", "SkemaKnap", true},
    {"EvalKnapHint", "EvalKnap", true},         {"LukKnapCaption", "LukKnap", false},
    {"FortrydKnapCaption", "FortrydKnap", false}, {"SkemaKnapCaption", "SkemaKnap", false},
    {"EvalKnapCaption", "EvalKnap", false},     {"HelpKnapCaption", "HelpKnap", false},
    {"ListeKnapCaption", "ListeKnap", false},   {"NytSpilKnapCaption", "NytSpilKnap", false},
    {"OmKnapCaption", "OmKnap", false},         {"Dansk1Caption", "Dansk1", false},
    {"Dansk2Caption", "Dansk2", false},         {"Tysk1Caption", "Tysk1", false},
    {"Tysk2Caption", "Tysk2", false},           {"Engelsk1Caption", "Engelsk1", false},
    {"Engelsk2Caption", "Engelsk2", false},     {"SpilSprog1Caption", "SpilSprog1", false},
    {"BrugerSprog1Caption", "BrugerSprog1", false},
};
// These keys are looked up in section Form2 of the shipped files. LMDLabel1Caption and
// LukKnapCaption also occur in Form1, so a key identifies a text only together with its section.
const char* const kForm2[] = {"Form2Caption",    "LMDLabel1Caption", "GemKnap1Caption", "GemKnap2Caption",
                              "GemKnap3Caption", "GemKnap4Caption",  "LukKnapCaption",  "DanskKnapCaption",
                              "TyskKnapCaption", "EngKnapCaption"};

// A section Form1 whose every value names its key ("v:EvalKnapHint"), leaving out
// the keys in `without`.
std::string NamedTexts(const std::set<std::string>& without = {}, const char* section = "Form1")
{
    // With the key inside the value, a text that lands on the wrong component shows up as a
    // mismatch. Lines end in CR LF like those of the shipped files. Passing another section name
    // keeps the keys but puts them where a lookup in Form1 does not find them.
    std::string s = std::string("[") + section + "]\r\n";
    for (const Key& k : kForm1)
        if (!without.count(k.key)) s += std::string(k.key) + "=v:" + k.key + "\r\n";
    return s;
}

// Records which control changed caption or hint, in order.
class Recorder : public TControlView {
public:
    // The log is held by reference and shared by all recorders of a test, which gives one common
    // order across the controls. It has to outlive them.
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Changed(TProp what) override
    {
        // Changes of other properties, such as a colour, leave no entry, so they cannot disturb
        // the comparison of the log.
        if (what == TProp::Caption) log_.push_back(name_ + " caption");
        if (what == TProp::Hint) log_.push_back(name_ + " hint");
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// Adds to the board fixture the lookups these tests share: what a key has set on the form, what
// the settings file holds, and a click on a language item as the message loop would deliver it.
class InterfaceTexts : public BoardGame {
protected:
    // Each test body begins with the game running, English as interface and game language, and the
    // messages of the start already cleared.
    void SetUp() override { Start(); }

    // The text a key of section Form1 sets on the main form.
    AnsiString Applied(const Key& k) const
    {
        // A menu item is not a TControl, so it is tried first and answers with its caption.
        // Anything else has to be a control: the result of the second cast is used without a test,
        // so a row of kForm1 must name a component that exists on the form.
        TComponent* c = f1->FindComponent(k.component);
        if (auto* item = dynamic_cast<TMenuItem*>(c)) return item->Caption();
        auto* control = dynamic_cast<TControl*>(c);
        return k.hint ? control->Hint() : control->Caption();
    }

    AnsiString Setting(std::string_view key) const
    {
        // A new TIniFile is made for each call, so the answer reflects what the program has
        // written by then. "ERROR" stands for a missing key.
        return TIniFile(PathToAnsi(dir / "vomklavr.ini")).ReadString("Sprog", key, "ERROR");
    }

    void Choose(std::string_view name)
    {
        // Going through Dispatch matters for the failure cases: an exception from the handler then
        // ends as a message box in h.host.boxes instead of leaving the test.
        h.app->Dispatch([&] { f1->Get<TMenuItem>(name)->Click(); });
    }

    std::vector<AnsiString> AllTexts() const
    {
        // Element i belongs to kForm1[i]; callers rely on this when they compare two snapshots or
        // pair a text with its key.
        std::vector<AnsiString> t;
        for (const Key& k : kForm1) t.push_back(Applied(k));
        return t;
    }
};

}   // namespace

TEST_F(InterfaceTexts, TheKeysAreReadInTheirOrderAndEachAppliedAtOnce)
{
    // Replaces the English file after the start, so the texts now on the form differ from the ones
    // about to be applied and each assignment is a real change.
    dir.write("English.ini", NamedTexts());
    f1->GameLanguageEnglish = false;   // so that the button's caption changes too
    f1->GameLanguageGerman = true;
    std::vector<std::string> log;
    // The controls keep plain pointers to the recorders. Holding them by unique_ptr keeps their
    // addresses fixed while the vector grows.
    std::vector<std::unique_ptr<Recorder>> views;
    // Menu items are no TControl and are passed over. The View() test keeps a component with two
    // keys, such as LukKnap, on the one recorder it got at its first row.
    for (const Key& k : kForm1)
        if (auto* c = f1->Find<TControl>(k.component); c && !c->View()) {
            views.push_back(std::make_unique<Recorder>(log, k.component));
            c->SetView(views.back().get());
        }
    TForm3::ApplyEnglishTexts();
    // The recorders die with this function while the form belongs to the fixture, so the views are
    // taken off before anything below can leave the test.
    for (const Key& k : kForm1)
        if (auto* c = f1->Find<TControl>(k.component)) c->SetView(nullptr);

    // Built from the table rather than typed out: one entry per row whose component is a control.
    // The menu items send nothing to a recorder and are checked through their captions at the end.
    std::vector<std::string> expected;
    for (const Key& k : kForm1)
        if (f1->Find<TControl>(k.component)) expected.push_back(std::string(k.component) + (k.hint ? " hint" : " caption"));
    // The button has a recorder because SprogKnapHint is in the table, so its caption change is
    // logged as well.
    expected.push_back("SprogKnap caption");   // the language button comes after the 31 texts
    // German as game language, named in the English of the interface. The "||" marks separate the
    // lines of a caption, here one letter per line.
    EXPECT_EQ(f1->SprogKnap->Caption(), "G||E||R||M||A||N||");
    // Equality of the whole log proves more than the order: a text set twice, or a change to a
    // watched control that no key asks for, would add an entry and fail.
    EXPECT_EQ(log, expected);
    for (const Key& k : kForm1) EXPECT_EQ(Applied(k), std::string("v:") + k.key);
}

TEST_F(InterfaceTexts, AMissingKeyShowsErrorExactlyThere)
{
    // Covers the first and the last row of the table, a hint, and captions of buttons and menu
    // items.
    const char* const missing[] = {"LMDLabel1Caption", "EvalKnapHint", "LukKnapCaption",
                                   "OmKnapCaption", "Tysk2Caption", "BrugerSprog1Caption"};
    for (const char* gone : missing) {
        SCOPED_TRACE(gone);
        // The file is written afresh in each round, so the key left out in the round before is
        // back and has to replace its "ERROR" again.
        dir.write("English.ini", NamedTexts({gone}));
        TForm3::ApplyEnglishTexts();
        // Checks all rows, not just the missing one, so a gap that shifted the later texts by one
        // place would be noticed. Wrapping `gone` in std::string makes this a comparison of
        // contents, not of pointers.
        for (const Key& k : kForm1)
            EXPECT_EQ(Applied(k), k.key == std::string(gone) ? "ERROR" : std::string("v:") + k.key) << k.key;
        EXPECT_EQ(f1->LangEd->Text(), "English");
    }
}

TEST_F(InterfaceTexts, AMissingSectionShowsErrorEverywhereAndTheRoutineGoesOn)
{
    // All keys are present, but under [Form9]. The file itself exists, which is why no message is
    // expected, unlike in the case of a missing file.
    dir.write("deutsch.ini", NamedTexts({}, "Form9"));
    Choose("Tysk2");
    EXPECT_TRUE(h.host.boxes.empty());
    for (const Key& k : kForm1) EXPECT_EQ(Applied(k), "ERROR") << k.key;
    // The steps after the texts still run: LangEd, the setting and the button take the new
    // language although every text reads "ERROR".
    EXPECT_EQ(f1->LangEd->Text(), "German");
    EXPECT_EQ(Setting("Sprog"), "German");
    EXPECT_EQ(f1->SprogKnap->Caption(), "E||N||G||L||I||S||C||H");
}

TEST_F(InterfaceTexts, AnEmptyValueEmptiesItsText)
{
    // The key is left out of the generated section and added by hand with nothing after the equals
    // sign. As the file has one section, the added line still belongs to Form1.
    dir.write("English.ini", NamedTexts({"EvalKnapCaption"}) + "EvalKnapCaption=\r\n");
    TForm3::ApplyEnglishTexts();
    // A present but empty value is an empty caption, not the "ERROR" of a missing key. The hint of
    // the same button shows that the other key is unaffected.
    EXPECT_EQ(f1->Get<TButton>("EvalKnap")->Caption(), "");
    EXPECT_EQ(f1->Get<TButton>("EvalKnap")->Hint(), "v:EvalKnapHint");
}

TEST_F(InterfaceTexts, SwitchingToGermanChangesEveryTextTheSettingsTheButtonAndLangEd)
{
    // Taken while the English texts are showing, to prove later that no text was left behind.
    const auto before = AllTexts();
    Choose("Tysk2");
    EXPECT_TRUE(h.host.boxes.empty());
    EXPECT_TRUE(h.host.waves.empty());   // no click sound
    TIniFile shipped(PathToAnsi(dir / "deutsch.ini"));
    for (std::size_t i = 0; i < std::size(kForm1); ++i) {
        EXPECT_EQ(Applied(kForm1[i]), shipped.ReadString("Form1", kForm1[i].key, "ERROR")) << kForm1[i].key;
        // This also ties down the data: a German text equal to its English counterpart in the
        // shipped files would fail here even if the switch worked.
        EXPECT_NE(Applied(kForm1[i]), before[i]) << kForm1[i].key;
    }
    EXPECT_EQ(Setting("Sprog"), "German");
    // The word lists have their own setting, which belongs to the game language and must not move
    // when only the interface language changes.
    EXPECT_EQ(Setting("Lists"), "English");
    EXPECT_EQ(f1->SprogKnap->Caption(), "E||N||G||L||I||S||C||H");
    EXPECT_EQ(f1->SprogKnap->Color(), clBlue);   // the colours stay
    EXPECT_EQ(f1->LangEd->Text(), "German");
    // The three menu flags exclude each other: the newly chosen one is set and both others are
    // cleared.
    EXPECT_TRUE(f1->UserLanguageGerman);
    EXPECT_FALSE(f1->UserLanguageDanish || f1->UserLanguageEnglish);

    // The messages and the help follow.
    f1->Get<TButton>("HelpKnap")->Click();
    ASSERT_EQ(h.host.helps.size(), 1u);
    EXPECT_EQ(h.host.helps[0].file, "DEUKLAVR.HLP");
}

TEST_F(InterfaceTexts, TheButtonCaptionFollowsTheGameLanguageAndTheLastWriterWins)
{
    struct Case {
        const char* game;   // menu item of the game language
        const char* ui;     // menu item of the interface language
        const char* caption;
    };
    // All nine pairs of game and interface language. The interface language decides in which
    // tongue the game language is named: German is "TYSK" in Danish, "GERMAN" in English and
    // "DEUTSCH" in German.
    const Case cases[] = {
        {"Dansk1", "Dansk2", "D||A||N||S||K||"},       {"Tysk1", "Dansk2", "T||Y||S||K||||||"},
        {"Engelsk1", "Dansk2", "E||N||G||E||L||S||K"}, {"Dansk1", "Engelsk2", "D||A||N||I||S||H"},
        {"Tysk1", "Engelsk2", "G||E||R||M||A||N||"},   {"Engelsk1", "Engelsk2", "E||N||G||L||I||S||H"},
        {"Dansk1", "Tysk2", "D||Ä||N||I||S||C||H"},    {"Tysk1", "Tysk2", "D||E||U||T||S||C||H"},
        {"Engelsk1", "Tysk2", "E||N||G||L||I||S||C||H"},
    };
    // Switching the game language loads that language's word lists, and a missing list is reported
    // in a box. One-word lists are enough here and let the last check, that no box appeared, hold.
    const char* danishLists[] = {"2bogstav.wdl", "3bogstav.wdl", "4bogstav.wdl", "5bogstav.wdl"};
    const char* germanLists[] = {"2buchst.wdl", "3buchst.wdl", "4buchst.wdl", "5buchst.wdl"};
    for (int i = 0; i < 4; ++i) {
        dir.write(danishLists[i], "XX\r\n");
        dir.write(germanLists[i], "XX\r\n");
    }
    // State carries over from row to row. Within a row the game language comes first, so the
    // interface switch is the last to write the caption.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.ui);
        Choose(c.game);
        Choose(c.ui);
        // The caption is in the program's code page and the table in UTF-8, which matters for the
        // Ä of the Danish language in German.
        EXPECT_EQ(utf8(f1->SprogKnap->Caption()), c.caption);
    }
    // German game language under a Danish interface: the game switch writes its own.
    Choose("Dansk2");
    // Now the order is reversed and the game switch writes last. Its text pads the lines with
    // blanks, where the interface switch in the second row of the table leaves them empty, so the
    // caption tells which of the two wrote it.
    Choose("Tysk1");
    EXPECT_EQ(f1->SprogKnap->Caption(), "T||Y||S||K|| || ");
    EXPECT_TRUE(h.host.boxes.empty());
}

TEST_F(InterfaceTexts, AMissingFileIsReportedAndChangesNothingButTheMenuFlag)
{
    struct Case {
        const char* item;
        const char* file;
        const char* message;
        // Pointer to the menu flag of the language, so one loop can check a different member of
        // the form in each row.
        bool TForm1::*flag;
    };
    const Case cases[] = {
        {"Dansk2", "dansk.ini", "Cant find Danish inifile", &TForm1::UserLanguageDanish},
        {"Engelsk2", "English.ini", "Cant find English inifile", &TForm1::UserLanguageEnglish},
        {"Tysk2", "deutsch.ini", "Cant find German inifile", &TForm1::UserLanguageGerman},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        std::filesystem::remove(dir / c.file);
        // Snapshots from just before the click, so each language is compared with the state it
        // found, not with a fixed text.
        const auto texts = AllTexts();
        const AnsiString button = f1->SprogKnap->Caption();
        const auto settings = dir.read("vomklavr.ini");
        // Drops the message of the previous language; the count of one is meant per click.
        h.host.boxes.clear();
        Choose(c.item);
        ASSERT_EQ(h.host.boxes.size(), 1u);
        EXPECT_EQ(h.host.boxes[0].text, c.message);
        EXPECT_EQ(AllTexts(), texts);
        EXPECT_EQ(f1->SprogKnap->Caption(), button);
        // None of the three switches gets as far as LangEd, so it keeps the language of the start
        // in all rounds.
        EXPECT_EQ(f1->LangEd->Text(), "English");
        EXPECT_EQ(dir.read("vomklavr.ini"), settings);
        // The flag is set even though the switch failed, so it records the menu choice and not the
        // language on display.
        EXPECT_TRUE(f1->*c.flag);
    }
}

TEST_F(InterfaceTexts, TheFileNameMatchesWithoutRegardToCase)
{
    // The rename removes the old spelling, so no second file can answer for it. Writing the named
    // texts afterwards makes the caption below proof that this very file was read.
    std::filesystem::rename(dir / "English.ini", dir / "ENGLISH.INI");
    dir.write("ENGLISH.INI", NamedTexts());
    Choose("Engelsk2");
    EXPECT_TRUE(h.host.boxes.empty());
    EXPECT_EQ(f1->Get<TButton>("LukKnap")->Caption(), "v:LukKnapCaption");
}

TEST_F(InterfaceTexts, ASettingsFileThatCannotBeWrittenStopsAfterTheTexts)
{
    const AnsiString button = f1->SprogKnap->Caption();
    // A directory of the same name takes the place of the settings file, which makes the write
    // fail without depending on file permissions.
    std::filesystem::remove(dir / "vomklavr.ini");
    std::filesystem::create_directory(dir / "vomklavr.ini");
    Choose("Dansk2");
    ASSERT_EQ(h.host.boxes.size(), 1u);
    EXPECT_EQ(h.host.boxes[0].text, "Unable to write to " + PathToAnsi(dir / "vomklavr.ini"));
    TIniFile shipped(PathToAnsi(dir / "dansk.ini"));
    // The texts are all Danish already, while the button and LangEd keep their old state. This
    // fixes the order of the routine: texts, then settings, then the rest.
    for (const Key& k : kForm1) EXPECT_EQ(Applied(k), shipped.ReadString("Form1", k.key, "ERROR")) << k.key;
    EXPECT_EQ(f1->SprogKnap->Caption(), button);
    EXPECT_EQ(f1->LangEd->Text(), "English");
}

TEST_F(InterfaceTexts, TheDanishRemarkNeedsDanishChosenFromTheMenu)
{
    // Danish applied at start, from the settings file.
    dir.write("vomklavr.ini", SettingsFile("Danish", "English"));
    // Applies the language from the settings file by a route that does not pass through the menu,
    // so LangEd turns Danish while the menu flag stays unset.
    Form3->oxButton5->Click();
    EXPECT_EQ(f1->LangEd->Text(), "Danish");
    h.host.boxes.clear();
    f1->AllPointLab->Click();
    EXPECT_TRUE(h.host.boxes.empty());
    Choose("Dansk2");
    // The same click as before, now with the flag set by the menu item, brings the remark.
    f1->AllPointLab->Click();
    ASSERT_EQ(h.host.boxes.size(), 1u);
    EXPECT_EQ(h.host.BoxTexts()[0], " Du Klikkede jo på Skiltet ");
}

// ---------------------------------------------------------------- the shipped files

TEST(ShippedInterfaceTexts, EachFileHoldsEveryKeyOfTheBoardGameOnce)
{
    for (const char* name : {"dansk.ini", "English.ini", "deutsch.ini"}) {
        SCOPED_TRACE(name);
        // Reads from the source tree, not from a test folder, so the data that ships is what gets
        // checked.
        const std::filesystem::path path = std::filesystem::path(VOMBEL_SOURCE_DIR) / "data" / name;
        const auto file = ReadFileLimited(path, MaxIniFileBytes);
        ASSERT_TRUE(file);
        // The raw bytes serve the checks of line ends and duplicates, which the parsed view of
        // TIniFile below would not reveal.
        const std::string& bytes = file.bytes;
        TIniFile ini(PathToAnsi(path));
        std::set<AnsiString> texts;
        for (const Key& k : kForm1) {
            const AnsiString v = ini.ReadString("Form1", k.key, "ERROR");
            EXPECT_NE(v, "ERROR") << k.key;
            EXPECT_FALSE(v.empty()) << k.key;
            texts.insert(v);
        }
        for (const char* key : kForm2) EXPECT_NE(ini.ReadString("Form2", key, "ERROR"), "ERROR") << key;
        // Every line ends in CR LF, no key appears twice, Form1 comes first.
        std::map<std::string, int> seen;
        // The header line last seen, brackets included; it becomes the prefix of each key counted
        // below.
        std::string section;
        std::size_t start = 0, lines = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find("\r\n", start);
            // Has to be an ASSERT: with end at npos, end + 2 would wrap round to 1 and the loop
            // would start over near the top of the file.
            ASSERT_NE(end, std::string::npos) << "last line without CR LF";
            std::string line = bytes.substr(start, end - start);
            // A bare LF inside a piece cut at CR LF means a line with the wrong ending.
            EXPECT_EQ(line.find('\n'), std::string::npos);
            EXPECT_LE(line.size(), 255u + 40u);
            if (!line.empty() && line[0] == '[') {
                section = line;
                if (lines == 0) {
                    EXPECT_EQ(line, "[Form1]");
                }
            } else if (!line.empty()) {
                // Counting by section and key allows LMDLabel1Caption in both sections, as
                // "[Form1]LMDLabel1Caption" and "[Form2]LMDLabel1Caption", but fails on the second
                // one within a section. A line without an equals sign counts as a whole.
                EXPECT_EQ(++seen[section + line.substr(0, line.find('='))], 1) << line;
            }
            ++lines;
            start = end + 2;
        }
    }
}

TEST(ShippedInterfaceTexts, EachHelpFileNamesTheButtonsByTheirCaptions)
{
    const std::pair<const char*, const char*> files[] = {
        {"dansk.ini", "VOMKLAVR.HLP"}, {"English.ini", "ENGKLAVR.HLP"}, {"deutsch.ini", "DEUKLAVR.HLP"}};
    // The captions a reader needs to find again in the help text. Renaming one of them in an ini
    // file means changing the help page of that language too.
    const char* const keys[] = {"EvalKnapCaption",   "SkemaKnapCaption",  "FortrydKnapCaption",
                                "NytSpilKnapCaption", "ListeKnapCaption", "HelpKnapCaption",
                                "OmKnapCaption",      "LukKnapCaption",   "LMDLabel4Caption",
                                "LMDLabel6Caption",   "SpilSprog1Caption", "BrugerSprog1Caption"};
    const std::filesystem::path data = std::filesystem::path(VOMBEL_SOURCE_DIR) / "data";
    for (auto [texts, help] : files) {
        SCOPED_TRACE(help);
        const auto page = ReadFileLimited(data / help, MaxHelpFileBytes);   // UTF-8 HTML
        ASSERT_TRUE(page);
        TIniFile ini(PathToAnsi(data / texts));
        // Takes the caption by value because it rewrites it: each "||" becomes a blank, so "A||B"
        // is searched for as "A B". The replacement holds no bar, so the loop comes to an end.
        auto named = [&](std::string caption) {
            for (std::size_t at; (at = caption.find("||")) != std::string::npos;) caption.replace(at, 2, " ");
            return page.bytes.find(caption) != std::string::npos;
        };
        for (const char* key : keys) {
            // Converted to UTF-8 before the search, since the page is UTF-8 and letters such as æ
            // or ü would otherwise not match byte for byte.
            const std::string caption = utf8(ini.ReadString("Form1", key, "ERROR"));
            EXPECT_TRUE(named(caption)) << key << ": " << caption;
        }
        EXPECT_TRUE(named(utf8(ini.ReadString("Form2", "GemKnap1Caption", "ERROR"))));
    }
}
