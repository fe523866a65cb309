#include "platform/MPlayer.h"

#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/SysUtils.h"
#include "platform/Wave.h"

void TMediaPlayer::Open()
{
    wait_ = false;   // the wait setting holds for the next command only
    if (open_) Close();
    FileBytes file = ReadFileLimited(ResolveFileName(fileName_), MaxWaveFileBytes);
    if (file.error == FileReadError::TooLarge)
        throw EMCIDeviceError(AnsiString(CannotPlayMessage) + " The file is larger than "
                              + ByteBoundText(MaxWaveFileBytes) + ".");
    if (!file) throw EMCIDeviceError(FileNotFoundMessage);
    if (!ParseWave(file.bytes)) throw EMCIDeviceError(CannotPlayMessage);
    if (!Host().HasWaveOutput()) throw EMCIDeviceError(NoDeviceMessage);
    data_ = std::move(file.bytes);
    open_ = true;
}

void TMediaPlayer::Play()
{
    bool wait = wait_;
    wait_ = false;
    if (!open_) throw EMCIDeviceError("The specified device is not open or is not recognized by MCI.");
    Host().PlayWave(data_, wait);
}

void TMediaPlayer::Close()
{
    wait_ = false;
    open_ = false;
    data_.clear();
}
