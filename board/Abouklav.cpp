#include "board/Abouklav.h"

#include "platform/Layout.h"

TAboutBox* AboutBox = nullptr;

namespace {
const TControlLayout kControls[] = {
    {.cls = "TBitBtn", .name = "OKButton", .bounds = {150, 62, 55, 35}, .caption = "OK",
     .modalResult = mrOk, .kind = "OK"},
};
}   // namespace

const TFormLayout AboutBoxLayout = {
    .name = "AboutBox",
    .caption = " Om  Programmet",
    .clientWidth = 392,
    .clientHeight = 252,
    .designedAt = {200, 99},
    .position = poScreenCenter,
    .borderStyle = bsDialog,
    .minimizable = false,
    .color = clGreen,
    .controls = kControls,
};

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner)
{
    SetGlobal(AboutBox);
    ApplyLayout(AboutBoxLayout);
}
