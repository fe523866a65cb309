#pragma once
// The password dialog that guards the word-list editor, and the dialog that
// sets a new password.

#include "platform/Forms.h"
#include "platform/Layout.h"

extern const TFormLayout PasswordDlgLayout;
// The OK and Cancel buttons both password dialogs carry.
extern const TControlLayout PasswordDlgButtons[2];

class TPasswordDlg : public TForm {
public:
    explicit TPasswordDlg(TComponent* owner);
};

extern TPasswordDlg* PasswordDlg;
