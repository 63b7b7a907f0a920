/*
 * Turns a PlanError into one line of text: the file name, then the line number, then the field if
 * there is one, then the problem's words. The words come in German or English from a fixed table.
 */
#include "viewer/core/plan/plan_error.h"

namespace quorvel::viewer::plan {
namespace {

struct ProblemText {
    PlanProblem problem;
    std::string_view german;
    std::string_view english;
};

// The table has one entry for each of the ten PlanProblem values.
constexpr ProblemText kTexts[] = {
    {PlanProblem::NotAPlan, "Die Datei ist kein Flugplan", "the file is not a flight plan"},
    {PlanProblem::NoWaypoints, "Der Flugplan hat keine Wegpunkte", "the plan has no waypoints"},
    {PlanProblem::MissingWaypoint, "Davor fehlt ein Wegpunkt", "a waypoint before it is missing"},
    {PlanProblem::TooFewParts, "Es fehlen Angaben", "parts are missing"},
    {PlanProblem::BadType, "Der Wegpunkttyp ist unbekannt", "the waypoint type is unknown"},
    {PlanProblem::BadLatitude, "Die Breite ist nicht lesbar", "the latitude can't be read"},
    {PlanProblem::BadLongitude, "Die Länge ist nicht lesbar", "the longitude can't be read"},
    {PlanProblem::BadAltitude, "Die Höhe ist nicht lesbar", "the altitude can't be read"},
    {PlanProblem::BadCruisingAltitude, "Die Reiseflughöhe ist keine Zahl",
     "the cruising altitude is not a number"},
    {PlanProblem::BadXml, "Das XML ist beschädigt", "the XML is damaged"},
};

// A linear search over ten entries. Any language other than German gets the English words.
std::string_view ProblemWords(PlanProblem problem, Language language) {
    for (const ProblemText& text : kTexts) {
        if (text.problem == problem) {
            return language == Language::German ? text.german : text.english;
        }
    }
    return {};
}

}  // namespace

std::string PlanErrorText(const PlanError& error, std::string_view fileName, Language language) {
    std::string text(fileName);
    text += language == Language::German ? ", Zeile " : ", line ";
    text += std::to_string(error.Line);
    text += ": ";
    if (!error.Field.empty()) {
        text += error.Field;
        text += ": ";
    }
    text += ProblemWords(error.Problem, language);
    return text;
}

}  // namespace quorvel::viewer::plan
