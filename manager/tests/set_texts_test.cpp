/*
 * Tests SetContentText, which describes one kind of area in a set, states or add-ons, in English
 * or German. The text depends on what the set holds of that kind: nothing, so they are left as
 * they are; everything, as on or off lists; or only some, so the others are left alone.
 */
#include "manager/core/set_texts.h"

#include <gtest/gtest.h>

namespace quorvel::manager {
namespace {

// A stored value, the kind to describe, and the text expected in each language.
struct TextCase {
    const char* value;
    AreaKind kind;
    const char* english;
    const char* german;
};

TEST(SetContentText, TellsTheStatesAndTheAddonsApart) {
    const TextCase cases[] = {
        {"SH,HH", AreaKind::State, "States on: Hamburg, Schleswig-Holstein; all others off",
         "Bundesländer ein: Hamburg, Schleswig-Holstein; alle anderen aus"},
        {"SH,HH", AreaKind::Addon, "Other add-ons: not in this set, left as they are",
         "Andere Addons: nicht im Set, bleiben, wie sie sind"},
        {"", AreaKind::State, "States: all off", "Bundesländer: alle aus"},
        {"BY,VD1", AreaKind::Addon, "Other add-ons on: Valdora 1; all others off",
         "Andere Addons ein: Valdora 1; alle anderen aus"},
        {"VD1,VD2,VD3,VD4,Havelflug,VDBremen", AreaKind::Addon, "Other add-ons: all on",
         "Andere Addons: alle ein"},
        {"BY,-VD1", AreaKind::Addon,
         "Other add-ons on: none; off: Valdora 1; the others left as they are",
         "Andere Addons ein: keines; aus: Valdora 1; die anderen bleiben, wie sie sind"},
        {"BY,-VD1", AreaKind::State, "States on: Bayern; the others left as they are",
         "Bundesländer ein: Bayern; die anderen bleiben, wie sie sind"},
    };
    // Each value goes through SetOf, and its switches and held areas are described for the case's
    // kind; "BY,VD1" as add-ons names only VD1, because BY is a state.
    for (const TextCase& c : cases) {
        const ScenerySet set = SetOf(c.value);
        EXPECT_EQ(SetContentText(set.on, HeldBy(set), c.kind, false), c.english) << c.value;
        EXPECT_EQ(SetContentText(set.on, HeldBy(set), c.kind, true), c.german) << c.value;
    }
}

}  // namespace
}  // namespace quorvel::manager
