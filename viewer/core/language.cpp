/*
 * Maps the stored language text and the system locale to a Language, and a Language to the texts
 * and paths that depend on it.
 */
#include "viewer/core/language.h"

#include "base/ui_language.h"

namespace quorvel::viewer {

Language LanguageFromSetting(std::string_view stored) {
    return stored == "Deutsch" ? Language::German : Language::English;
}

Language LanguageAtStart(std::string_view stored, std::string_view systemLocale) {
    // Only an empty stored text falls back on the system locale; any other text, even an unknown
    // one, becomes English.
    if (stored.empty()) {
        return base::IsGermanLocale(systemLocale) ? Language::German : Language::English;
    }
    return LanguageFromSetting(stored);
}

std::string_view LanguageSetting(Language language) {
    return language == Language::German ? "Deutsch" : "English";
}

std::string_view NameColumn(Language language) {
    return language == Language::German ? "Name_d" : "Name_e";
}

std::string LegendPicturePath(const std::string& programFolder, Language language) {
    return programFolder + "/data/" +
           (language == Language::German ? "Legend_de.gif" : "Legend_en.gif");
}

}  // namespace quorvel::viewer
