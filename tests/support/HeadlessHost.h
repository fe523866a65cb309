#pragma once
// The headless host the tests run the games through: it records message boxes,
// sounds, help requests, popups and focus changes, runs modal forms through a
// callback and answers dialogs from a script.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/Host.h"

class HeadlessHost : public THost {
public:
    struct Box {
        AnsiString text;
        AnsiString caption;
        unsigned flags = 0;
        std::optional<TPoint> at;
    };
    struct Wave {
        std::string bytes;
        bool wait = false;
    };
    struct Help {
        AnsiString file;
        int command = 0;
        long data = 0;
    };
    struct Popup {
        TPopupMenu* menu = nullptr;
        TPoint at;
    };

    std::vector<Box> boxes;
    std::vector<Wave> waves;
    std::vector<AnsiString> systemSounds;
    std::vector<Help> helps;
    std::vector<Popup> popups;
    std::vector<TForm*> shown;       // every ShowForm and RunModal, in order
    std::vector<TForm*> modals;      // every RunModal, in order
    std::vector<TWinControl*> focus; // every FocusChanged
    bool quit = false;
    // Playing a wave that must be waited for adds the time it blocks here
    // (milliseconds): its length, at most MaxWaveWaitMs.
    long long waitedMs = 0;
    // Whether there is a sound device (the media player's open needs one).
    bool waveOutput = true;
    // StopWave calls (the media player's Close ending a play not waited for).
    int waveStops = 0;

    // WaitKeepingPainted calls (work on other threads waited for).
    int paintedWaits = 0;

    // Runs while a form is shown modally; it should end the form (set a modal
    // result, click a button). A form not ended by the script ends with mrCancel.
    // Scripts by form name come first, then the default script.
    std::map<AnsiString, std::function<void(TForm&)>> modalScripts;
    std::function<void(TForm&)> modalScript;
    // Runs when a message box is shown (after it is recorded).
    std::function<void(const Box&)> onBox;
    // Runs when a popup menu is shown; may click one of its items.
    std::function<void(TPopupMenu&)> onPopup;
    // Answers of the open-file dialog, in order; nullopt when empty (cancelled).
    std::deque<std::optional<AnsiString>> openAnswers;

    void ShowForm(TForm& form) override;
    void HideForm(TForm& form) override;
    void RunModal(TForm& form) override;
    void RunMainLoop() override {}
    void Quit() override { quit = true; }
    void MessageBox(std::string_view text, std::string_view caption, unsigned flags,
                    std::optional<TPoint> at) override;
    void PopupMenu(TPopupMenu& menu, TPoint at) override;
    std::optional<AnsiString> OpenFileDialog(const TOpenDialog& dialog) override;
    void FocusChanged(TWinControl* control) override { focus.push_back(control); }
    void PlayWave(std::string_view riffBytes, bool wait) override;
    void StopWave() override { ++waveStops; }
    bool HasWaveOutput() override { return waveOutput; }
    void PlaySystemSound(std::string_view name) override { systemSounds.emplace_back(name); }
    void ShowHelp(std::string_view helpFile, int command, long data) override
    {
        helps.push_back({AnsiString(helpFile), command, data});
    }

    void WaitKeepingPainted(const std::function<bool(std::chrono::milliseconds)>& done) override
    {
        ++paintedWaits;
        THost::WaitKeepingPainted(done);
    }

    // Texts of the boxes shown so far, converted to UTF-8 for readable asserts.
    std::vector<std::string> BoxTexts() const;
};

// A fresh application object with a headless host, for one test. Installs both
// globally and removes them again.
class HeadlessApp {
public:
    HeadlessApp();
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;
    HeadlessHost host;
    TApplication* app = nullptr;
};

// The playing time of a RIFF WAVE file in milliseconds (0 when it is not one).
long long WaveDurationMs(std::string_view riffBytes);
