#pragma once
// A scratch directory for one test: created fresh under the system's temporary
// directory, removed with everything in it when the object goes.

#include <filesystem>
#include <functional>
#include <vector>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of name (UTF-8) inside the directory.
    std::filesystem::path operator/(std::string_view name) const { return path_ / std::string(name); }
    // Writes bytes to name (UTF-8, may hold sub-directories, which are created).
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;
    // The bytes of name, or nullopt when it cannot be read.
    std::optional<std::string> read(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// Makes dir the current directory for the object's lifetime.
class CurrentDirScope {
public:
    explicit CurrentDirScope(const std::filesystem::path& dir);
    ~CurrentDirScope();
    CurrentDirScope(const CurrentDirScope&) = delete;
    CurrentDirScope& operator=(const CurrentDirScope&) = delete;

private:
    std::filesystem::path old_;
};

// Files may grow to at most `limit` bytes while the object lives: a write past it
// stops short with an error, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Runs step as an ordinary user, so that file permissions bind it: when the tests
// run as the super-user (as in CI), in a child process that has dropped to the
// user "nobody" and owns (with that user) the given paths first; otherwise in this
// process. Returns step's result, or -1 when the child could not run it.
int RunAsOrdinaryUser(const std::vector<std::filesystem::path>& ownedPaths, const std::function<int()>& step);
