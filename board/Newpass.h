#pragma once
// The dialog that sets a new password for the word-list editor.

#include "platform/Forms.h"

struct TFormLayout;
extern const TFormLayout NewPassDlgLayout;

class TNewPassDlg : public TForm {
public:
    explicit TNewPassDlg(TComponent* owner);
};

extern TNewPassDlg* NewPassDlg;
