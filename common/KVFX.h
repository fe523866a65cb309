#pragma once
// TKVFX: the non-visual sound-effect component. Set Sound, then Play: the seven
// built-in WAVE sounds (carried in the executable's resources) play to their end
// before Play returns; the seven system sounds play on while the program goes on.

#include <cstdint>
#include <string_view>

#include "platform/Controls.h"
#include "platform/Text.h"

enum BSound : std::uint8_t {
    Belch,
    SoftClick,
    HardClick,
    Doh,
    DoneProcessing,
    KelvarHi,
    RutalHi,
    SystemStart,
    SystemEnd,
    SystemDefault,
    SystemQuestion,
    SystemExclamation,
    SystemAsterisk,
    SystemHand,
};

class TKVFX : public TComponent {
public:
    explicit TKVFX(TComponent* owner);

    // Plays Sound: a built-in sound returns only when it has finished, a system
    // sound returns at once. A sound that cannot be played is silence.
    void Play();

    // The name table: a BSound value to its name; a value outside 0..13 gives "CLICK".
    static AnsiString SoundName(int sound);
    // The code table: 1..7 for the built-in sounds, 100..106 for the system sounds,
    // 0 for any other name (compared exactly, letter case included).
    static int SoundCode(std::string_view name);
    // Asks the host to play the named system sound without waiting.
    static void PlaySystemSound(std::string_view name);

    // Registers the embedded sounds with the resource table (once per program).
    static void RegisterSounds();

    // The name of the sound last prepared (by construction and by every Play).
    const AnsiString& CurrentSoundName() const { return soundName_; }

private:
    AnsiString soundName_;

public:
    // The sound Play plays; read and written directly, SoftClick after construction.
    BSound Sound = SoftClick;

protected:
    // The tables as Play consults them. They are the static tables above; a test
    // may make them disagree to reach the invalid-name report.
    virtual AnsiString NameOf(int sound) const { return SoundName(sound); }
    virtual int CodeOf(std::string_view name) const { return SoundCode(name); }
};
