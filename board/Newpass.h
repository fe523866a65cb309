#pragma once
// The dialog that sets a new password for the word-list editor.

#include "platform/Forms.h"

class TNewPassDlg : public TForm {
public:
    explicit TNewPassDlg(TComponent* owner);
};

extern TNewPassDlg* NewPassDlg;
