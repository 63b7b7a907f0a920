/*
 * Lists the [flightplan] entries once and maps each lower-cased key to the index of its first
 * entry, so Value and Line each cost a single hash lookup through Find.
 */
#include "viewer/core/plan/pln_section.h"

#include "base/ascii_case.h"
#include "viewer/core/plan/pln_keys.h"

namespace quorvel::viewer::plan {
namespace {

std::string Folded(std::string_view key) {
    std::string folded(key);
    for (char& c : folded) {
        c = base::AsciiLower(c);
    }
    return folded;
}

}  // namespace

PlnSection::PlnSection(std::string_view bytes)
    : entries_(settings::ProfileEntries(bytes, kPlanSection)) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // try_emplace leaves an existing index alone, so for "Title" followed by "TITLE" the first
        // entry is kept.
        first_.try_emplace(Folded(entries_[i].Key), i);
    }
}

const settings::ProfileEntry* PlnSection::Find(std::string_view key) const {
    const auto found = first_.find(Folded(key));
    // If the first entry has no value, the key reads as missing even when a later duplicate has
    // one.
    if (found == first_.end() || !entries_[found->second].Value) {
        return nullptr;
    }
    return &entries_[found->second];
}

std::optional<std::string_view> PlnSection::Value(std::string_view key) const {
    const settings::ProfileEntry* entry = Find(key);
    return entry ? std::optional<std::string_view>(*entry->Value) : std::nullopt;
}

std::size_t PlnSection::Line(std::string_view key) const {
    const settings::ProfileEntry* entry = Find(key);
    return entry ? entry->Line : 1;
}

}  // namespace quorvel::viewer::plan
