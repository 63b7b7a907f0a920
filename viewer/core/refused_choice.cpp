/*
 * Builds the two texts the status bar shows when a choice could not be written to config.ini: a
 * one-line notice that names the choice, and a tooltip that gives the reason and the file's path,
 * in German or English.
 */
#include "viewer/core/refused_choice.h"

namespace quorvel::viewer {

// The choice's name comes first as given, so "Language" gives "Language: not saved"; every
// language other than German gets the English text.
std::string RefusedChoiceLine(std::string_view choice, Language language) {
    return std::string(choice) +
           (language == Language::German ? ": nicht gespeichert" : ": not saved");
}

// Three short lines rather than one long one: a tooltip does not wrap.
std::string RefusedChoiceDetail(bool accessDenied, std::string_view configFile, Language language) {
    // The leading newline puts the path on a line of its own, and with accessDenied a third line
    // follows it.
    const std::string file = "\n" + std::string(configFile);
    if (language == Language::German) {
        return accessDenied
                   ? "Keine Schreibrechte f\u00fcr config.ini: die Wahl gilt, bis der Viewer "
                     "endet." +
                         file +
                         "\nStarten Sie ihn mit Administratorrechten, oder geben Sie Ihrem "
                         "Benutzer das Recht, config.ini zu \u00e4ndern."
                   : "config.ini konnte nicht geschrieben werden: die Wahl gilt, bis der "
                     "Viewer endet." +
                         file;
    }
    return accessDenied ? "No right to write config.ini: the choice holds until the viewer "
                          "ends." +
                              file +
                              "\nStart it with administrator rights, or give your user the "
                              "right to change config.ini."
                        : "config.ini could not be written: the choice holds until the viewer "
                          "ends." +
                              file;
}

}  // namespace quorvel::viewer
