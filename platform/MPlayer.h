#pragma once
// The media player: plays a WAVE file from disk.

#include <string_view>

#include "platform/Controls.h"

class TMediaPlayer : public TComponent {
public:
    explicit TMediaPlayer(TComponent* owner) : TComponent(owner) {}
    const AnsiString& FileName() const { return fileName_; }
    void SetFileName(std::string_view f) { fileName_ = AnsiString(f); }
    bool AutoRewind() const { return autoRewind_; }
    void SetAutoRewind(bool a) { autoRewind_ = a; }
    // Holds for the next command only.
    bool Wait() const { return wait_; }
    void SetWait(bool w) { wait_ = w; }

    // The device's messages.
    static constexpr const char* FileNotFoundMessage =
        "Cannot find the specified file. Make sure the path and filename are correct.";
    static constexpr const char* CannotPlayMessage =
        "The specified file cannot be played on the specified MCI device.";
    static constexpr const char* NoDeviceMessage =
        "There is no wave output device installed on your system.";

    // Opens the device on FileName (a bare name is resolved in the current directory).
    // A missing file, or anything but a regular one, raises EMCIDeviceError with
    // FileNotFoundMessage; a file that is no playable wave (or is larger than
    // MaxWaveFileBytes) CannotPlayMessage; no sound device NoDeviceMessage.
    void Open();
    // Plays the opened file; with Wait set, returns when it has finished.
    void Play();
    void Close();
    bool IsOpen() const { return open_; }

private:
    AnsiString fileName_;
    std::string data_;
    bool autoRewind_ = true;
    bool wait_ = false;
    bool open_ = false;
};
