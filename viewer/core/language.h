#pragma once
// The viewer's two languages and what follows from the one chosen: the text
// stored in config.ini, the column of table Menu with its texts, the legend.

#include <string>
#include <string_view>

namespace quorvel::viewer {

enum class Language { German, English };

// German only for the stored text "Deutsch" exactly (letter case counts);
// any other text, the empty one included, is English.
Language LanguageFromSetting(std::string_view stored);

// The language at start: the stored one, or where none is stored (a fresh
// install), the system's, German where systemLocale is German.
Language LanguageAtStart(std::string_view stored, std::string_view systemLocale);

// The text stored for a language: "Deutsch" or "English".
std::string_view LanguageSetting(Language language);

// NameColumn: the column of table Menu with the texts of a language,
// "Name_d" for German, "Name_e" for English.
std::string_view NameColumn(Language language);

// programFolder + "/data/Legend_de.gif" for German, "Legend_en.gif" for English.
std::string LegendPicturePath(const std::string& programFolder, Language language);

}  // namespace quorvel::viewer
