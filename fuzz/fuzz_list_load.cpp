// The word-list loader: any bytes as a list file, into an unsorted and a sorted list.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "platform/Classes.h"
#include "platform/SysUtils.h"

namespace {

void CheckLines(const TStringList& list)
{
    FUZZ_CHECK(list.Count() <= TStringList::MaxItems);
    for (const AnsiString& line : list.Items()) {
        FUZZ_CHECK(line.size() <= MaxShortString);
        FUZZ_CHECK(line.find_first_of("\r\n\x1A") == AnsiString::npos);
    }
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const AnsiString file = FuzzFile("list.wdl", bytes);

    TStringList plain;
    bool plainFull = false;
    try {
        plain.LoadFromFile(file);
    } catch (const EStringListError&) {
        plainFull = true;
    }
    CheckLines(plain);

    TStringList sorted(true);
    bool sortedFull = false;
    try {
        sorted.LoadFromFile(file);
    } catch (const EStringListError&) {
        sortedFull = true;
    }
    CheckLines(sorted);
    FUZZ_CHECK(plainFull == sortedFull);
    FUZZ_CHECK(plain.Count() == sorted.Count());
    FUZZ_CHECK(std::is_sorted(sorted.Items().begin(), sorted.Items().end(), [](const auto& a, const auto& b) {
        return TStringList::CompareSorted(a, b) < 0;
    }));

    // The file read in one piece splits the same way, up to the first byte 26.
    if (!plainFull) {
        std::string_view text = bytes.substr(0, bytes.find('\x1A'));
        TStringList fromText;
        fromText.SetText(text);
        FUZZ_CHECK(fromText.Items() == plain.Items());
    }

    // Every lookup of a loaded line finds a line equal to it.
    for (int i = 0; i < std::min(plain.Count(), 64); ++i) {
        const int at = plain.IndexOf(plain[i]);
        FUZZ_CHECK(at >= 0 && at <= i);
        FUZZ_CHECK(SameTextAZ(plain[at], plain[i]));
    }

    // Saving and loading again gives the same lines.
    if (!plainFull) {
        const AnsiString copy = PathToAnsi(FuzzDir() / "copy.wdl");
        plain.SaveToFile(copy);
        TStringList back;
        back.LoadFromFile(copy);
        FUZZ_CHECK(back.Items() == plain.Items());
    }
    return 0;
}
