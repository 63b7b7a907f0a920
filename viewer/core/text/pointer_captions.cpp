/*
 * Gives the pointer read-out's captions and the info panel's notice in German or English, and the
 * pointer's degrees as text through DegreesText; any language other than German gets English.
 */
#include "viewer/core/text/pointer_captions.h"

#include "viewer/core/database/number_text.h"

namespace quorvel::viewer {

std::string LatitudeCaption(Language language) {
    return language == Language::German ? "Breite:" : "Latitude:";
}

std::string LongitudeCaption(Language language) {
    return language == Language::German ? "Länge:" : "Longitude:";
}

std::string PointerDegreesText(std::optional<double> degrees) {
    // An unknown position gives "" rather than a formatted 0.
    return degrees ? DegreesText(*degrees) : std::string();
}

std::string NavigationNotice(Language language) {
    return language == Language::German
               ? "Nur für den Flugsimulator - nicht für die reale Navigation"
               : "For flight simulation only - not for real-world navigation";
}

}  // namespace quorvel::viewer
