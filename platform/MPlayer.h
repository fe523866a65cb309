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

    // Opens the device on FileName (a bare name is resolved in the current directory).
    // A missing or unreadable file, or no device that plays waves, raises
    // EMCIDeviceError with the device's message.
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
