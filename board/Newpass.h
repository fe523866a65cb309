#pragma once
// The dialog that sets a new password for the word-list editor: typed twice,
// written into the password file in stored form only.

#include "platform/Forms.h"

struct TFormLayout;
extern const TFormLayout NewPassDlgLayout;

class TNewPassDlg : public TForm {
public:
    explicit TNewPassDlg(TComponent* owner);

    TLabel* Label1;
    TLabel* Label2;
    TEdit* Password;
    TEdit* Edit1;

    void FormShow(TObject* sender);
    void FormActivate(TObject* sender);
    void OKBtnClick(TObject* sender);
    void CancelBtnClick(TObject* sender);
};

extern TNewPassDlg* NewPassDlg;
