#pragma once
// The password dialog that guards the word-list editor. The password lives in
// TAV.TAV beside the program, in the stored form of passwords.

#include "platform/Files.h"
#include "platform/Forms.h"

struct TFormLayout;
extern const TFormLayout PasswordDlgLayout;

// The password file TAV.TAV in the program's directory.
fs::path PasswordFilePath();
// The value of Kodeord/Adgangskode in the password file; "ERROR" when the file or
// the key is missing or cannot be read (also when something that is no readable
// file stands in its place).
AnsiString ReadPasswordFile();
// Writes a value (a stored form, or "" for no password) into the password file.
// The file is replaced whole or not at all; a failure raises "Unable to write to %s".
void WritePasswordFile(const AnsiString& storedValue);
// Whether a value read from the password file can be matched: not "ERROR" (a
// failed read) and not a damaged stored form.
bool UsablePasswordValue(const AnsiString& value);

class TPasswordDlg : public TForm {
public:
    explicit TPasswordDlg(TComponent* owner);

    TLabel* Label1;
    TEdit* Password;
    TButton* OKBtn;
    TButton* CancelBtn;
    TLabel* SkiftLab;

    // What the typed text must match: the password file's value, or the
    // change-password code word after a click on SkiftLab.
    AnsiString ExpectedPassword;

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormActivate(TObject* sender);
    void SkiftLabClick(TObject* sender);
    void OKBtnClick(TObject* sender);
    // What OK finds for a typed text: whether it matches ExpectedPassword, and
    // whether it matches the change-password code word.
    struct TypedMatch {
        bool expected = false;
        bool codeWord = false;
    };
    TypedMatch MatchTyped(const AnsiString& typed) const;
    void CancelBtnClick(TObject* sender);
    // The new-password dialog has written this stored value into the password
    // file: it is the value read before from now on, should the file be lost.
    void PasswordWritten(const AnsiString& storedValue);

private:
    // Reads the password file into ExpectedPassword. A value that cannot be used
    // never replaces one read before in this run; the player is told.
    void ReadExpectedPassword(bool danishOnly);
    // The last usable value read or written (or the default password, when the
    // file could not be created); empty until then, and where it came from (the
    // message about an unreadable file says which password still holds).
    enum class StoredFrom { None, Read, Set, Default };
    AnsiString stored_;
    StoredFrom storedFrom_ = StoredFrom::None;
};

extern TPasswordDlg* PasswordDlg;
