#pragma once
// What the games' random walks share: their knobs from the environment and the
// bytes of a file as it stands.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A whole number from the environment, or `fallback` when it is not set.
inline long EnvNumber(const char* name, long fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The bytes of a file; empty when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
