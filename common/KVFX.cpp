/*
 * Turns a BSound value into a sound in two steps: the value gives a name, and the name gives a
 * code that picks the route. Codes from 100 go to the host as system sounds, lower ones to the
 * WAVE resource of that name. One table serves both steps.
 */
#include "common/KVFX.h"

#include <array>
#include <mutex>
#include <optional>

#include "platform/Forms.h"
#include "platform/Host.h"
#include "platform/Resources.h"

// Generated at build time from resources/sounds/*.wav.
void RegisterBoardSounds();

namespace {

struct SoundEntry {
    const char* name;
    int code;
};

// Indexed by BSound.
constexpr std::array<SoundEntry, 14> soundTable{{
    {"BELCH", 1},
    {"CLICK", 2},
    {"CLIK", 3},
    {"DOH", 4},
    {"DONE", 5},
    {"KVHI", 6},
    {"RTHI", 7},
    {"SystemStart", 100},
    {"SystemEnd", 101},
    {"SystemDefault", 102},
    {"SystemQuestion", 103},
    {"SystemExclamation", 104},
    {"SystemAsterisk", 105},
    {"SystemHand", 106},
}};

std::once_flag soundsRegistered;

} // namespace

void TKVFX::RegisterSounds()
{
    // Construction and every Play come here; the flag lets only the first call register.
    std::call_once(soundsRegistered, [] { RegisterBoardSounds(); });
}

TKVFX::TKVFX(TComponent* owner) : TComponent(owner)
{
    RegisterSounds();
    Sound = SoftClick;
    soundName_ = SoundName(Sound);
}

AnsiString TKVFX::SoundName(int sound)
{
    // Sound is a public byte-sized field, so it can hold 14 or more; such a value gives CLICK,
    // code 2.
    if (sound < 0 || sound >= static_cast<int>(soundTable.size()))
        return "CLICK";
    return soundTable[static_cast<std::size_t>(sound)].name;
}

int TKVFX::SoundCode(std::string_view name)
{
    for (const auto& entry : soundTable)
        if (name == entry.name)
            return entry.code;
    return 0;
}

void TKVFX::PlaySystemSound(std::string_view name)
{
    Host().PlaySystemSound(name);
}

void TKVFX::Play()
{
    RegisterSounds();
    // Sound may have been assigned since the last call, so the name is looked up afresh.
    soundName_ = ShortString(NameOf(static_cast<int>(Sound)));
    const int code = CodeOf(soundName_);

    if (code == 0) {
        // Only reachable when the name and code tables disagree.
        if (Application)
            Application->MessageBox(soundName_, "Error - Invalid Sound", MB_OK | MB_ICONEXCLAMATION);
        else
            Host().MessageBox(soundName_, "Error - Invalid Sound", MB_OK | MB_ICONEXCLAMATION,
                              std::nullopt);
        return;
    }
    // SystemStart (7) has code 100 and ends here; RutalHi (6) has code 7 and goes on to the
    // resource.
    if (code >= 100) {
        PlaySystemSound(soundName_);
        return;
    }
    // A built-in sound, played from memory to its end. A missing resource is silence.
    if (auto wave = FindResource(soundName_, "WAVE"))
        Host().PlayWave(*wave, /*wait=*/true);
}
