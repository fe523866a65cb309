#include "tests/support/HeadlessHost.h"

#include <cstdint>
#include <cstring>

#include "platform/Dialogs.h"

void HeadlessHost::ShowForm(TForm& form)
{
    shown.push_back(&form);
}

void HeadlessHost::HideForm(TForm&) {}

void HeadlessHost::RunModal(TForm& form)
{
    shown.push_back(&form);
    modals.push_back(&form);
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
    if (wait) waitedMs += WaveDurationMs(riffBytes);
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
    delete app;
    Application = nullptr;
    SetHost(nullptr);
}

namespace {
std::uint32_t Le32(std::string_view b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
std::uint16_t Le16(std::string_view b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}
}   // namespace

long long WaveDurationMs(std::string_view b)
{
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return 0;
    std::uint32_t byteRate = 0;
    std::uint32_t dataSize = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        std::uint32_t size = Le32(b, at + 4);
        if (id == "fmt " && at + 16 <= b.size()) byteRate = Le32(b, at + 8 + 8);
        if (id == "data") dataSize = size;
        at += 8 + size + (size & 1);
    }
    if (byteRate == 0) return 0;
    (void)Le16;
    return static_cast<long long>(dataSize) * 1000 / byteRate;
}
