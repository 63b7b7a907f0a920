/*
 * Describes in words which areas of one kind a set holds and how it switches them, for a set's
 * dialog. SetContentText walks the catalogue rows of the given kind and counts them. It puts each
 * held row into the on or the off list by its switch, then picks one of five wordings from how
 * many rows of the kind are held. Joined puts the names together with commas.
 */
#include "manager/core/set_texts.h"

#include <vector>

namespace quorvel::manager {

namespace {

// Puts ", " between names but not before the first; an empty list gives an empty string.
std::string Joined(const std::vector<std::string_view>& names) {
    std::string text;
    for (const std::string_view name : names) {
        text += (text.empty() ? "" : ", ") + std::string(name);
    }
    return text;
}

}  // namespace

std::string SetContentText(const SetSwitches& on, const SetSwitches& held, AreaKind kind,
                           bool german) {
    std::vector<std::string_view> onNames;
    std::vector<std::string_view> offNames;
    std::size_t inKind = 0;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        if (AreaCatalogue[area].kind != kind) {
            continue;
        }
        ++inKind;
        if (held[area]) {
            (on[area] ? onNames : offNames).push_back(AreaCatalogue[area].name);
        }
    }
    const bool states = kind == AreaKind::State;
    const std::string what = states ? (german ? "Bundesländer" : "States")
                                    : (german ? "Andere Addons" : "Other add-ons");
    const std::size_t heldCount = onNames.size() + offNames.size();
    // No row of this kind is held, so applying the set leaves the whole kind alone.
    if (heldCount == 0) {
        return what + (german ? ": nicht im Set, bleiben, wie sie sind"
                              : ": not in this set, left as they are");
    }
    // Every row of the kind is held and none is off; for example, all 16 states switched on reads
    // "States: all on".
    if (offNames.empty() && heldCount == inKind) {
        return what + (german ? ": alle ein" : ": all on");
    }
    if (onNames.empty() && heldCount == inKind) {
        return what + (german ? ": alle aus" : ": all off");
    }
    // Some rows are held with mixed switches. The on names are listed, or "none" where every held
    // row is off.
    std::string text = what + (german ? " ein: " : " on: ") +
                       (onNames.empty() ? (german ? "keines" : "none") : Joined(onNames));
    // With every row held, the rows not named are off, so the off list needn't be spelled out:
    // "States on: Bayern, Berlin; all others off".
    if (heldCount == inKind) {
        return text + (german ? "; alle anderen aus" : "; all others off");
    }
    // Only part of the kind is held, so the held rows that are off are named as well, and the rest
    // are said to stay as they are.
    if (!offNames.empty()) {
        text += (german ? "; aus: " : "; off: ") + Joined(offNames);
    }
    return text +
           (german ? "; die anderen bleiben, wie sie sind" : "; the others left as they are");
}

}  // namespace quorvel::manager
