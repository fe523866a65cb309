#pragma once
// File names as the original platform treated them: matched without regard to
// letter case, bare names resolved against the current directory, the program's
// own files found in the directory of the running executable.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace fs = std::filesystem;

// The directory of the running executable (set once at start-up; tests may set it).
fs::path ProgramDir();
void SetProgramDir(const fs::path& dir);
fs::path CurrentDir();

// Resolves a file name (code page 1252) to a path. A relative name is taken against
// base (the current directory when base is empty). The last component, and every
// directory component, matches an existing entry without regard to letter case;
// when no entry matches, the name is used as written. A write to a name that
// exists under another case therefore writes that file.
fs::path ResolveFileName(std::string_view name, const fs::path& base = {});

// A path as a platform string (code page 1252), for messages.
AnsiString PathToAnsi(const fs::path& p);

// Whole-file reading; nullopt when the file cannot be opened.
std::optional<std::string> ReadFileBytes(const fs::path& p);

// Writes bytes beside the target and renames over it, so a failed save leaves the
// old file as it was. Raises EFCreateError("Cannot create file <displayName>") when
// the file cannot be created and EWriteError("Stream write error") when the write
// stops short.
void WriteFileAtomic(const fs::path& target, std::string_view bytes, std::string_view displayName);
