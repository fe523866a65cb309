// Start-up, the main window's layout and its commands: help, about, close, the
// word-list window and what an activation of the main window does.

#include "tests/grid/GridFixture.h"

namespace {

// Checks the main window from creation to program end, mostly by reading the form's controls and
// public fields after simulated clicks. Modal windows, message boxes and the open dialog are
// answered and recorded by h.host, so answers must be put there before the click that needs them.
// Activations are made by hand with FormFocused, which is when settings and word lists are read
// again. Tests that examine the state before any round leave out StartIn.
class MainForm : public GridGame {
protected:
    // Varies the interface language and keeps English word lists, so words such as CAT are
    // approved whatever language the window speaks.
    void StartIn(const std::string& sprog)
    {
        Settings(sprog, "English");
        Start();
    }
};

}   // namespace

TEST_F(MainForm, TheFourFormsAreCreatedInOrderAndNothingIsDrawnBeforeTheFirstActivation)
{
    // Start is not called in this test: the forms exist but the game has not been activated, so no
    // word is drawn and the counters stand at "0".
    const auto& forms = h.app->Forms();
    ASSERT_EQ(forms.size(), 4u);
    EXPECT_EQ(forms[0]->Name(), "PlinteForm");
    EXPECT_EQ(forms[1]->Name(), "AboutBox");
    EXPECT_EQ(forms[2]->Name(), "ListForm");
    EXPECT_EQ(forms[3]->Name(), "Form3");
    EXPECT_EQ(h.app->MainForm(), f);

    EXPECT_EQ(f->Caption(), " VombelsPlinter");
    EXPECT_EQ(f->ClientWidth(), 543);
    EXPECT_EQ(f->ClientHeight(), 359);
    EXPECT_EQ((TPoint{f->Left(), f->Top()}), (TPoint{61, 62}));
    EXPECT_EQ(f->Color(), clAqua);
    EXPECT_EQ(Grid(), ".........");
    EXPECT_EQ(f->Memo1->LineCount(), 0);
    for (TLabel* l : {f->TryLab, f->RightLab, f->AllPointsLab, f->GoodWordLab}) EXPECT_EQ(l->Caption(), "0");
    EXPECT_FALSE(f->Expert);
    EXPECT_EQ(f->LineCheck->Text(), "");
    EXPECT_TRUE(f->SamlEdit->ReadOnly());
    EXPECT_EQ(f->SamlEdit->Color(), clRed);
    EXPECT_EQ(f->SamlEdit->ColorOnFocus(), clBlue);
    // Until an interface language is applied, the button shows its own name.
    EXPECT_EQ(f->LevelButton->Caption(), "LevelButton");

    // The squares stand row by row, 60 pixels apart.
    for (int k = 1; k <= 9; ++k) {
        // Column and row come from k - 1: square 6 has 5 % 3 = 2 and 5 / 3 = 1, so it stands at
        // 132, 90.
        EXPECT_EQ(f->Rum(k)->Bounds(), (TRect{12 + 60 * ((k - 1) % 3), 30 + 60 * ((k - 1) / 3), 60, 60})) << k;
        EXPECT_EQ(f->Rum(k)->Color(), clYellow) << k;
    }
    // Only the word field, the level and the language button are on the screen
    // and take the focus by Tab: the hidden holders never show.
    std::vector<std::string> tabStops;
    // TabList also holds controls that are not tab stops, so they are filtered out before the
    // order is compared.
    for (TWinControl* w : f->TabList())
        if (w->TabStop()) tabStops.push_back(w->Name());
    EXPECT_EQ(tabStops, (std::vector<std::string>{"LevelButton", "LanguageButton"}));
    for (const char* hidden : {"EditN1", "EdIn3", "LineCheck", "Memo1", "ListBox3", "oxButton1", "LangEdit"})
        EXPECT_FALSE(f->Get<TControl>(hidden)->Visible()) << hidden;
}

TEST_F(MainForm, OnlyTheSquaresAndTheBannerOfTheListWindowHaveShadowedLetters)
{
    // Centred lettering only where the form has it centred: the squares, the first
    // counter title and the list window's banner; the counters stand at the top left.
    const struct {
        TForm* form;
        const char* label;
        TTextEffect effect;
        bool wrap;
        TAlignment alignment;
    } cases[] = {
        {f, "Rum1", teRaisedShadow, false, taCenter},
        {f, "Rum5", teRaisedShadow, false, taCenter},
        {f, "Rum9", teRaisedShadow, false, taCenter},
        {f, "LMDLabel1", teNone, true, taLeftJustify},
        {f, "LMDLabel2", teNone, true, taLeftJustify},
        {f, "LMDLabel3", teNone, false, taLeftJustify},
        {f, "SprogLab", teNone, false, taLeftJustify},
        {f, "TryLab", teNone, false, taLeftJustify},
        {f, "GoodWordLab", teNone, false, taLeftJustify},
        {f, "Label1", teNone, false, taCenter},
        {f, "Label2", teNone, false, taLeftJustify},
        {ListForm, "LMDLabel1", teRaisedShadow, true, taCenter},
        {ListForm, "Label1", teNone, false, taCenter},
    };
    for (const auto& c : cases) {
        // The form's name is part of the trace because LMDLabel1 and Label1 exist on both forms
        // with different looks.
        SCOPED_TRACE(std::string(c.form->Name()) + "." + c.label);
        const TLook& look = c.form->Get<TLabel>(c.label)->Look();
        EXPECT_EQ(look.TextEffect, c.effect);
        EXPECT_EQ(look.WordWrap, c.wrap);
        EXPECT_EQ(look.Alignment, c.alignment);
    }
}

TEST_F(MainForm, TheHelpTextSpeaksTheInterfaceLanguage)
{
    const struct {
        const char* sprog;
        const char* start;
        const char* end;
    } cases[] = {
        {"Danish", " Det går ud på, at du skal klikke", "Klik så på CheckOrd. "},
        {"English", " Click on three of the squares", "Then Click CheckWord or hit Enter. "},
        {"German", " Klick' auf die gelben Felder", "Klick' auf  WortTesten oder Taste Zurück/Eingabe."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprog);
        Settings(c.sprog, "English");
        // The focus goes to the other form first, so that the return is a real activation and the
        // new language is read.
        h.app->FormFocused(ListForm);
        h.app->FormFocused(f);
        h.host.boxes.clear();
        f->Get<TButton>("HelpKnap")->Click();
        ASSERT_EQ(h.host.boxes.size(), 1u);
        const std::string text = utf8(h.host.boxes[0].text);
        // Start and end are compared by their byte lengths. That works with Danish and German
        // letters because the text was turned into UTF-8, like the literals.
        EXPECT_EQ(text.substr(0, std::string(c.start).size()), c.start);
        EXPECT_EQ(text.substr(text.size() - std::string(c.end).size()), c.end);
        // The help box carries no position of its own, unlike the box that ends a round.
        EXPECT_FALSE(h.host.boxes[0].at);
    }
}

TEST_F(MainForm, TheAboutBoxAndMessageBoxesLeaveTheRoundAsItWas)
{
    StartIn("English");
    const std::string target = f->LineCheck->Text();
    f->Rum(1)->Click();
    const std::string grid = Grid();
    // The script plays the user inside the modal window and has to be in place before the click
    // that opens it.
    h.host.modalScripts["AboutBox"] = [](TForm& box) { box.Get<TButton>("OKButton")->Click(); };
    f->Get<TButton>("AboutButton")->Click();
    ASSERT_EQ(h.host.modals.size(), 1u);
    EXPECT_EQ(h.host.modals[0], AboutBox);
    EXPECT_EQ(AboutBox->ModalResult(), mrOk);
    EXPECT_FALSE(AboutBox->Visible());
    // Its close box ends it too.
    h.host.modalScripts["AboutBox"] = [](TForm& box) { box.Close(); };
    f->Get<TButton>("AboutButton")->Click();
    // The list of modals keeps growing, so two means that the second click opened the box again.
    EXPECT_EQ(h.host.modals.size(), 2u);
    f->CheckOrdKnap->Click();   // an empty word: a box
    EXPECT_EQ(h.host.boxes.size(), 1u);
    EXPECT_EQ(f->LineCheck->Text(), target);
    EXPECT_EQ(Grid(), grid);
    // One square was uncovered before the boxes and is still counted: neither the modal window nor
    // a message starts a new round.
    EXPECT_EQ(f->ClickCount, 1);
}

TEST_F(MainForm, ReturningFromTheWordListWindowStartsANewRoundAndKeepsTheCounters)
{
    StartIn("English");
    f->SamlEdit->SetText("CAT");
    f->CheckOrdKnap->Click();
    f->Rum(1)->Click();
    f->Rum(2)->Click();
    // Set directly, without the level button, so the caption checked at the end must come from the
    // activation.
    f->Expert = true;
    // Written before the window opens, and picked up when the game is activated again, not
    // earlier.
    dir.write("3letters.wdl", "SUN\r\nSEA\r\nSKY\r\n");
    f->Get<TLabel>("LMDLabel3")->Click();
    EXPECT_TRUE(ListForm->Visible());
    EXPECT_EQ(f->ClickCount, 2);   // the round waits while the window is open
    h.app->FormFocused(f);
    EXPECT_EQ(f->ClickCount, 0);
    EXPECT_EQ(Grid(), ".........");
    EXPECT_TRUE(f->LineCheck->Text() == "SEA" || f->LineCheck->Text() == "SKY");
    EXPECT_EQ(f->Memo1->LineCount(), 2);
    // The points come from the CAT checked before the window was opened: a new round clears the
    // squares and clicks, not the score.
    EXPECT_EQ(f->Points, 2);
    EXPECT_EQ(f->AllPointsLab->Caption(), "2");
    EXPECT_TRUE(f->Expert);
    EXPECT_EQ(f->LevelButton->Caption(), "EXPERT");
}

TEST_F(MainForm, ALoadedPoolListIsReplacedAtTheNextActivation)
{
    // An empty 3-letter list leaves the pool empty, which is what makes the new-word button ask
    // for a pool list file.
    dir.write("3letters.wdl", "");
    StartIn("English");
    dir.write("zoo.plf", "HEAD\r\nEMU\r\nYAK\r\n");
    h.host.openAnswers.push_back(PathToAnsi(dir / "zoo.plf"));
    f->NytOrdKnap->Click();
    // The three lines of zoo.plf less the drawn one.
    EXPECT_EQ(f->Memo1->LineCount(), 2);
    dir.write("3letters.wdl", kEnglish3);
    f->Get<TLabel>("LMDLabel3")->Click();
    ListForm->Get<TButton>("oxButton6")->Click();
    // Five is the six lines of kEnglish3 less the drawn word; lines left over from zoo.plf would
    // raise the count.
    EXPECT_EQ(f->Memo1->LineCount(), 5);
    // The line end is part of the search, so the target must match the end of a line in the list.
    EXPECT_NE(std::string(kEnglish3).find(f->LineCheck->Text() + "\r\n"), std::string::npos);
}

TEST_F(MainForm, CloseEndsTheProgram)
{
    StartIn("English");
    f->Get<TButton>("LukKnap")->Click();
    // Both sides are checked: the application counts as terminated, and the host was told to quit.
    EXPECT_TRUE(h.app->Terminated());
    EXPECT_TRUE(h.host.quit);
}

TEST_F(MainForm, TheCountersStopAtTheirLargestValue)
{
    StartIn("English");
    // An approved three-letter word adds 2, which would make 32768. The counter stops at 32767,
    // the largest 16-bit signed value.
    f->Points = 32766;
    f->SamlEdit->SetText("CAT");
    f->CheckOrdKnap->Click();
    EXPECT_EQ(f->Points, 32767);
    EXPECT_EQ(f->AllPointsLab->Caption(), "32767");
}

// The program-wide form variables follow their forms: cleared when a form goes,
// so nothing can reach a destroyed form through them.
TEST(GridForms, TheFormVariablesAreClearedWhenTheFormsGo)
{
    TempDir dir;
    // The forms work with file names relative to the current folder, so it is moved to the
    // temporary one for the whole test.
    CurrentDirScope cwd(dir.path());
    {
        // The application lives in this inner block so that its forms are destroyed at the closing
        // brace, while the test can still look at the variables.
        HeadlessApp h;
        h.app->CreateForm<TPlinteForm>();
        h.app->CreateForm<grid::TAboutBox>();
        h.app->CreateForm<TListForm>();
        h.app->CreateForm<grid::TForm3>();
        // Without this check the null pointers below would prove nothing, since variables that
        // were never set would pass too.
        EXPECT_TRUE(PlinteForm && grid::AboutBox && ListForm && grid::Form3);
    }
    EXPECT_EQ(PlinteForm, nullptr);
    EXPECT_EQ(grid::AboutBox, nullptr);
    EXPECT_EQ(ListForm, nullptr);
    EXPECT_EQ(grid::Form3, nullptr);
}
