#pragma once
// The three languages of both games (each the language of the interface texts or of
// the word lists), their names as the settings files and the name edits hold them,
// and the word-list files of each.

#include <span>
#include <string_view>

// In this order: tables are indexed by it.
enum class TLanguage { Danish = 0, English = 1, German = 2 };

// "Danish", "English", "German".
std::string_view LanguageName(TLanguage language);

// The four word-list files (2 to 5 letters) of a language, opened by bare name.
std::span<const std::string_view> WordListFileNames(TLanguage language);
// The word-list file of a language for words of `length` letters (2 to 5).
std::string_view WordListFileName(TLanguage language, int length);
