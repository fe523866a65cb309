/*
 * Holds the one host that forms and the application reach through Host(), with a do-nothing host
 * as fallback.
 */
#include "platform/Host.h"

#include "platform/Forms.h"

namespace {
// Until a real host is installed, forms go nowhere and sounds are silent.
class NullHost : public THost {
public:
    void ShowForm(TForm&) override {}
    void HideForm(TForm&) override {}
    void RunModal(TForm& form) override
    {
        // Without a result ShowModal would return mrNone, so the form counts as cancelled.
        if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
    }
    void RunMainLoop() override {}
    void Quit() override {}
    void MessageBox(std::string_view, std::string_view, unsigned, std::optional<TPoint>) override {}
    void PopupMenu(TPopupMenu&, TPoint) override {}
    std::optional<AnsiString> OpenFileDialog(const TOpenDialog&) override { return std::nullopt; }
    void FocusChanged(TWinControl*) override {}
    void PlayWave(std::string_view, bool) override {}
    void PlaySystemSound(std::string_view) override {}
    void ShowHelp(std::string_view, int, long) override {}
};

NullHost nullHost;
THost* currentHost = nullptr;
}   // namespace

TPoint THost::FormScreenPos(const TForm& form)
{
    return TPoint{form.Left(), form.Top()};
}

void THost::WaitKeepingPainted(const std::function<bool(std::chrono::milliseconds)>& done)
{
    // The waiting happens inside done, up to a second per call; a done that returned false at once
    // would make this loop spin.
    while (!done(std::chrono::milliseconds(1000))) {}
}

THost& Host()
{
    return currentHost ? *currentHost : nullHost;
}

// Only the pointer is kept, so the host must outlive its use; null brings back the silent one.
void SetHost(THost* host)
{
    currentHost = host;
}
