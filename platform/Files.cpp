#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

namespace {

// Opens a file for reading without blocking and checks that it is a regular file of
// at most maxBytes; the descriptor (or -1) and the error.
int openRegular(const fs::path& p, std::size_t maxBytes, FileReadError& error)
{
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = FileReadError::CannotOpen;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = FileReadError::CannotOpen;
        return -1;
    }
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        error = FileReadError::TooLarge;
        return -1;
    }
    // A regular file reads as any other once it is known to be one.
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    error = FileReadError::None;
    return fd;
}

}   // namespace

FileReadError ReadFileChunks(const fs::path& p, std::size_t maxBytes,
                             const std::function<bool(std::string_view)>& sink)
{
    FileReadError error;
    const int fd = openRegular(p, maxBytes, error);
    if (fd < 0)
        return error;
    std::vector<char> buf(65536);
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = FileReadError::ReadFailed;
            break;
        }
        if (n == 0)
            break;
        total += static_cast<std::size_t>(n);
        if (total > maxBytes) {   // the file grew while it was read
            error = FileReadError::TooLarge;
            break;
        }
        if (!sink(std::string_view(buf.data(), static_cast<std::size_t>(n))))
            break;
    }
    ::close(fd);
    return error;
}

FileBytes ReadFileLimited(const fs::path& p, std::size_t maxBytes)
{
    FileBytes result;
    result.error = ReadFileChunks(p, maxBytes, [&](std::string_view chunk) {
        result.bytes.append(chunk);
        return true;
    });
    if (result.error != FileReadError::None)
        result.bytes.clear();
    return result;
}

AnsiString ByteBoundText(std::size_t bytes)
{
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
        return IntToStr(static_cast<long>(bytes >> 20)) + " MB";
    return IntToStr(static_cast<long>((bytes + 1023) >> 10)) + " KB";
}

namespace {

// The user may change the file: it has a write permission bit (a read-only file is
// refused also for the super-user, as the original platform refused it) and the
// process may write it.
bool mayWrite(const fs::path& p, const struct stat& st)
{
    return (st.st_mode & 0222) != 0 && ::access(p.c_str(), W_OK) == 0;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The one temporary file of a target, ".<name>.tmp" beside it, opened and locked
// against another process saving the same file; -1 with errno set when it cannot be
// had. A temporary file left by a save that was killed is taken over.
int lockTemp(const fs::path& temp)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            // A link in the temporary file's place is no save of ours, and a left-over
            // one that may not be written is replaced.
            const int why = errno;
            struct stat st {};
            if (attempt == 0 && (why == ELOOP || why == EACCES) && ::lstat(temp.c_str(), &st) == 0
                && ::unlink(temp.c_str()) == 0)
                continue;
            errno = why;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            if (errno != EWOULDBLOCK && errno != EINTR)
                return -1;
            ::usleep(10000);   // another save of the same file is under way
            continue;
        }
        // The file locked must still be the one of that name (the other save may
        // have renamed it over its target meanwhile).
        struct stat byFd {}, byName {};
        if (::fstat(fd, &byFd) == 0 && ::lstat(temp.c_str(), &byName) == 0 && byFd.st_dev == byName.st_dev
            && byFd.st_ino == byName.st_ino && S_ISREG(byFd.st_mode) && byFd.st_nlink == 1)
            return fd;
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
}

// Earlier versions named each save's temporary file ".<name>.<pid>.<n>.tmp", and a
// killed save left it behind; those of this target go with the next save.
void removeOldTemps(const fs::path& dir, const std::string& name)
{
    const std::string prefix = "." + name + ".";
    const auto digits = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n.size() <= prefix.size() + 4 || n.compare(0, prefix.size(), prefix) != 0 || !n.ends_with(".tmp"))
            continue;
        const std::string_view middle = std::string_view(n).substr(prefix.size(), n.size() - prefix.size() - 4);
        const auto dot = middle.find('.');
        if (dot != std::string_view::npos && digits(middle.substr(0, dot)) && digits(middle.substr(dot + 1))
            && it->is_regular_file(ec))
            ::unlink(it->path().c_str());
    }
}

}   // namespace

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
    if (exists && (!S_ISREG(old.st_mode) || !mayWrite(real, old)))
        createError(displayName);

    const fs::path dir = real.has_parent_path() ? real.parent_path() : fs::path(".");
    const fs::path temp = dir / ("." + real.filename().string() + ".tmp");
    const int fd = lockTemp(temp);
    if (fd < 0) {
        // A file the user may write in a folder where nothing can be created is
        // written in place, as the original platform wrote every file.
        if (exists && (errno == EACCES || errno == EPERM || errno == EROFS))
            return WriteFileInPlace(real, bytes, displayName);
        createError(displayName);
    }

    // The new content goes to the temporary file, with the old file's permission
    // bits (and owner, where the process may give it), then replaces the target.
    const auto fail = [&](bool create) {
        ::unlink(temp.c_str());
        ::close(fd);
        if (create)
            createError(displayName);
        throw EWriteError("Stream write error");
    };
    if (::ftruncate(fd, 0) != 0)
        fail(true);
    ::fchmod(fd, exists ? (old.st_mode & 07777) : newFileMode());
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
        (void)::fchown(fd, old.st_uid, old.st_gid);
    // A write that stops short (a full disk) leaves the old file as it was.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        fail(false);
    if (::rename(temp.c_str(), real.c_str()) != 0)
        fail(true);
    ::close(fd);   // the lock goes with it, after the rename
    removeOldTemps(dir, real.filename().string());
}

void WriteFileInPlace(const fs::path& target, std::string_view bytes, std::string_view displayName)
{
    // The file is not emptied first: the new bytes are written over the old from the
    // start, and only then is the length set and the whole synced. A crash can still
    // leave new bytes before old ones, but never an empty file, and the window is
    // one write long.
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        createError(displayName);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        createError(displayName);
    }
    const bool written = writeAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0
                         && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written)
        throw EWriteError("Stream write error");
}
