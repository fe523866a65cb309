/*
 * Changes file-system or process-wide state for one test and undoes it when the scope ends: a
 * scratch directory, the current directory, the file size limit. RunAsOrdinaryUser instead
 * confines its change of user to a forked child, so the parent keeps its rights. It recognises
 * scratch directories by the name prefix that TempDir gives them.
 */
#include "tests/support/TempDir.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "vombel-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data()))
        throw std::runtime_error("cannot create a temporary directory");
    path_ = buf.data();
}

TempDir::~TempDir()
{
    // Errors go into ec because an exception leaving a destructor would end the process. The walk
    // yields a directory before entering it, so rights added in the loop already count when it
    // descends.
    std::error_code ec;
    // Tests may take away permissions; give them back so everything can go.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::end(it);
         it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

fs::path TempDir::write(std::string_view name, std::string_view bytes) const
{
    const fs::path p = path_ / std::string(name);
    if (p.has_parent_path())
        fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + p.string());
    return p;
}

std::optional<std::string> TempDir::read(std::string_view name) const
{
    std::ifstream in(path_ / std::string(name), std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CurrentDirScope::CurrentDirScope(const fs::path& dir) : old_(fs::current_path())
{
    fs::current_path(dir);
}

CurrentDirScope::~CurrentDirScope()
{
    std::error_code ec;
    fs::current_path(old_, ec);
}

FileSizeLimit::FileSizeLimit(rlim_t limit)
{
    getrlimit(RLIMIT_FSIZE, &old_);
    // Past the limit the write fails instead of the process being stopped.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered; the hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    rlimit lim = old_;
    lim.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lim);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

int RunAsOrdinaryUser(const std::vector<fs::path>& ownedPaths, const std::function<int()>& step)
{
    if (::geteuid() != 0)
        return step();
    constexpr uid_t nobody = 65534;
    for (const fs::path& p : ownedPaths) {
        if (::chown(p.c_str(), nobody, nobody) != 0)
            return -1;
        // The folders above must let the user through.
        for (fs::path up = p.parent_path(); !up.empty() && up != up.root_path(); up = up.parent_path())
            if (up.string().find("vombel-test-") != std::string::npos)
                ::chmod(up.c_str(), 0755);
    }
    // Output still buffered here would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // Groups go first: once the user id has changed, the process may no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(255);
        int result = 255;
        try {
            result = step();
        } catch (...) {
        }
        ::_exit(result & 0xFF);
    }
    int status = 0;
    // 255 is reserved for failure: a step returning -1 exits with -1 & 0xFF = 255 and comes back
    // as -1.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}
