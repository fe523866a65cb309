#include "platform/IniFiles.h"

#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/Classes.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AnsiUpperChar(a[i]) != AnsiUpperChar(b[i]))
            return false;
    return true;
}

// What one line of an INI file is.
struct Line {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;    // section or key name, trimmed
    std::string_view value;   // key value, trimmed
};

Line classify(std::string_view raw)
{
    const std::string_view s = trim(raw);
    Line line;
    if (s.empty() || s.front() == ';')
        return line;
    if (s.front() == '[') {
        std::string_view inner = s.substr(1);
        if (const auto close = inner.find(']'); close != std::string_view::npos)
            inner = inner.substr(0, close);
        line.kind = Line::Section;
        line.name = trim(inner);
        return line;
    }
    const auto eq = s.find('=');
    if (eq == std::string_view::npos)
        return line;
    line.name = trim(s.substr(0, eq));
    if (line.name.empty())
        return line;
    line.kind = Line::Key;
    line.value = trim(s.substr(eq + 1));
    return line;
}

// Where a key stands in the file's lines.
struct Found {
    std::optional<std::size_t> section;   // the first section of that name
    std::optional<std::size_t> key;       // its first key of that name
    std::size_t insertAt = 0;             // where a new key of the section goes
};

Found find(const std::vector<AnsiString>& lines, std::string_view section, std::string_view ident)
{
    Found f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line line = classify(lines[i]);
        if (!f.section) {
            if (line.kind == Line::Section && sameName(line.name, section)) {
                f.section = i;
                f.insertAt = i + 1;
            }
            continue;
        }
        if (line.kind == Line::Section)
            break;   // a later section of the same name counts for nothing
        if (line.kind == Line::Key && sameName(line.name, ident)) {
            f.key = i;
            return f;
        }
        // New keys go after the section's last line that is neither blank nor a
        // comment, so blank lines (and comments) before the next section stay there.
        const std::string_view t = trim(lines[i]);
        if (!t.empty() && t.front() != ';')
            f.insertAt = i + 1;
    }
    return f;
}

// The lines of an INI file, without a leading UTF-8 byte-order mark (which a modern
// editor may put there); bom tells whether there was one.
std::vector<AnsiString> iniLines(std::string_view bytes, bool& bom)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    bom = bytes.substr(0, mark.size()) == mark;
    if (bom)
        bytes.remove_prefix(mark.size());
    return SplitLines(bytes);
}

// The file's bytes; nullopt when it does not exist (or may not be read). Anything
// but a regular file, and a file beyond the bound, raises the open error.
std::optional<std::string> readIni(const fs::path& path, std::string_view fileName)
{
    FileBytes file = ReadFileLimited(path, MaxIniFileBytes);
    if (file)
        return std::move(file.bytes);
    if (file.error == FileReadError::TooLarge)
        throw EFOpenError(FormatS("Cannot open file %s", fileName) + ": it is larger than "
                          + ByteBoundText(MaxIniFileBytes));
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw EFOpenError(FormatS("Cannot open file %s", fileName));
    return std::nullopt;
}

}   // namespace

TIniFile::TIniFile(std::string_view fileName) : fileName_(fileName) {}

namespace {
// The value of a key among an INI file's lines, by the rules of TIniFile::ReadString.
AnsiString valueOf(const std::vector<AnsiString>& lines, std::string_view section, std::string_view ident,
                   std::string_view def)
{
    const Found f = find(lines, section, ident);
    if (!f.key)
        return ShortString(def);
    std::string_view value = classify(lines[*f.key]).value;
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return ShortString(value);
}
}   // namespace

AnsiString TIniFile::ReadString(std::string_view section, std::string_view ident,
                                std::string_view def) const
{
    const auto bytes = readIni(ResolveFileName(fileName_), fileName_);
    if (!bytes)
        return ShortString(def);
    bool bom = false;
    return valueOf(iniLines(*bytes, bom), section, ident, def);
}

TMemIniFile::TMemIniFile(std::string_view fileName)
{
    if (const auto bytes = readIni(ResolveFileName(fileName), fileName)) {
        bool bom = false;
        lines_ = iniLines(*bytes, bom);
    }
}

AnsiString TMemIniFile::ReadString(std::string_view section, std::string_view ident,
                                   std::string_view def) const
{
    if (!lines_)
        return ShortString(def);
    return valueOf(*lines_, section, ident, def);
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    const fs::path path = ResolveFileName(fileName_);
    std::vector<AnsiString> lines;
    bool bom = false;
    std::error_code ec;
    std::optional<std::string> old;
    if (fs::exists(fs::symlink_status(path, ec))) {
        FileBytes file = ReadFileLimited(path, MaxIniFileBytes);
        if (!file)
            throw EIniFileException(FormatS("Unable to write to %s", fileName_));
        lines = iniLines(file.bytes, bom);
        old = std::move(file.bytes);
    }

    const Found f = find(lines, section, ident);
    if (f.key) {
        const Line old = classify(lines[*f.key]);
        lines[*f.key] = AnsiString(old.name) + "=" + AnsiString(value);
    } else if (f.section) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(f.insertAt),
                     AnsiString(ident) + "=" + AnsiString(value));
    } else {
        if (!lines.empty() && !trim(lines.back()).empty())
            lines.emplace_back();
        AnsiString header(1, '[');
        header.append(section).append(1, ']');
        lines.push_back(std::move(header));
        lines.push_back(AnsiString(ident) + "=" + AnsiString(value));
    }

    // The mark, when the file had one, stays where it was.
    AnsiString text = bom ? "\xEF\xBB\xBF" : "";
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    // A write that would leave every byte as it is (a language applied again, as at
    // each start) is not made, when the file could be written: the same file, and no
    // wait for the disk. A file that may not be written is refused as before.
    struct stat st {};
    if (old && *old == text && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)
        && (st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0)
        return;
    try {
        WriteFileAtomic(path, text, fileName_);
    } catch (const Exception&) {
        throw EIniFileException(FormatS("Unable to write to %s", fileName_));
    }
}
