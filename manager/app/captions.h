#pragma once
// The captions that follow the language: exactly "de" gives German, every
// other language code English. Everything else on the window reads the same
// in both languages.

#include <array>
#include <string_view>

namespace quorvel::manager::app {

struct Caption {
    std::string_view control;
    std::string_view german;
    std::string_view english;
};

inline constexpr std::array<Caption, 11> kCaptions{{
    {"mnu_program", "Programm", "Program"},
    {"mnu_deQuorvel", "Scenerybereiche deaktivieren", "Deaktivate scenery areas"},
    {"mnu_OtherAddons", "Andere Addons bearbeiten", "Edit other Addons"},
    {"mnu_end", "Beenden", "End"},
    {"mnu_Config", "Einstellungen", "Configuration"},
    {"mnu_Language", "Sprache", "Language"},
    {"mnu_Lang_de", "Deutsch", "German"},
    {"mnu_Lang_en", "English", "English"},
    {"mnu_about", "Infos zu...", "About..."},
    {"lblSave", "Speichern", "Save"},
    {"lblClose", "Schließen", "Close"},
}};

inline constexpr std::string_view CaptionFor(const Caption& c, bool german) {
    return german ? c.german : c.english;
}

}  // namespace quorvel::manager::app
