/*
 * Named scenery sets stored in config.ini, where each set is a comma list of area keys and a
 * leading "-" marks an area held but off. A list without any "-" is plain. It holds the states,
 * and also every area when it turns on an add-on. SetOf reads this format and SetValue writes it,
 * choosing the plain form whenever reading it back gives the same held areas. ApplyScenerySet
 * writes the flags of the held areas, and the name checks keep set names storable in the file.
 */
#include "manager/core/scenery_sets.h"

#include <algorithm>
#include <utility>

#include "base/ascii_case.h"
#include "manager/core/config_keys.h"
#include "settings/codepage.h"

namespace quorvel::manager {

namespace {

// Only spaces and tabs count as blanks.
constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Letters, not bytes: a name's length as the user sees it.
std::size_t Characters(std::string_view utf8) {
    // Counts every byte that isn't a UTF-8 continuation byte (10xxxxxx), so the two bytes of "ü"
    // count as one letter.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool SameName(std::string_view a, std::string_view b) {
    return base::SameIgnoringCase(a, b);
}

}  // namespace

SetSwitches EveryArea() {
    SetSwitches all{};
    all.fill(true);
    return all;
}

// States are catalogue rows 0 to kStateCount - 1, and add-ons are the rows after them.
SetSwitches StatesOnly() {
    SetSwitches states{};
    for (std::size_t area = 0; area < kStateCount; ++area) {
        states[area] = true;
    }
    return states;
}

SetSwitches AddonsOnly() {
    SetSwitches addons{};
    for (std::size_t area = kStateCount; area < kAreaCount; ++area) {
        addons[area] = true;
    }
    return addons;
}

namespace {

// What a plain value holds: the states, and the add-ons where it switches one on.
SetSwitches PlainHeld(const SetSwitches& on) {
    // For example, with only a state on, a plain value holds the states alone. With any add-on on,
    // it holds every area.
    for (std::size_t area = kStateCount; area < kAreaCount; ++area) {
        if (on[area]) {
            return EveryArea();
        }
    }
    return StatesOnly();
}

ScenerySet BuiltIn(std::string name, const SetSwitches& held, bool on) {
    // An "off" set keeps its held areas, so applying it switches those areas off instead of
    // leaving them untouched.
    return {std::move(name), on ? held : SetSwitches{}, held};
}

}  // namespace

SetSwitches HeldBy(const ScenerySet& set) {
    // A set without an explicit held value falls back to the plain rule.
    return set.held ? *set.held : PlainHeld(set.on);
}

std::vector<ScenerySet> BuiltInSets(bool german) {
    return {
        BuiltIn(german ? "Alle ein" : "All on", EveryArea(), true),
        BuiltIn(german ? "Alle aus" : "All off", EveryArea(), false),
        BuiltIn(german ? "Alle Bundesländer ein" : "All states on", StatesOnly(), true),
        BuiltIn(german ? "Alle Bundesländer aus" : "All states off", StatesOnly(), false),
        BuiltIn(german ? "Alle anderen Addons ein" : "All other add-ons on", AddonsOnly(), true),
        BuiltIn(german ? "Alle anderen Addons aus" : "All other add-ons off", AddonsOnly(), false),
    };
}

SetSwitches CurrentSwitches(const ManagerState& state) {
    SetSwitches on{};
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        on[area] = IsOn(state.AreaFlag[area]);
    }
    return on;
}

std::string SetValue(const SetSwitches& on) {
    std::string value;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        if (on[area]) {
            // Keys follow catalogue order, and no area on gives the empty string.
            value += (value.empty() ? "" : ",") + std::string(AreaCatalogue[area].key);
        }
    }
    return value;
}

SetSwitches SwitchesOf(std::string_view value) {
    return SetOf(value).on;
}

std::string SetValue(const SetSwitches& on, const SetSwitches& held) {
    SetSwitches heldOn{};
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        heldOn[area] = on[area] && held[area];
    }
    // If the plain form would be read back with these same held areas, it is written. With held
    // StatesOnly and one state on, the value is just that state's key.
    if (PlainHeld(heldOn) == held) {
        return SetValue(heldOn);
    }
    std::string value;
    bool anyOff = false;
    // Otherwise every held area is listed. With held AddonsOnly and add-on X on, the value is
    // "X,-Y,..." with each other add-on marked off.
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        if (held[area]) {
            anyOff = anyOff || !heldOn[area];
            value += std::string(value.empty() ? "" : ",") + (heldOn[area] ? "" : "-") +
                     std::string(AreaCatalogue[area].key);
        }
    }
    // Every held area on: a lone "-" tells that the set holds only what it names.
    return anyOff ? value : value + ",-";
}

ScenerySet SetOf(std::string_view value) {
    ScenerySet set;
    SetSwitches named{};
    bool plain = true;
    while (!value.empty()) {
        const auto comma = value.find(',');
        std::string_view key = Trimmed(value.substr(0, comma));
        // A piece that is a lone "-", as SetValue appends, becomes an empty key. That key still
        // marks the value as not plain.
        const bool off = !key.empty() && key.front() == '-';
        if (off) {
            key = Trimmed(key.substr(1));
            plain = false;
        }
        for (std::size_t area = 0; area < kAreaCount; ++area) {
            // Keys match ignoring letter case. An unknown key or an empty piece marks no area.
            if (SameName(key, AreaCatalogue[area].key)) {
                named[area] = true;
                // An area named both with and without "-" stays on, in either order.
                set.on[area] = set.on[area] || !off;
            }
        }
        value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
    }
    // In a value that isn't plain, exactly the named areas are held, whether on or off.
    set.held = plain ? PlainHeld(set.on) : named;
    return set;
}

std::vector<ScenerySet> ReadScenerySets(const ManagerState& state) {
    std::vector<ScenerySet> sets;
    for (const std::string& name : settings::ReadSettingKeys(kSetsSection, state.settingsFile)) {
        // Keys that differ only in letter case keep the first one read.
        const bool seen = std::any_of(sets.begin(), sets.end(), [&name](const ScenerySet& set) {
            return SameName(set.name, name);
        });
        if (!seen) {
            ScenerySet set =
                SetOf(settings::ReadSetting(kSetsSection, name, "", state.settingsFile));
            set.name = name;
            sets.push_back(std::move(set));
        }
    }
    return sets;
}

std::string TrimmedSetName(std::string_view name) {
    return std::string(Trimmed(name));
}

SetNameProblem CheckSetName(std::string_view name, const std::vector<ScenerySet>& stored,
                            std::optional<std::string_view> renaming) {
    name = Trimmed(name);
    if (name.empty()) {
        return SetNameProblem::Empty;
    }
    if (Characters(name) > kMaxSetName) {
        return SetNameProblem::TooLong;
    }
    // The view's length of 4 includes the NUL. In INI text "=" would split key from value, and a
    // leading "[" or ";" would read as a section or a comment.
    if (name.find_first_of(std::string_view("=\r\n\0", 4)) != std::string_view::npos ||
        name.front() == '[' || name.front() == ';') {
        return SetNameProblem::BadCharacter;
    }
    // The name must convert to Windows-1252 to be written to config.ini.
    if (!settings::Utf8ToWindows1252(name).ok()) {
        return SetNameProblem::NotInCodePage;
    }
    // The built-in names of both languages are reserved, whichever language is shown.
    for (const bool german : {false, true}) {
        for (const ScenerySet& set : BuiltInSets(german)) {
            if (SameName(set.name, name)) {
                return SetNameProblem::BuiltIn;
            }
        }
    }
    const bool taken = std::any_of(stored.begin(), stored.end(), [&](const ScenerySet& set) {
        // When name equals the set being renamed, a stored set of that name is not counted as
        // taken, so a change of letter case only passes.
        return SameName(set.name, name) && !(renaming && SameName(*renaming, name));
    });
    return taken ? SetNameProblem::Taken : SetNameProblem::None;
}

std::string SetNameProblemText(SetNameProblem problem, bool german) {
    switch (problem) {
        case SetNameProblem::None:
            // None yields the empty string returned after the switch.
            break;
        case SetNameProblem::Empty:
            return german ? "Bitte einen Namen eingeben." : "Please enter a name.";
        case SetNameProblem::TooLong:
            return german ? "Der Name ist zu lang (höchstens 60 Zeichen)."
                          : "The name is too long (60 characters at most).";
        case SetNameProblem::BadCharacter:
            return german ? "Der Name darf kein \"=\" enthalten und nicht mit \"[\" oder \";\" "
                            "beginnen."
                          : "The name may not hold \"=\" nor begin with \"[\" or \";\".";
        case SetNameProblem::NotInCodePage:
            return german ? "Der Name enthält ein Zeichen, das config.ini nicht speichern "
                            "kann."
                          : "The name holds a character that config.ini can't store.";
        case SetNameProblem::BuiltIn:
            return german ? "Dieser Name gehört einem eingebauten Set."
                          : "This name belongs to a built-in set.";
        case SetNameProblem::Taken:
            return german ? "Ein Set dieses Namens gibt es schon."
                          : "A set of this name exists already.";
    }
    return {};
}

settings::WriteResult StoreScenerySet(const ManagerState& state, const ScenerySet& set) {
    // The name is trimmed before it becomes the key, and the value always carries the set's held
    // areas.
    return settings::WriteSetting(kSetsSection, TrimmedSetName(set.name),
                                  SetValue(set.on, HeldBy(set)), state.settingsFile);
}

settings::WriteResult DeleteScenerySet(const ManagerState& state, std::string_view name) {
    return settings::DeleteSetting(kSetsSection, name, state.settingsFile);
}

settings::WriteResult RenameScenerySet(const ManagerState& state, std::string_view oldName,
                                       std::string_view newName) {
    const auto sets = ReadScenerySets(state);
    const auto set = std::find_if(sets.begin(), sets.end(), [oldName](const ScenerySet& s) {
        return SameName(s.name, oldName);
    });
    // Renaming a set that isn't stored is refused without writing anything.
    if (set == sets.end()) {
        return settings::WriteResult::Refused();
    }
    if (SameName(oldName, Trimmed(newName))) {
        // Only the letter case changes: the entry keeps its key's spelling
        // unless it goes first.
        const auto removed = DeleteScenerySet(state, oldName);
        return removed.ok() ? StoreScenerySet(state, {std::string(newName), set->on, set->held})
                            : removed;
    }
    // The new entry is written first, so a failed write leaves the old set in place. A failed
    // delete leaves both entries.
    const auto stored = StoreScenerySet(state, {std::string(newName), set->on, set->held});
    return stored.ok() ? DeleteScenerySet(state, oldName) : stored;
}

std::size_t ApplyScenerySet(ManagerState& state, const SetSwitches& on) {
    // Holding every area means each area is set to on or off.
    return ApplyScenerySet(state, on, EveryArea());
}

std::size_t ApplyScenerySet(ManagerState& state, const SetSwitches& on, const SetSwitches& held) {
    std::size_t refused = 0;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        const std::int16_t flag = on[area] ? 1 : 0;
        // Areas not held, and those whose flag is already exactly 1 or 0 as wanted, are neither
        // changed nor written.
        if (!held[area] || state.AreaFlag[area] == flag) {
            continue;
        }
        // The in-memory flag changes even when writing it to the file fails. The return value
        // counts those failed writes.
        state.AreaFlag[area] = flag;
        refused += settings::WriteSetting(kConfigSection, AreaCatalogue[area].key,
                                          on[area] ? "1" : "0", state.settingsFile)
                           .ok()
                       ? 0
                       : 1;
    }
    return refused;
}

std::vector<std::size_t> AreasWithoutFolder(const SetSwitches& on, const SceneryOnDisk& disk) {
    std::vector<std::size_t> areas;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        // Lists the areas switched on whose files a save can't reach.
        if (on[area] && (!disk[area].folderSet || !disk[area].folderFound)) {
            areas.push_back(area);
        }
    }
    return areas;
}

std::string MissingFoldersText(std::string_view name, const std::vector<std::size_t>& areas,
                               bool german) {
    constexpr std::size_t kNamed = 6;
    std::string names;
    for (std::size_t i = 0; i < areas.size() && i < kNamed; ++i) {
        names += (i == 0 ? "" : ", ") + std::string(AreaCatalogue[areas[i]].name);
    }
    // For example, 9 areas give six names and then " and 3 more".
    if (areas.size() > kNamed) {
        names += (german ? " und " : " and ") + std::to_string(areas.size() - kNamed) +
                 (german ? " weitere" : " more");
    }
    const std::string set(name);
    return german ? "Set „" + set +
                        "“ angewendet. Der Ordner fehlt oder ist nicht "
                        "eingestellt für: " +
                        names + ". Deren Dateien kann Speichern nicht umschalten."
                  : "Set \"" + set + "\" applied. The folder is missing or not set for: " + names +
                        ". A save can't switch their files.";
}

}  // namespace quorvel::manager
