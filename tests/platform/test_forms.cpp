// Forms, the activation rule, the message loop's dispatch and the edit's change rule.

#include <gtest/gtest.h>

#include "platform/Layout.h"
#include "platform/SysUtils.h"
#include "tests/support/HeadlessHost.h"

namespace {

// The count only goes up, so the tests read activations as a running total since construction, not
// as a value per step.
class CountingForm : public TForm {
public:
    explicit CountingForm(TComponent* owner) : TForm(owner)
    {
        // The lambda holds this, so the handler counts for this one object. The member is
        // initialised to 0 before the constructor body runs.
        OnActivate = [this](TObject*) { ++activations; };
    }
    int activations = 0;
};

}   // namespace

TEST(ActivationRule, FirstShowActivatesModalAndBoxesDoNot)
{
    HeadlessApp h;
    // The order of creation matters: the first form created becomes the main form, as the
    // assertion below checks before the rest relies on it.
    auto* main = h.app->CreateForm<CountingForm>();
    auto* dialog = h.app->CreateForm<CountingForm>();
    auto* modeless = h.app->CreateForm<CountingForm>();
    ASSERT_EQ(h.app->MainForm(), main);

    main->Show();
    EXPECT_EQ(main->activations, 1);
    main->Show();   // already the active form
    EXPECT_EQ(main->activations, 1);

    // A modal window: active while it is up, but closing it does not activate the owner.
    h.host.modalScript = [](TForm& f) { f.SetModalResult(mrOk); };
    // The host runs modalScript while the form is up. Setting a result there ends the modal loop,
    // and ShowModal returns that result.
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(dialog->activations, 1);
    h.app->FormFocused(main);   // the window system gives the focus back
    EXPECT_EQ(main->activations, 1);

    // A message box changes nothing either.
    h.app->MessageBox("x", "y");
    h.app->FormFocused(main);
    EXPECT_EQ(main->activations, 1);

    // A modeless window takes the activation; the focus coming back runs it again.
    modeless->Show();
    // From here the active form really changes. The modeless form goes to 1, the focus back on
    // main makes it 2, and the focus on the modeless form again makes that one 2.
    EXPECT_EQ(modeless->activations, 1);
    h.app->FormFocused(main);
    EXPECT_EQ(main->activations, 2);
    h.app->FormFocused(modeless);
    EXPECT_EQ(modeless->activations, 2);
    // Hiding the active modeless window gives the focus back to the main form.
    modeless->Hide();
    // No FormFocused call comes first: Hide itself passes the activation on, so main goes from 2
    // to 3.
    EXPECT_EQ(main->activations, 3);
}

TEST(Dispatch, PlatformErrorInHandlerIsShownCaptionedWithTitleAndProgramGoesOn)
{
    HeadlessApp h;
    h.app->SetTitle("Vombels MiniKlavrint");
    auto* form = h.app->CreateForm<TForm>();
    auto* button = new TButton(form);
    button->SetParent(form);
    int after = 0;
    button->OnClick = [](TObject*) { throw EFOpenError("Cannot open file 2letters.wdl"); };

    // The exception from Click must end inside Dispatch. If it got out, the test would stop here
    // and the next Dispatch, which stands for the following message, would never raise after to 1.
    h.app->Dispatch([&] { button->Click(); });
    h.app->Dispatch([&] { ++after; });

    // An assertion and not an expectation, because the lines below index boxes[0].
    ASSERT_EQ(h.host.boxes.size(), 1u);
    EXPECT_EQ(h.host.boxes[0].text, "Cannot open file 2letters.wdl");
    EXPECT_EQ(h.host.boxes[0].caption, "Vombels MiniKlavrint");
    EXPECT_FALSE(h.host.boxes[0].at.has_value());
    EXPECT_EQ(after, 1);
}

TEST(Dispatch, WithoutATitleErrorsAreCaptionedWithTheProgramsName)
{
    // The executable "platform_tests": its name, lower case after the first letter.
    HeadlessApp h;
    auto* form = h.app->CreateForm<TForm>();
    form->OnClick = [](TObject*) { throw EFOpenError("Cannot open file 3letters.wdl"); };
    h.app->Dispatch([&] { form->Click(); });
    ASSERT_EQ(h.host.boxes.size(), 1u);
    EXPECT_EQ(h.host.boxes[0].caption, "Platform_tests");
    // A title that was set comes back as given, capitals included. The change from
    // "platform_tests" to "Platform_tests" belongs to the fallback name only.
    h.app->SetTitle("PLINTE16");
    EXPECT_EQ(h.app->Title(), "PLINTE16");
}

TEST(Dispatch, ErrorInActivationEndsOnlyThatHandler)
{
    HeadlessApp h;
    auto* form = h.app->CreateForm<TForm>();
    int steps = 0;
    form->OnActivate = [&](TObject*) {
        ++steps;
        throw EFOpenError("Cannot open file x");
    };
    // The test never shows the form, so the activation comes from within Run. The handler counts
    // before it throws: one step and one box mean that it ran once and was not tried again, and
    // Run still returns 0.
    EXPECT_EQ(h.app->Run(), 0);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(h.host.boxes.size(), 1u);
}

TEST(EditChange, DifferingTextRunsChangeInsideTheWriteEqualTextDoesNothing)
{
    HeadlessApp h;
    auto* form = h.app->CreateForm<TForm>();
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetVisible(false);   // hidden controls keep the rule
    // One entry for each run of OnChange, so the size counts the events and the entries show what
    // the handler could read at that moment.
    std::vector<AnsiString> seen;
    edit->OnChange = [&](TObject*) { seen.push_back(edit->Text()); };

    edit->SetText("A");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "A");   // the handler sees the new text already
    edit->SetText("A");
    EXPECT_EQ(seen.size(), 1u);
    // Empty text differs from "A", so clearing is a change like any other and brings the count to
    // 2.
    edit->SetText("");
    EXPECT_EQ(seen.size(), 2u);
}

TEST(EditChange, ChangeHandlerWritingOtherEditsRunsTheirHandlersNested)
{
    HeadlessApp h;
    auto* form = h.app->CreateForm<TForm>();
    auto* a = new TEdit(form);
    auto* b = new TEdit(form);
    std::vector<std::string> order;
    a->OnChange = [&](TObject*) {
        order.push_back("a:" + a->Text());
        // The write to b runs b's handler before SetText returns, so "b:X!" lands between a's two
        // entries. If changes were queued, "a-done" would come before it.
        b->SetText(a->Text() + "!");
        order.push_back("a-done");
    };
    b->OnChange = [&](TObject*) { order.push_back("b:" + b->Text()); };
    a->SetText("X");
    EXPECT_EQ(order, (std::vector<std::string>{"a:X", "b:X!", "a-done"}));
}

TEST(EditTyping, UpperCaseEditConvertsTypedAndWrittenTextWithAnsiUpperCasing)
{
    HeadlessApp h;
    auto* form = h.app->CreateForm<TForm>();
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    edit->SetCharCase(ecUpperCase);
    // ansi turns the source text into one byte per letter. Positions below rely on that: "BÆR" has
    // length 3, and ansi("ø")[0] is the whole letter.
    edit->SetText(ansi("bær"));
    EXPECT_EQ(edit->Text(), ansi("BÆR"));
    // Start 3 and length 0 put the caret after the last letter, so the typed letter is appended
    // and replaces nothing.
    edit->SetSelection(3, 0);
    edit->TypeChar(ansi("ø")[0]);
    EXPECT_EQ(edit->Text(), ansi("BÆRØ"));
    // Backspace arrives as a typed character. Two of them take "BÆRØ" back to "BÆ".
    edit->TypeChar(static_cast<char>(VK_BACK));
    edit->TypeChar(static_cast<char>(VK_BACK));
    EXPECT_EQ(edit->Text(), ansi("BÆ"));
    edit->SetMaxLength(3);
    edit->SetSelection(2, 0);
    // With two letters of at most three, x still fits and becomes X, while y is dropped without an
    // error.
    edit->TypeChar('x');
    edit->TypeChar('y');   // beyond the maximum length
    EXPECT_EQ(edit->Text(), ansi("BÆX"));
}

TEST(Focus, TabOrderSkipsHiddenAndNonStopControlsAndRunsExitThenEnter)
{
    HeadlessApp h;
    auto* form = h.app->CreateForm<TForm>();
    std::vector<std::string> log;
    // The controls are made in the order c, a, hidden, nostop, but their tab orders are 2, 0, 1,
    // 3. Only the tab order can therefore give the expected path.
    auto make = [&](const char* name, int order, bool visible, bool stop) {
        auto* e = new TEdit(form);
        e->SetName(name);
        e->SetParent(form);
        e->SetTabOrder(order);
        e->SetVisible(visible);
        e->SetTabStop(stop);
        // name is captured as a pointer, which is fine because the callers pass string literals.
        // log is captured by reference and must outlive the events.
        e->OnEnter = [&log, name](TObject*) { log.push_back(std::string("enter ") + name); };
        e->OnExit = [&log, name](TObject*) { log.push_back(std::string("exit ") + name); };
        return e;
    };
    auto* c = make("c", 2, true, true);
    auto* a = make("a", 0, true, true);
    make("hidden", 1, false, true);
    make("nostop", 3, true, false);
    form->Show();
    a->SetFocus();
    // From a (0) the search passes hidden (1) and stops at c (2).
    a->SendNextDlgCtl();
    EXPECT_EQ(form->ActiveControl(), c);
    // From c (2) it passes nostop (3), reaches the end and starts again at a (0).
    c->SendNextDlgCtl();   // wraps round
    EXPECT_EQ(form->ActiveControl(), a);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter c", "exit c", "enter a"}));
}

namespace {
// Fields left out keep their defaults. The entries cover what loading has to convert or hold back:
// national letters, a bare line feed in a hint, "||" between caption lines, and a starting text on
// an edit that has a change handler.
const TControlLayout kControls[] = {
    {.cls = "TLMDPanel", .name = "Panel", .bounds = {10, 10, 100, 100}},
    {.cls = "TLMDLabel", .name = "Lab", .parent = "Panel", .bounds = {6, 6, 25, 25},
     .caption = "Højeste", .hint = "Linje 1\nLinje 2", .onClick = "LabClick"},
    {.cls = "TEdit", .name = "Ed", .caption = "start", .visible = false, .onChange = "EdChange"},
    {.cls = "ToxButton", .name = "Knap", .caption = "Nyt||Spil", .modalResult = mrOk},
};
const std::string_view kPopups[] = {"Menu"};
// A menu item's parent is either a popup menu or another item: Sub hangs under Menu, and Item
// under Sub.
const TMenuItemLayout kMenus[] = {
    {.name = "Sub", .parent = "Menu", .caption = "Sprog"},
    {.name = "Item", .parent = "Sub", .caption = "Tysk", .onClick = "ItemClick"},
};
const TFormLayout kLayout = {.name = "TestForm", .caption = " Test", .clientWidth = 200,
                             .clientHeight = 150, .controls = kControls, .menus = kMenus,
                             .popupMenus = kPopups};
}   // namespace

TEST(Layout, BuildsControlsBindsHandlersAndRunsNoChangeWhileLoading)
{
    HeadlessApp h;
    auto* form = h.app->CreateForm<TForm>();
    int labClicks = 0, changes = 0, items = 0;
    // The layout names its handlers by string, so each name must be bound before ApplyLayout,
    // which throws on one it cannot find.
    form->Bind("LabClick", [&](TObject*) { ++labClicks; });
    form->Bind("EdChange", [&](TObject*) { ++changes; });
    form->Bind("ItemClick", [&](TObject*) { ++items; });
    form->ApplyLayout(kLayout);

    auto* lab = form->Get<TLabel>("lab");   // names match without regard to case
    // The layout's class names map to the program's own classes: TLMDLabel is fetched as TLabel,
    // TLMDPanel as TPanel and ToxButton as TButton.
    EXPECT_EQ(lab->Parent(), form->Get<TPanel>("Panel"));
    EXPECT_EQ(lab->Caption(), ansi("Højeste"));
    EXPECT_EQ(lab->Hint(), "Linje 1\r\nLinje 2");
    lab->Click();
    EXPECT_EQ(labClicks, 1);
    // Loading gave Ed the text "start", which would otherwise count as a change. The write of
    // "other" below is the first to reach the handler.
    EXPECT_EQ(changes, 0);
    form->Get<TEdit>("Ed")->SetText("other");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(form->Get<TButton>("Knap")->CaptionLines(), (std::vector<AnsiString>{"Nyt", "Spil"}));
    auto* menu = form->Get<TPopupMenu>("Menu");
    ASSERT_EQ(menu->Items().Items().size(), 1u);
    // Two levels down: the first entry of the popup is Sub, and its first child is Item.
    menu->Items().Items()[0]->Items()[0]->Click();
    EXPECT_EQ(items, 1);
    EXPECT_EQ(form->ClientWidth(), 200);
    EXPECT_EQ(form->Caption(), " Test");
}

TEST(Layout, UnboundHandlerNameIsAProgrammingError)
{
    HeadlessApp h;
    auto* form = h.app->CreateForm<TForm>();
    EXPECT_THROW(form->ApplyLayout(kLayout), std::logic_error);
}

TEST(ModalButtons, ButtonWithModalResultEndsTheModalForm)
{
    HeadlessApp h;
    // This form takes the place of the main form, so that closing dlg ends only the dialog and not
    // the program.
    h.app->CreateForm<TForm>();
    auto* dlg = h.app->CreateForm<TForm>();
    // Empty handlers are enough, but they must be there, since kLayout names all three.
    dlg->Bind("LabClick", [](TObject*) {});
    dlg->Bind("EdChange", [](TObject*) {});
    dlg->Bind("ItemClick", [](TObject*) {});
    dlg->ApplyLayout(kLayout);
    h.host.modalScript = [](TForm& f) { f.Get<TButton>("Knap")->Click(); };
    EXPECT_EQ(dlg->ShowModal(), mrOk);
    EXPECT_FALSE(dlg->Visible());
    // The same form is shown a second time. Close gives mrCancel, so the mrOk of the first round
    // must not linger.
    h.host.modalScript = [](TForm& f) { f.Close(); };
    EXPECT_EQ(dlg->ShowModal(), mrCancel);
}

TEST(MainForm, ClosingTheMainFormEndsTheProgram)
{
    HeadlessApp h;
    auto* main = h.app->CreateForm<TForm>();
    main->Show();
    main->Close();
    EXPECT_TRUE(h.app->Terminated());
    EXPECT_TRUE(h.host.quit);
}

namespace {
// Of an alTop control's bounds only the height survives. Second is designed at {20, 50, 80, 20}
// but ends up right under the 31 high Banner, at {0, 31, 200, 20} on a form 200 wide.
const TControlLayout kAlignedControls[] = {
    {.cls = "TLMDLabel", .name = "Banner", .bounds = {0, 0, 200, 31}, .align = alTop},
    {.cls = "TLMDLabel", .name = "Second", .bounds = {20, 50, 80, 20}, .align = alTop},
    {.cls = "TLMDLabel", .name = "Free", .bounds = {20, 100, 80, 20}},
};
const TFormLayout kAlignedLayout = {.name = "Aligned", .caption = "Aligned", .clientWidth = 200,
                                    .clientHeight = 150, .controls = kAlignedControls};
}   // namespace

TEST(Layout, ControlsAlignedToTheTopSpanTheFormWhateverItsWidth)
{
    struct Case {
        int clientWidth;
        TRect banner, second;
    };
    const Case cases[] = {
        {200, {0, 0, 200, 31}, {0, 31, 200, 20}},
        {320, {0, 0, 320, 31}, {0, 31, 320, 20}},
        {90, {0, 0, 90, 31}, {0, 31, 90, 20}},
    };
    HeadlessApp h;
    auto* form = h.app->CreateForm<TForm>();
    form->ApplyLayout(kAlignedLayout);
    // One form goes through all the widths, wider and then narrower, so each result has to come
    // from the current width and not from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clientWidth);
        form->SetClientSize(c.clientWidth, 150);
        EXPECT_EQ(form->Get<TLabel>("Banner")->Bounds(), c.banner);
        EXPECT_EQ(form->Get<TLabel>("Second")->Bounds(), c.second);
        EXPECT_EQ(form->Get<TLabel>("Free")->Bounds(), (TRect{20, 100, 80, 20}));
    }
}
