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

    // The device's messages, in English. They are raised in the application's
    // language (TApplication::Language), as the media system of a Windows of that
    // language speaks.
    static constexpr const char* FileNotFoundMessage =
        "Cannot find the specified file. Make sure the path and filename are correct.";
    static constexpr const char* CannotPlayMessage =
        "The specified file cannot be played on the specified MCI device.";
    static constexpr const char* NoDeviceMessage =
        "There is no wave output device installed on your system.";
    static constexpr const char* NotOpenMessage =
        "The specified device is not open or is not recognized by MCI.";

    // Opens the device on FileName (a bare name is resolved in the current directory).
    // A missing file, or anything but a regular one, raises EMCIDeviceError with
    // FileNotFoundMessage; a file that is no playable wave (or is larger than
    // MaxWaveFileBytes) CannotPlayMessage; no sound device NoDeviceMessage.
    void Open();
    // Plays the opened file; with Wait set, returns when it has finished. A play
    // after one that ran to its end starts from the beginning (AutoRewind).
    void Play();
    // Closes the device, which ends a playing started without waiting.
    void Close();
    bool IsOpen() const { return open_; }

private:
    AnsiString fileName_;
    std::string data_;
    bool autoRewind_ = true;
    bool wait_ = false;
    bool open_ = false;
    bool playing_ = false;
};
