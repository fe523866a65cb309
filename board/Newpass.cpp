#include "board/Newpass.h"

#include "board/Pasklavr.h"

TNewPassDlg* NewPassDlg = nullptr;

const TFormLayout NewPassDlgLayout = {
    .name = "NewPassDlg",
    .caption = "New password",
    .clientWidth = 245,
    .clientHeight = 120,
    .position = poScreenCenter,
    .borderStyle = bsDialog,
    .minimizable = false,
    .controls = PasswordDlgButtons,
};

TNewPassDlg::TNewPassDlg(TComponent* owner) : TForm(owner)
{
    SetGlobal(NewPassDlg);
    ApplyLayout(NewPassDlgLayout);
}
