#include "viewer/core/language.h"

namespace quorvel::viewer {

Language LanguageFromSetting(std::string_view stored) {
    return stored == "Deutsch" ? Language::German : Language::English;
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
