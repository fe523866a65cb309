#include "board/Pasklavr.h"

#include "platform/Layout.h"

TPasswordDlg* PasswordDlg = nullptr;

const TControlLayout PasswordDlgButtons[2] = {
    {.cls = "TBitBtn", .name = "OKBtn", .bounds = {40, 80, 75, 25}, .caption = "OK",
     .modalResult = mrOk, .kind = "OK"},
    {.cls = "TBitBtn", .name = "CancelBtn", .bounds = {130, 80, 75, 25}, .caption = "Cancel",
     .modalResult = mrCancel, .kind = "Cancel"},
};

const TFormLayout PasswordDlgLayout = {
    .name = "PasswordDlg",
    .caption = "Password",
    .clientWidth = 245,
    .clientHeight = 120,
    .position = poScreenCenter,
    .borderStyle = bsDialog,
    .minimizable = false,
    .controls = PasswordDlgButtons,
};

TPasswordDlg::TPasswordDlg(TComponent* owner) : TForm(owner)
{
    SetGlobal(PasswordDlg);
    ApplyLayout(PasswordDlgLayout);
}
