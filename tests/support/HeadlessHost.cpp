/*
 * Plays the user's part for tests: calls that would open something are recorded in public lists,
 * then passed to the test's callback if one is set. Callbacks run synchronously, so a script
 * finishes before the calling program code goes on. HeadlessApp installs the host before it
 * creates the application.
 */
#include "tests/support/HeadlessHost.h"

#include <cstdint>
#include <cstring>

#include "platform/Dialogs.h"
#include "platform/Wave.h"

void HeadlessHost::ShowForm(TForm& form)
{
    shown.push_back(&form);
}

void HeadlessHost::HideForm(TForm&) {}

void HeadlessHost::RunModal(TForm& form)
{
    shown.push_back(&form);
    modals.push_back(&form);
    // A script stored under the form's name wins; an empty function there falls through to the
    // default script.
    auto it = modalScripts.find(form.Name());
    if (it != modalScripts.end() && it->second) it->second(form);
    else if (modalScript) modalScript(form);
    if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
}

void HeadlessHost::MessageBox(std::string_view text, std::string_view caption, unsigned flags,
                              std::optional<TPoint> at)
{
    boxes.push_back({AnsiString(text), AnsiString(caption), flags, at});
    if (onBox) onBox(boxes.back());
}

void HeadlessHost::PopupMenu(TPopupMenu& menu, TPoint at)
{
    popups.push_back({&menu, at});
    if (onPopup) onPopup(menu);
}

std::optional<AnsiString> HeadlessHost::OpenFileDialog(const TOpenDialog&)
{
    if (openAnswers.empty()) return std::nullopt;
    auto a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

void HeadlessHost::PlayWave(std::string_view riffBytes, bool wait)
{
    waves.push_back({std::string(riffBytes), wait});
    // The time is only added up, not slept through.
    if (wait) waitedMs += WaveWaitMs(riffBytes);
}

std::vector<std::string> HeadlessHost::BoxTexts() const
{
    std::vector<std::string> out;
    for (const Box& b : boxes) out.push_back(utf8(b.text));
    return out;
}

HeadlessApp::HeadlessApp()
{
    SetHost(&host);
    app = new TApplication();
    Application = app;
}

HeadlessApp::~HeadlessApp()
{
    // The application is deleted while the host is still installed; the global pointers are
    // cleared afterwards.
    delete app;
    Application = nullptr;
    SetHost(nullptr);
}

long long WaveDurationMs(std::string_view riffBytes)
{
    const auto w = ParseWave(riffBytes);
    return w ? w->DurationMs() : 0;
}
