#pragma once
// The password dialog that guards the word-list editor, and the dialog that
// sets a new password.

#include "platform/Forms.h"

struct TFormLayout;
extern const TFormLayout PasswordDlgLayout;
extern const TFormLayout NewPassDlgLayout;

class TPasswordDlg : public TForm {
public:
    explicit TPasswordDlg(TComponent* owner);
};

extern TPasswordDlg* PasswordDlg;
