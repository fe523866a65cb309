#pragma once
// What the forms need from the world. The Qt host puts them in real windows;
// the tests' headless host records them and answers from a script.

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/Graphics.h"
#include "platform/Text.h"

class TForm;
class TPopupMenu;
class TWinControl;
class TOpenDialog;

class THost {
public:
    virtual ~THost() = default;

    // A form has been made, before its creation handler runs: the host may start
    // preparing what showing it will need.
    virtual void FormCreated(TForm&) {}
    // A form is about to be shown (before its show and activation handlers run):
    // the host may build its window now, so the controls' views are in place
    // when those handlers work on them.
    virtual void PrepareForm(TForm&) {}
    // Shows a form beside the others (modeless).
    virtual void ShowForm(TForm& form) = 0;
    virtual void HideForm(TForm& form) = 0;
    // Shows a form modally and returns when its ModalResult is non-zero.
    virtual void RunModal(TForm& form) = 0;
    // Runs the message loop until the application terminates.
    virtual void RunMainLoop() = 0;
    // The application has been asked to end (the main form closed).
    virtual void Quit() = 0;

    // A box with text, caption and one OK button; centred, or at a screen point.
    virtual void MessageBox(std::string_view text, std::string_view caption, unsigned flags,
                            std::optional<TPoint> at) = 0;
    // A popup menu at a screen point; a chosen item runs its click through Dispatch.
    virtual void PopupMenu(TPopupMenu& menu, TPoint at) = 0;
    // An open-file dialog; the chosen path, or nullopt when cancelled.
    virtual std::optional<AnsiString> OpenFileDialog(const TOpenDialog& dialog) = 0;
    // The focus moved to a control (the host focuses its widget).
    virtual void FocusChanged(TWinControl* control) = 0;

    // Plays a complete RIFF WAVE file from memory. wait: return only when it has
    // finished, or after MaxWaveWaitMs (platform/Wave.h) at most. No audio device
    // means silence; never a hang.
    virtual void PlayWave(std::string_view riffBytes, bool wait) = 0;
    // Ends a wave still playing (the media player's Close).
    virtual void StopWave() {}
    // The application's language changed (TApplication::SetLanguage): "Danish",
    // "German" or "English". The host's own dialogs speak it from now on.
    virtual void LanguageChanged(std::string_view) {}
    // There is a device to play sound on (the media player's open needs one).
    virtual bool HasWaveOutput() { return true; }
    // A named system sound, played without waiting.
    virtual void PlaySystemSound(std::string_view name) = 0;
    // The help system: show helpFile (a bare name) with a help command.
    virtual void ShowHelp(std::string_view helpFile, int command, long data) = 0;
    // Waits for work running on other threads while the windows stay painted. No
    // input is taken meanwhile: clicks, keys and closes wait, as they would for a
    // handler that kept the thread, and arrive when the wait is over. done(budget)
    // waits at most budget for the work and says whether it has finished. By
    // default it simply waits.
    virtual void WaitKeepingPainted(const std::function<bool(std::chrono::milliseconds)>& done);
    // The current screen position of a form's window (its top-left corner). By
    // default the form's own Left/Top.
    virtual TPoint FormScreenPos(const TForm& form);
};

THost& Host();
void SetHost(THost* host);
