#include "board/Newpass.h"

#include "board/Pasklavr.h"
#include "platform/Layout.h"

TNewPassDlg* NewPassDlg = nullptr;

namespace {
const TControlLayout kControls[] = {
    {.cls = "TBitBtn", .name = "OKBtn", .bounds = {40, 80, 75, 25}, .caption = "OK",
     .modalResult = mrOk, .kind = "OK"},
    {.cls = "TBitBtn", .name = "CancelBtn", .bounds = {130, 80, 75, 25}, .caption = "Cancel",
     .modalResult = mrCancel, .kind = "Cancel"},
};
}   // namespace

const TFormLayout NewPassDlgLayout = {
    .name = "NewPassDlg",
    .caption = "New password",
    .clientWidth = 245,
    .clientHeight = 120,
    .position = poScreenCenter,
    .borderStyle = bsDialog,
    .minimizable = false,
    .controls = kControls,
};

TNewPassDlg::TNewPassDlg(TComponent* owner) : TForm(owner)
{
    NewPassDlg = this;
    ApplyLayout(NewPassDlgLayout);
}
