#pragma once
// TIniFile: private-profile reading and writing on one INI file. Every call reads
// (and a write rewrites) the file itself, as the platform's profile functions do.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Text.h"

class TIniFile {
public:
    // fileName: a path or bare name (resolved in the current directory), letter case ignored.
    explicit TIniFile(std::string_view fileName);

    const AnsiString& FileName() const { return fileName_; }

    // The value of key ident in section (both matched without regard to case; the
    // first of duplicate sections and keys counts; blanks around names and values
    // are dropped; a value in matching quotes loses them). def when there is none
    // or the file is missing. At most 255 characters.
    AnsiString ReadString(std::string_view section, std::string_view ident, std::string_view def) const;

    // Creates the file, section or key as needed and keeps every other line of the
    // file as it was. Raises EIniFileException("Unable to write to <file>") on failure.
    // A write that would leave the file byte for byte as it is does not touch it
    // (when the file could be written; else it is refused all the same).
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);

private:
    AnsiString fileName_;
};

// The same reading from one reading of the file: the file is read when the object
// is made, and every ReadString answers from those lines, by the rules of
// TIniFile::ReadString. For a batch of reads that belong together (a form's texts:
// one open of the file, not one per key).
class TMemIniFile {
public:
    // Reads the file now; a missing file reads as empty. Anything but a regular
    // file, and a file beyond the bound, raises the open error as TIniFile does.
    explicit TMemIniFile(std::string_view fileName);

    AnsiString ReadString(std::string_view section, std::string_view ident, std::string_view def) const;

private:
    std::optional<std::vector<AnsiString>> lines_;   // nullopt: no such file
};
