#pragma once
// Named sets of the areas' switches ("North only", "Bayern for the glider
// weekend"), kept in config.ini under section Sets: one entry a set, its name
// the key. A set holds the switch of each area it was made with, and applying
// it changes only those; the other areas are left as they are.
//
// The value lists the keys of the areas the set holds. In its plain form it
// names only those switched on ("SH,HH"): the set holds the 16 states, and
// the six add-ons too where it names one; every held area it doesn't name is
// off. So a set of an earlier build, which named the areas it switched on,
// keeps its meaning, and a set of the states alone ("North only=SH,HH,HB,NI,MV")
// leaves the add-ons alone. Where the plain form can't say what a set holds,
// every held area is named, an area switched off with a leading "-"
// ("BY,-BW,...,-VDBremen"), and a lone "-" at the end where none is off: the
// set then holds exactly the areas it names.
// The built-in sets ("All on", "All off", and each kind for the states and the
// other add-ons alone) are stored nowhere.
//
// Applying a set changes the flags in memory and in section CONFIG, as clicks
// would; the files follow at the next save.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "manager/core/catalogue.h"
#include "manager/core/disk_state.h"
#include "manager/core/manager_state.h"
#include "settings/settings.h"

namespace quorvel::manager {

using SetSwitches = std::array<bool, kAreaCount>;  // by catalogue row: true switches it on

// The areas of one kind, or all of them, as a set may hold them.
SetSwitches EveryArea();
SetSwitches StatesOnly();
SetSwitches AddonsOnly();

struct ScenerySet {
    std::string name;  // UTF-8, as the user gave it
    SetSwitches on{};  // only held areas are on
    // The areas it holds; none: as its plain value reads (see above).
    std::optional<SetSwitches> held = std::nullopt;
};

// What set holds: held, or else what its plain value holds.
SetSwitches HeldBy(const ScenerySet& set);

// The built-in sets, in the window's language: "All on" and "All off" of all
// 22 areas, then on and off of the states alone, then of the add-ons alone.
std::vector<ScenerySet> BuiltInSets(bool german);

// The switches as the next save follows them: a flag of exactly 1 is on.
SetSwitches CurrentSwitches(const ManagerState& state);

// A set's value in config.ini, and back: keys matched without regard to
// case, blanks around them allowed, unknown ones passed over.
std::string SetValue(const SetSwitches& on);
SetSwitches SwitchesOf(std::string_view value);
// The value of a set holding held, plain where that says as much; and the
// set a value describes (its name left empty, its held areas filled in).
std::string SetValue(const SetSwitches& on, const SetSwitches& held);
ScenerySet SetOf(std::string_view value);

// The stored sets in the order of the file; of two names that match without
// regard to case (as the file's keys do) the first.
std::vector<ScenerySet> ReadScenerySets(const ManagerState& state);

enum class SetNameProblem {
    None,
    Empty,
    TooLong,        // more than kMaxSetName characters
    BadCharacter,   // '=', a line break, or '[' or ';' at the start
    NotInCodePage,  // a character config.ini can't hold
    BuiltIn,        // the name of a built-in set, in either language
    Taken,          // a stored set's name
};
inline constexpr std::size_t kMaxSetName = 60;

// Why name (trimmed of blanks as the file trims keys) can't name a new set;
// renaming: the set being renamed, whose own name is no problem.
SetNameProblem CheckSetName(std::string_view name, const std::vector<ScenerySet>& stored,
                            std::optional<std::string_view> renaming = std::nullopt);
std::string SetNameProblemText(SetNameProblem problem, bool german);
std::string TrimmedSetName(std::string_view name);

// Stores a set under its name, replacing one of the same name.
settings::WriteResult StoreScenerySet(const ManagerState& state, const ScenerySet& set);
settings::WriteResult DeleteScenerySet(const ManagerState& state, std::string_view name);
// Stores the set under newName, then removes the old entry; a refused store
// removes nothing.
settings::WriteResult RenameScenerySet(const ManagerState& state, std::string_view oldName,
                                       std::string_view newName);

// Sets every area's flag to the set's switch, in memory first, then in
// config.ini, each changed flag as its click would write it; a refused write
// leaves the flag switched in memory, as after a click. The number of
// refused writes.
std::size_t ApplyScenerySet(ManagerState& state, const SetSwitches& on);
// The same for the held areas alone: the others keep their flags.
std::size_t ApplyScenerySet(ManagerState& state, const SetSwitches& on, const SetSwitches& held);

// The areas the set switches on whose folder was never set or is missing,
// by the disk as looked at.
std::vector<std::size_t> AreasWithoutFolder(const SetSwitches& on, const SceneryOnDisk& disk);

// What the window says of those areas after applying the set named name.
std::string MissingFoldersText(std::string_view name, const std::vector<std::size_t>& areas,
                               bool german);

}  // namespace quorvel::manager
