/*
 * Reads the menu captions of the chosen language from table Menu into state.MenuCaptions, turns a
 * stored caption into the text a menu item shows, and holds the built-in German and English
 * captions for places the database leaves empty. LoadMenuCaptions walks the rows through
 * state.ListRecordset and maps each row's Index to a place with CaptionPlace. CaptionPlace takes a
 * number, or a text that starts with one, and rounds it. The recordset is closed only after the
 * last row has been read.
 */
#include "viewer/core/text/menu_captions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>

#include "viewer/core/database/layer_rows.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// The leading number of a text, read with a point as decimal separator;
// 0 when the text doesn't start with one.
double LeadingNumber(std::string_view text) {
    // Leading white space is skipped first. from_chars takes no leading '+', so the sign is
    // removed here and applied afterwards: " -2.6" gives -2.6.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    double value = 0;
    const bool negative = !text.empty() && text.front() == '-';
    if (negative || (!text.empty() && text.front() == '+')) {
        text.remove_prefix(1);
    }
    // On failure from_chars leaves value at 0. It stops at the first character that can't continue
    // a fixed number, so "12abc" gives 12; an exponent is not read.
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return negative ? -value : value;
}

// The MenuCaptions place an Index value names; nothing for null or a place
// outside 0 to 20.
std::optional<std::size_t> CaptionPlace(const FieldValue& index) {
    double number = 0;
    if (const auto* value = std::get_if<double>(&index)) {
        number = *value;
    } else if (const auto* text = std::get_if<std::string>(&index)) {
        number = LeadingNumber(*text);
    } else {
        return std::nullopt;
    }
    // nearbyint rounds halves to even in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    // The negated test below also refuses NaN.
    const double place = std::nearbyint(number);
    if (!(place >= 0 && place <= 20)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(place);
}

struct BuiltIn {
    const char* German;
    const char* English;
};

// By place, from 1: the package's table Menu (data/viewer/lib/menu.js).
constexpr BuiltIn kBuiltInCaptions[] = {
    {"Programm", "Program"},
    {"Land auswählen", "Choose state"},
    {"Beenden", "Exit"},
    {"Einstellungen", "Settings"},
    {"Sprache", "Language"},
    {"Deutsch", "Deutsch"},
    {"English", "English"},
    {"Zoom", "Zoom"},
    {"Vergrößern", "Zoom in"},
    {"Verkleinern", "Zoom out"},
    {"Ansicht", "View"},
    {"Gradnetz einblenden", "Show grid"},
    {"Terrain einblenden", "Show terrain"},
    {"Städte einblenden", "Show cities"},
    {"Flugplätze einblenden", "Show airfields"},
    {"Hindernisse einblenden", "Show obstacles"},
    {"Auswahl löschen", "Clear selection"},
    {"Legende", "Legend"},
    {"Info", "About"},
    {"Mit FS2004 verbinden", "Connect to FS2004"},
};

}  // namespace

void LoadMenuCaptions(ViewerState& state) {
    // The recordset is reset so that nothing is left from a previous query.
    state.ListRecordset = Recordset{};
    Recordset& rows = state.ListRecordset;
    if (!rows.Open(state.ObjectDatabase, kMenuQuery)) {
        return;
    }
    const Column var(rows, "Var");
    const Column index(rows, "Index");
    const Column text(rows, NameColumn(state.Language));
    for (; !rows.Eof(); rows.MoveNext()) {
        // A row whose Var can't be read ends the loading; rows with any other Var are skipped.
        const auto kind = var.Read();
        if (!kind) {
            return;
        }
        const auto* name = std::get_if<std::string>(&*kind);
        if (name == nullptr || *name != "mnu_Menu") {
            continue;
        }
        const auto place = CaptionPlace(index.ValueOrNull());
        const auto caption = text.Read();
        // A mnu_Menu row without a valid place or a readable text ends the loading; places filled
        // before it stay filled.
        if (!place || !caption) {
            return;
        }
        // A later row with the same place overwrites the earlier caption.
        state.MenuCaptions[*place] = *caption;
    }
    rows.Close();
}

std::optional<std::string> MenuCaptionText(const MenuCaption& caption,
                                           std::string_view decimalSeparator) {
    // A place no row filled gives ""; a filled place is turned into text by ValueText with the
    // given decimal separator.
    if (!caption) {
        return std::string();
    }
    return ValueText(*caption, decimalSeparator);
}

std::string_view BuiltInMenuCaption(std::size_t place, Language language) {
    // Places count from 1, so place 0 and any place past the table's 20 entries give an empty
    // view. The strings are literals, so the view stays valid.
    if (place < 1 || place > std::size(kBuiltInCaptions)) {
        return {};
    }
    const BuiltIn& caption = kBuiltInCaptions[place - 1];
    return language == Language::German ? caption.German : caption.English;
}

}  // namespace quorvel::viewer
