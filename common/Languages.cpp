/*
 * Maps a language to its name and its word-list files through constant tables. English doubles as
 * the fallback, so a value outside the enum gives English too. The returned views point to static
 * storage and stay valid throughout the run.
 */
#include "common/Languages.h"

namespace {

constexpr std::string_view kDanishFiles[] = {"2bogstav.wdl", "3bogstav.wdl", "4bogstav.wdl",
                                             "5bogstav.wdl"};
constexpr std::string_view kEnglishFiles[] = {"2letters.wdl", "3letters.wdl", "4letters.wdl",
                                              "5letters.wdl"};
constexpr std::string_view kGermanFiles[] = {"2buchst.wdl", "3buchst.wdl", "4buchst.wdl",
                                             "5buchst.wdl"};

}   // namespace

std::string_view LanguageName(TLanguage language)
{
    switch (language) {
    case TLanguage::Danish: return "Danish";
    case TLanguage::German: return "German";
    case TLanguage::English: break;
    }
    return "English";
}

std::span<const std::string_view> WordListFileNames(TLanguage language)
{
    switch (language) {
    case TLanguage::Danish: return kDanishFiles;
    case TLanguage::German: return kGermanFiles;
    case TLanguage::English: break;
    }
    return kEnglishFiles;
}

std::string_view WordListFileName(TLanguage language, int length)
{
    // The caller must keep length within 2 to 5: German with 4 takes index 2, 4buchst.wdl.
    return WordListFileNames(language)[static_cast<std::size_t>(length - 2)];
}
