#pragma once
// File names as the original platform treated them: matched without regard to
// letter case, bare names resolved against the current directory, the program's
// own files found in the directory of the running executable.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace fs = std::filesystem;

// The directory of the running executable (set once at start-up; tests may set it).
fs::path ProgramDir();
void SetProgramDir(const fs::path& dir);

// Resolves a file name (code page 1252) to a path. A relative name is taken against
// base (the current directory when base is empty). The last component, and every
// directory component, matches an existing entry without regard to letter case;
// when no entry matches, the name is used as written. A write to a name that
// exists under another case therefore writes that file.
fs::path ResolveFileName(std::string_view name, const fs::path& base = {});

// A path as a platform string (code page 1252), for messages.
AnsiString PathToAnsi(const fs::path& p);

// Byte bounds of the files the programs read, far above any real file of its kind;
// a larger file is refused. A word list stops reading once the list is full, long
// before its bound (a full list of five-letter words is under 250 KB).
inline constexpr std::size_t MaxListFileBytes = 64u << 20;   // word lists, pool lists
inline constexpr std::size_t MaxIniFileBytes = 1u << 20;     // settings, interface texts, passwords
inline constexpr std::size_t MaxWaveFileBytes = 16u << 20;   // sound files
inline constexpr std::size_t MaxHelpFileBytes = 4u << 20;    // help files
// The bound of a memo load when the memo sets none of its own (a load limit of 0).
inline constexpr std::size_t MaxFileBytes = MaxListFileBytes;

// Why a read gave no bytes.
enum class FileReadError {
    None,
    CannotOpen,   // missing, not permitted, or not a regular file (a FIFO, a device, a directory)
    TooLarge,     // more bytes than the bound
    ReadFailed,   // an error while reading
};

// Reads a regular file whole, at most maxBytes. The file is opened without blocking
// (a FIFO never hangs the program), and anything but a regular file is refused.
struct FileBytes {
    std::string bytes;
    FileReadError error = FileReadError::None;
    explicit operator bool() const { return error == FileReadError::None; }
};
FileBytes ReadFileLimited(const fs::path& p, std::size_t maxBytes);

// Reads a regular file in chunks, handing each to sink until sink returns false (the
// reader then stops at once) or the file ends. Refuses a file of more than maxBytes
// before reading it.
FileReadError ReadFileChunks(const fs::path& p, std::size_t maxBytes,
                             const std::function<bool(std::string_view)>& sink);

// "<size> MB" or "<size> KB", for messages about a bound.
AnsiString ByteBoundText(std::size_t bytes);

// Writes bytes beside the target and renames over it, so a failed save leaves the
// old file as it was. Raises EFCreateError("Cannot create file <displayName>") when
// the file cannot be created and EWriteError("Stream write error") when the write
// stops short.
//
// A file without any write permission bit, or one the process may not write, is
// refused with EFCreateError and stays as it was. The replaced file keeps its
// permission bits. Each target has one temporary file, ".<name>.tmp": a save that
// was killed leaves at most that one, and the next save takes it over. A file the
// user may write in a folder where nothing can be created is written in place.
void WriteFileAtomic(const fs::path& target, std::string_view bytes, std::string_view displayName);

// Writes bytes over the file from its start, then cuts it to their length and syncs
// it (no temporary file, and the file is never emptied first); the same errors.
void WriteFileInPlace(const fs::path& target, std::string_view bytes, std::string_view displayName);
