#pragma once
// What the fuzz targets share: a scratch folder for the files they write, and a
// check that stops the run (a finding) when an invariant breaks.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/Files.h"

#define FUZZ_CHECK(cond)                                                               \
    do {                                                                               \
        if (!(cond)) {                                                                 \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

// A folder of this process's own under the temporary directory, made once.
inline const std::filesystem::path& FuzzDir()
{
    static const std::filesystem::path dir = [] {
        std::filesystem::path d = std::filesystem::temp_directory_path()
                                  / ("vombel-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// Writes bytes to name in the scratch folder and returns the path as 1252 text.
inline AnsiString FuzzFile(std::string_view name, std::string_view bytes)
{
    const std::filesystem::path p = FuzzDir() / std::string(name);
    std::FILE* f = std::fopen(p.c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    if (!bytes.empty())
        FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
    std::fclose(f);
    return PathToAnsi(p);
}
