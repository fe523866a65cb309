#include "platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/SysUtils.h"

namespace {

std::mutex programDirMutex;
std::optional<fs::path> programDir;

fs::path exeDir()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty())
        return exe.parent_path();
    return fs::current_path(ec);
}

// A directory entry's name as 1252 text, or nullopt when the name holds a
// character the code page lacks (such a name can never be asked for).
std::optional<AnsiString> entryName(const fs::path& name)
{
    const std::string u = name.string();
    AnsiString a = ansi(u);
    if (utf8(a) != u)
        return std::nullopt;
    return a;
}

// The entry of dir whose name equals component without regard to letter case.
// The exact spelling wins; among several other spellings the first in byte order.
std::optional<fs::path> matchEntry(const fs::path& dir, const std::string& componentUtf8)
{
    std::error_code ec;
    const fs::path exact = dir / componentUtf8;
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec)
        return fs::path(componentUtf8);

    const AnsiString wanted = AnsiUpperCase(ansi(componentUtf8));
    std::optional<std::string> best;
    fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec);
    if (ec)
        return std::nullopt;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        const fs::path name = it->path().filename();
        const auto a = entryName(name);
        if (!a || AnsiUpperCase(*a) != wanted)
            continue;
        if (!best || name.string() < *best)
            best = name.string();
    }
    if (best)
        return fs::path(*best);
    return std::nullopt;
}

[[noreturn]] void createError(std::string_view displayName)
{
    throw EFCreateError(FormatS("Cannot create file %s", displayName));
}

}   // namespace

fs::path ProgramDir()
{
    std::lock_guard lock(programDirMutex);
    if (!programDir)
        programDir = exeDir();
    return *programDir;
}

void SetProgramDir(const fs::path& dir)
{
    std::lock_guard lock(programDirMutex);
    programDir = dir;
}

fs::path CurrentDir()
{
    std::error_code ec;
    return fs::current_path(ec);
}

fs::path ResolveFileName(std::string_view name, const fs::path& base)
{
    const fs::path written(utf8(name));
    fs::path result;
    fs::path::iterator it = written.begin();
    if (written.is_absolute()) {
        result = written.root_path();
        ++it;   // the root directory
    } else {
        result = base;
    }
    bool matching = true;   // false once a component is missing: the rest stays as written
    for (; it != written.end(); ++it) {
        const std::string part = it->string();
        if (part.empty() || part == "." || part == "..") {
            result /= *it;
            continue;
        }
        if (matching) {
            if (auto found = matchEntry(result, part)) {
                result /= *found;
                continue;
            }
            matching = false;
        }
        result /= *it;
    }
    return result;
}

AnsiString PathToAnsi(const fs::path& p)
{
    return ansi(p.string());
}

std::optional<std::string> ReadFileBytes(const fs::path& p)
{
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    if (st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void WriteFileAtomic(const fs::path& target, std::string_view bytes, std::string_view displayName)
{
    std::error_code ec;
    // Through a symbolic link, the file it names is the one replaced.
    fs::path real = target;
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec)
            real = resolved;
    }
    struct stat old {};
    const bool exists = ::stat(real.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        createError(displayName);

    // The new content goes to a fresh file beside the target.
    static std::atomic<unsigned> counter{0};
    const fs::path dir = real.has_parent_path() ? real.parent_path() : fs::path(".");
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        std::string name(1, '.');
        name.append(real.filename().string())
            .append(1, '.')
            .append(std::to_string(::getpid()))
            .append(1, '.')
            .append(std::to_string(counter++))
            .append(".tmp");
        temp = dir / name;
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        createError(displayName);
    if (exists)
        ::fchmod(fd, old.st_mode & 07777);

    // A write that stops short (a full disk) leaves the old file as it was.
    const auto writeError = [&] {
        ::close(fd);
        ::unlink(temp.c_str());
        return EWriteError("Stream write error");
    };
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw writeError();
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        throw writeError();
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        throw EWriteError("Stream write error");
    }
    if (::rename(temp.c_str(), real.c_str()) != 0) {
        ::unlink(temp.c_str());
        createError(displayName);
    }
}
