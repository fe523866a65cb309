#include "grid/Plinlist.h"

#include "grid/Plinte1.h"
#include "platform/Files.h"
#include "platform/Layout.h"

namespace grid {

TListForm* ListForm = nullptr;

namespace {

TFont Arial(int height, TColor color)
{
    return TFont{.Name = "Arial", .Height = height, .Color = color, .Bold = true};
}

const TLook kBanner{.BevelOuter = bvRaised, .TextEffect = teRaisedShadow, .Alignment = taCenter,
                    .WordWrap = true, .BevelInner = bvLowered};
const TLook kRaisedText{.TextEffect = teRaised};
const TLook kCount{.Alignment = taCenter};

// A flag of the language on show, hidden until the lists of its language are.
constexpr TControlLayout Flag(std::string_view name, int top, std::string_view picture)
{
    return {.cls = "TImage", .name = name, .bounds = {110, top, 32, 32}, .visible = false, .picture = picture,
            .stretch = true};
}

const TControlLayout kControls[] = {
    {.cls = "TLMDLabel", .name = "LMDLabel1", .bounds = {0, 0, 257, 31}, .align = alTop, .color = clYellow,
     .font = Arial(13, clBlue), .caption = "LMDLabel1", .look = kBanner},
    {.cls = "TMemo", .name = "Memo1", .bounds = {18, 36, 85, 151}, .font = Arial(16, clBlack),
     .tabOrder = 6, .scrollBars = ssVertical, .onChange = "Memo1Change"},
    {.cls = "TMemo", .name = "Memo2", .bounds = {150, 36, 91, 151}, .font = Arial(16, clBlack),
     .tabOrder = 7, .scrollBars = ssVertical, .onChange = "Memo2Change"},
    Flag("Image1", 48, "FLAGUK"), Flag("Image2", 78, "FLAGUS"), Flag("Image3", 108, "FLAGDE"),
    Flag("Image4", 138, "FLAGDK"),
    {.cls = "TLabel", .name = "Label1", .bounds = {18, 192, 85, 19}, .color = clAqua,
     .font = Arial(13, clBlack), .look = kCount},
    {.cls = "TLabel", .name = "Label2", .bounds = {150, 192, 91, 19}, .color = clAqua,
     .font = Arial(13, clBlack), .look = kCount},
    {.cls = "ToxButton", .name = "oxButton1", .bounds = {18, 210, 85, 25}, .color = clFuchsia,
     .font = Arial(13, clBlack), .caption = "oxButton1", .look = kRaisedText,
     .tabOrder = 0, .onClick = "oxButton1Click"},
    {.cls = "ToxButton", .name = "oxButton2", .bounds = {150, 210, 91, 25}, .color = clFuchsia,
     .font = Arial(13, clBlack), .caption = "oxButton2", .look = kRaisedText,
     .tabOrder = 1, .onClick = "oxButton2Click"},
    {.cls = "ToxButton", .name = "oxButton3", .bounds = {6, 252, 75, 25}, .color = clRed,
     .font = Arial(13, clWhite), .caption = "oxButton3", .look = kRaisedText,
     .tabOrder = 2, .onClick = "oxButton3Click"},
    {.cls = "ToxButton", .name = "oxButton4", .bounds = {90, 252, 75, 25}, .color = clBlue,
     .font = Arial(13, clWhite), .caption = "oxButton4", .look = kRaisedText,
     .tabOrder = 3, .onClick = "oxButton4Click"},
    {.cls = "ToxButton", .name = "oxButton5", .bounds = {174, 252, 75, 25}, .color = clBlack,
     .font = Arial(13, clYellow), .caption = "oxButton5", .look = kRaisedText,
     .tabOrder = 4, .onClick = "oxButton5Click"},
    {.cls = "ToxButton", .name = "oxButton6", .bounds = {60, 288, 133, 25}, .color = clLime,
     .font = Arial(13, clBlack), .caption = "oxButton6", .look = {.TextEffect = teRidged},
     .tabOrder = 5, .onClick = "oxButton6Click"},
};

}   // namespace

// The window's outer size is 265 x 352 with the platform's sizeable frame
// (4-pixel borders, a 20-pixel title bar): a client area of 257 x 324.
const TFormLayout ListFormLayout = {
    .name = "ListForm",
    .caption = "ListForm",
    .clientWidth = 257,
    .clientHeight = 324,
    .designedAt = {363, 61},
    .position = poDesigned,
    .borderStyle = bsSizeable,
    .color = clBtnFace,
    .font = Arial(13, clBlack),
    .icon = "PLINTEMAINICON",
    .controls = kControls,
    .onActivate = "FormActivate",
};

TListForm::TListForm(TComponent* owner) : TForm(owner)
{
    SetGlobal(ListForm);
    Bind("FormActivate", [this](TObject* s) { FormActivate(s); });
    Bind("oxButton1Click", [this](TObject* s) { oxButton1Click(s); });
    Bind("oxButton2Click", [this](TObject* s) { oxButton2Click(s); });
    Bind("oxButton3Click", [this](TObject* s) { oxButton3Click(s); });
    Bind("oxButton4Click", [this](TObject* s) { oxButton4Click(s); });
    Bind("oxButton5Click", [this](TObject* s) { oxButton5Click(s); });
    Bind("oxButton6Click", [this](TObject* s) { oxButton6Click(s); });
    Bind("Memo1Change", [this](TObject* s) { Memo1Change(s); });
    Bind("Memo2Change", [this](TObject* s) { Memo2Change(s); });
    ApplyLayout(ListFormLayout);
    Memo1 = Get<TMemo>("Memo1");
    Memo2 = Get<TMemo>("Memo2");
    Label1 = Get<TLabel>("Label1");
    Label2 = Get<TLabel>("Label2");
    for (int n = 1; n <= 4; ++n) image_[n - 1] = Get<TImage>("Image" + IntToStr(n));
}

void TListForm::FormActivate(TObject*)
{
    ShowLanguageLists();
}

void TListForm::ShowFlags(TLanguage language)
{
    Image(1)->SetVisible(language == TLanguage::English);
    Image(2)->SetVisible(language == TLanguage::English);
    Image(3)->SetVisible(language == TLanguage::German);
    Image(4)->SetVisible(language == TLanguage::Danish);
}

void TListForm::ShowLists(TLanguage language)
{
    Memo1->Lines().Clear();
    Memo2->Lines().Clear();
    memoLanguage_[0] = memoLanguage_[1] = std::nullopt;
    shownLanguage_ = language;
    Memo1->LoadFromFile(WordListFileName(language, 2));
    memoLanguage_[0] = language;
    Memo2->LoadFromFile(WordListFileName(language, 3));
    memoLanguage_[1] = language;
    ShowFlags(language);
}

void TListForm::ShowLanguageLists()
{
    const TPlinteForm& f = *PlinteForm;
    Memo1->Lines().Clear();
    Memo2->Lines().Clear();
    memoLanguage_[0] = memoLanguage_[1] = std::nullopt;
    shownLanguage_ = std::nullopt;
    if (f.SavedListDanish) ShowLists(TLanguage::Danish);
    if (f.SavedListEnglish) ShowLists(TLanguage::English);
    if (f.SavedListGerman) ShowLists(TLanguage::German);
    Label1->SetCaption(IntToStr(Memo1->LineCount() - 1));
    Label2->SetCaption(IntToStr(Memo2->LineCount() - 1));
}

void TListForm::oxButton3Click(TObject*) { ShowLists(TLanguage::Danish); }
void TListForm::oxButton4Click(TObject*) { ShowLists(TLanguage::English); }
void TListForm::oxButton5Click(TObject*) { ShowLists(TLanguage::German); }

void TListForm::SaveMemo(int memo)
{
    // A memo is saved to the file it was loaded from: after a show button has put
    // another language's lists on show, those words go to that language's files,
    // never over the saved word-list language's. A memo that shows no language's
    // file saves nothing when no language's lists were asked for (nothing saved as
    // word-list language). When they were but the memo's file did not load, a file
    // that is missing is created from the memo, so the player can make the list
    // anew; one that is there but could not be shown keeps its words.
    TMemo* m = memo == 1 ? Memo1 : Memo2;
    const std::optional<TLanguage> language = memoLanguage_[memo - 1] ? memoLanguage_[memo - 1] : shownLanguage_;
    if (!language) return;
    const std::string_view name = WordListFileName(*language, memo == 1 ? 2 : 3);
    if (!memoLanguage_[memo - 1]) {
        std::error_code ec;
        const auto status = fs::symlink_status(ResolveFileName(name), ec);
        if (status.type() != fs::file_type::not_found) {
            const std::string n(name);
            PlinteForm->Say(" Intet blev gemt: filen " + n + " findes, men dens ord kunne ikke vises her. "
                            "Filen bevares, som den er.",
                            " Nothing was saved: the file " + n + " is there, but its words could not be shown "
                            "here. The file is kept as it is.",
                            " Nichts wurde gespeichert: Die Datei " + n + " ist da, aber ihre Wörter konnten hier "
                            "nicht gezeigt werden. Die Datei bleibt, wie sie ist.");
            return;
        }
    }
    m->SaveToFile(name);
    // From now on the memo shows that file.
    memoLanguage_[memo - 1] = language;
}

void TListForm::oxButton1Click(TObject*) { SaveMemo(1); }
void TListForm::oxButton2Click(TObject*) { SaveMemo(2); }

void TListForm::oxButton6Click(TObject*)
{
    Close();
}

// The count shows one less than the number of lines: an empty memo shows "-1".
void TListForm::Memo1Change(TObject*)
{
    Label1->SetCaption(IntToStr(Memo1->LineCount() - 1));
}

void TListForm::Memo2Change(TObject*)
{
    Label2->SetCaption(IntToStr(Memo2->LineCount() - 1));
}

}   // namespace grid
