/*
 * Builds the two texts shown when a choice could not be written to config.ini: a one-line reason,
 * and a detail of several lines with the file's place and, where the right was denied, what to do.
 * German gets German text; any other language gets English.
 */
#include "viewer/core/text/refused_choice.h"

namespace quorvel::viewer {

std::string RefusedChoiceLine(std::string_view choice, bool accessDenied, Language language) {
    if (language == Language::German) {
        // For example, choice "Sprache", accessDenied true and German give "Sprache: nicht
        // gespeichert, keine Schreibrechte für config.ini".
        return std::string(choice) + ": nicht gespeichert, " +
               (accessDenied ? "keine Schreibrechte für config.ini"
                             : "config.ini konnte nicht geschrieben werden");
    }
    return std::string(choice) + ": not saved, " +
           (accessDenied ? "no right to write config.ini" : "config.ini could not be written");
}

// Short lines rather than one long one: a tooltip does not wrap.
std::string RefusedChoiceDetail(bool accessDenied, std::string_view configFile, Language language) {
    const bool german = language == Language::German;
    std::string detail = std::string(configFile) + "\n" +
                         (german ? "Die Wahl gilt, bis der Viewer endet."
                                 : "The choice holds until the viewer ends.");
    // The advice line is added only for a denied right; any other failure ends with the line
    // saying that the choice lasts until the viewer ends.
    if (accessDenied) {
        detail += german ? "\nStarten Sie ihn mit Administratorrechten, oder geben Sie Ihrem "
                           "Benutzer das Recht, config.ini zu ändern."
                         : "\nStart it with administrator rights, or give your user the right to "
                           "change config.ini.";
    }
    return detail;
}

}  // namespace quorvel::viewer
