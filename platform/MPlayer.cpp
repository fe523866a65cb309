#include "platform/MPlayer.h"

#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Host.h"
#include "platform/SysUtils.h"
#include "platform/Wave.h"

namespace {

// The media system speaks the application's language, as Windows does in its own.
struct TSaid {
    std::string_view english, danish, german;   // UTF-8
};

constexpr TSaid kSaid[] = {
    {TMediaPlayer::FileNotFoundMessage,
     "Den angivne fil blev ikke fundet. Kontroller, at stien og filnavnet er korrekte.",
     "Die angegebene Datei wurde nicht gefunden. Prüfen Sie, ob Pfad und Dateiname richtig sind."},
    {TMediaPlayer::CannotPlayMessage, "Den angivne fil kan ikke afspilles på den angivne MCI-enhed.",
     "Die angegebene Datei kann auf dem angegebenen MCI-Gerät nicht abgespielt werden."},
    {TMediaPlayer::NoDeviceMessage, "Der er ingen enhed til afspilning af wave-lyd installeret på dit system.",
     "Auf Ihrem System ist kein Gerät für die Wave-Ausgabe installiert."},
    {TMediaPlayer::NotOpenMessage, "Den angivne enhed er ikke åben eller genkendes ikke af MCI.",
     "Das angegebene Gerät ist nicht geöffnet oder wird von MCI nicht erkannt."},
    {" The file is larger than %s.", " Filen er større end %s.", " Die Datei ist größer als %s."},
};

AnsiString Say(std::string_view english)
{
    const AnsiString language = Application ? Application->Language() : AnsiString("English");
    for (const TSaid& s : kSaid)
        if (s.english == english) {
            if (language == "Danish") return ansi(s.danish);
            if (language == "German") return ansi(s.german);
        }
    return AnsiString(english);
}

}   // namespace

void TMediaPlayer::Open()
{
    wait_ = false;   // the wait setting holds for the next command only
    if (open_) Close();
    FileBytes file = ReadFileLimited(ResolveFileName(fileName_), MaxWaveFileBytes);
    if (file.error == FileReadError::TooLarge)
        throw EMCIDeviceError(Say(CannotPlayMessage) +
                              FormatS(Say(" The file is larger than %s."), ByteBoundText(MaxWaveFileBytes)));
    if (!file) throw EMCIDeviceError(Say(FileNotFoundMessage));
    if (!ParseWave(file.bytes)) throw EMCIDeviceError(Say(CannotPlayMessage));
    if (!Host().HasWaveOutput()) throw EMCIDeviceError(Say(NoDeviceMessage));
    data_ = std::move(file.bytes);
    open_ = true;
}

void TMediaPlayer::Play()
{
    bool wait = wait_;
    wait_ = false;
    if (!open_) throw EMCIDeviceError(Say(NotOpenMessage));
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
