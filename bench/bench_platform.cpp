// Loading and looking up word lists the size of the shipped ones.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/Text.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWords = 5000;

// A list of kWords random 5-letter words in capitals, CR LF, written once to a
// scratch directory that goes when the program ends.
class WordFile {
public:
    WordFile()
    {
        std::string pattern = (fs::temp_directory_path() / "vombel-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary directory");
        dir_ = pattern;
        std::mt19937 rng(2024);
        std::uniform_int_distribution<int> letter('A', 'Z');
        std::string text;
        for (int i = 0; i < kWords; ++i) {
            for (int k = 0; k < 5; ++k)
                text += static_cast<char>(letter(rng));
            text += "\r\n";
        }
        std::ofstream(dir_ / "5letters.wdl", std::ios::binary) << text;
    }
    ~WordFile()
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    AnsiString name() const { return ansi((dir_ / "5letters.wdl").string()); }

private:
    fs::path dir_;
};

const WordFile& wordFile()
{
    static const WordFile file;
    return file;
}

void BM_LoadSortedWordList(benchmark::State& state)
{
    const AnsiString name = wordFile().name();
    TStringList list(true);
    for (auto _ : state) {
        list.LoadFromFile(name);
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * kWords);
}
BENCHMARK(BM_LoadSortedWordList)->Unit(benchmark::kMicrosecond);

void BM_IndexOfWorstCase(benchmark::State& state)
{
    TStringList list(true);
    list.LoadFromFile(wordFile().name());
    // No generated word holds a national letter, so the scan runs to the end.
    const AnsiString absent = ansi("ÆØÅÆØ");
    for (auto _ : state)
        benchmark::DoNotOptimize(list.IndexOf(absent));
    state.SetItemsProcessed(state.iterations() * list.Count());
}
BENCHMARK(BM_IndexOfWorstCase)->Unit(benchmark::kMicrosecond);

}   // namespace
