#include "platform/MPlayer.h"

#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/SysUtils.h"

void TMediaPlayer::Open()
{
    wait_ = false;   // the wait setting holds for the next command only
    if (open_) Close();
    auto bytes = ReadFileBytes(ResolveFileName(fileName_));
    if (!bytes) {
        throw EMCIDeviceError(
            "Cannot find the specified file. Make sure the path and filename are correct.");
    }
    if (bytes->size() < 12 || bytes->compare(0, 4, "RIFF") != 0 || bytes->compare(8, 4, "WAVE") != 0)
        throw EMCIDeviceError("The specified file cannot be played on the specified MCI device.");
    if (!Host().WaveDeviceAvailable())
        throw EMCIDeviceError("No wave device that can play files in the current format is installed.");
    data_ = std::move(*bytes);
    open_ = true;
}

void TMediaPlayer::Play()
{
    bool wait = wait_;
    wait_ = false;
    if (!open_) throw EMCIDeviceError("The specified device is not open or is not recognized by MCI.");
    Host().PlayWave(data_, wait);
    // A play that was not waited for goes on until the device is closed.
    playing_ = !wait;
}

void TMediaPlayer::Close()
{
    if (playing_) Host().StopWave();
    playing_ = false;
    wait_ = false;
    open_ = false;
    data_.clear();
}
