// The INI reader and writer: any bytes as an INI file, then a read, a write and a
// read back of names and values chosen by the input.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"

namespace {

const char* const sections[] = {"Sprog", "sprog", "Form1", "Kodeord", "A", "Størrelse"};
const char* const keys[] = {"Spilsprog", "SPILSPROG", "Brugersprog", "Adgangskode", "x", "Højde"};
const char* const values[] = {"English", "Dansk", "", "a=b", "Deutsch", "1"};

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const unsigned pick = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const AnsiString file = FuzzFile("fuzz.ini", bytes);
    const AnsiString section = ansi(sections[pick % 6]);
    const AnsiString key = ansi(keys[(pick / 6) % 6]);
    const AnsiString value = ansi(values[(pick / 36) % 6]);

    TIniFile ini(file);
    const AnsiString before = ini.ReadString(section, key, "<none>");
    FUZZ_CHECK(before.size() <= MaxShortString);
    // Reading twice gives the same.
    FUZZ_CHECK(ini.ReadString(section, key, "<none>") == before);

    ini.WriteString(section, key, value);
    FUZZ_CHECK(ini.ReadString(section, key, "<none>") == value);

    // A second write of the same key adds no line and no section.
    const auto once = ReadFileLimited(FuzzDir() / "fuzz.ini", MaxIniFileBytes);
    FUZZ_CHECK(once);
    ini.WriteString(section, key, value);
    const auto twice = ReadFileLimited(FuzzDir() / "fuzz.ini", MaxIniFileBytes);
    FUZZ_CHECK(twice && twice.bytes == once.bytes);

    // Another key of the same section leaves the first one as it is.
    const AnsiString other = key + "2";
    ini.WriteString(section, other, "v");
    FUZZ_CHECK(ini.ReadString(section, key, "<none>") == value);
    FUZZ_CHECK(ini.ReadString(section, other, "<none>") == "v");
    return 0;
}
