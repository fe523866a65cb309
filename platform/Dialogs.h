#pragma once
// The open-file dialog.

#include <optional>
#include <string_view>

#include "platform/Controls.h"

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}
    AnsiString Filter;        // "Pool lists (*.plf)|*.plf|All files (*.*)|*.*"
    AnsiString DefaultExt;
    AnsiString InitialDir;
    AnsiString Title;
    // Runs the dialog; true when a file was chosen (FileName() holds its path).
    bool Execute();
    const AnsiString& FileName() const { return fileName_; }
    void SetFileName(std::string_view f) { fileName_ = AnsiString(f); }

private:
    AnsiString fileName_;
};
