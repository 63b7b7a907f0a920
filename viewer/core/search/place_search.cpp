/*
 * Keeps an index of the map's place names and answers searches by substring. Build walks the city,
 * airfield and obstacle queries once and stores, for each readable place, an Entry and five keys
 * in Keys strings joined by newlines. Find folds the typed text, lets Match mark each entry's best
 * tier in tiers_ across three keys, partially sorts the matched entries by tier, size rank and
 * index, and clears the marks it set.
 */
#include "viewer/core/search/place_search.h"

#include <algorithm>
#include <tuple>

#include "base/blanks.h"
#include "viewer/core/database/object_database.h"
#include "viewer/core/database/place_rows.h"
#include "viewer/core/search/text_fold.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer {
namespace {

// How a name holds the text searched for, the better lower; 0: not at all.
enum Tier : std::uint8_t { kNone = 0, kStart = 1, kWordStart = 2, kInside = 3 };

// Larger places first: cities by size class, airfields by kind (the
// international ones first), then obstacles.
std::uint8_t Rank(MarkerKind kind, int typ) {
    switch (kind) {
        case MarkerKind::City:
            // Typ 17 to 19 gives 0 to 2 and airfields of Typ 11 to 16 give 3 to 8, while
            // everything else gets 9, so any city outranks any airfield.
            return static_cast<std::uint8_t>(typ - 17);
        case MarkerKind::Airfield:
            return static_cast<std::uint8_t>(3 + typ - 11);
        default:
            return 9;
    }
}

// A byte that ends a word: not a letter or digit, nor part of a letter
// beyond ASCII.
bool EndsWord(char c) {
    // Bytes of 0x80 and up never end a word, so a match right after a multi-byte character counts
    // as inside a word.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') &&
           !(c >= '0' && c <= '9');
}

}  // namespace

void PlaceSearch::Keys::Add(std::string_view key) {
    // starts records where each key begins, and the newline after the key keeps a match from
    // running from one name into the next.
    starts.push_back(static_cast<std::uint32_t>(text.size()));
    text += key;
    text += '\n';
}

std::string_view PlaceSearch::Keys::Of(std::size_t entry) const {
    // The key runs to the next start less its newline; the end pushed at the close of Build makes
    // this hold for the last entry too.
    return std::string_view(text).substr(starts[entry], starts[entry + 1] - starts[entry] - 1);
}

void PlaceSearch::Forget() {
    *this = PlaceSearch{};
}

void PlaceSearch::Build(ViewerState& state) {
    Forget();
    for (const MarkerKind kind : {MarkerKind::City, MarkerKind::Airfield, MarkerKind::Object}) {
        Recordset rows;
        if (!rows.Open(state.ObjectDatabase, PlaceQuery(kind))) {
            continue;
        }
        const PlaceRowReader reader(rows, kind);
        // Counted before the read, so unreadable rows still take a number and walked stays the
        // 1-based position that FactsOf seeks by offset.
        std::uint32_t walked = 0;
        for (; !rows.Eof(); rows.MoveNext()) {
            ++walked;
            const auto place = reader.Read(state);
            if (!place) {
                continue;
            }
            entries_.push_back({kind, static_cast<std::uint8_t>(place->Typ), Rank(kind, place->Typ),
                                walked, place->Position});
            names_.Add(place->Name);
            identifiers_.Add(place->Identifier);
            const std::string folded = FoldName(place->Name);
            folded_.Add(folded);
            spelled_.Add(FoldSpelledUmlauts(folded));
            foldedIds_.Add(FoldName(place->Identifier));
        }
    }
    for (Keys* keys : {&names_, &identifiers_, &folded_, &spelled_, &foldedIds_}) {
        // The end of the last key, so that starts[entry + 1] exists for every entry.
        keys->starts.push_back(static_cast<std::uint32_t>(keys->text.size()));
    }
    tiers_.assign(entries_.size(), kNone);
    built_ = true;
}

// Marks every entry whose key holds text with the best tier it reaches.
void PlaceSearch::Match(const Keys& keys, std::string_view text) {
    const std::string_view all = keys.text;
    std::size_t entry = 0;
    for (std::size_t at = all.find(text); at != std::string_view::npos; at = all.find(text, at)) {
        // find returns matches in increasing order, so entry only ever moves forward.
        while (keys.starts[entry + 1] <= at) {
            ++entry;
        }
        const std::size_t start = keys.starts[entry];
        // "berg" is kStart in "bergen", kWordStart in "bad berg" and kInside in "heidelberg".
        const Tier tier = at == start ? kStart : (EndsWord(all[at - 1]) ? kWordStart : kInside);
        std::uint8_t& best = tiers_[entry];
        // tiers_ stays set across the three Match calls of one search, so an entry found by
        // several keys goes into matched_ once.
        if (best == kNone) {
            matched_.push_back(static_cast<std::uint32_t>(entry));
        }
        if (best == kNone || tier < best) {
            best = tier;
        }
        // Inside a word a later place may still start one; otherwise this
        // entry is done.
        at = tier == kInside ? at + 1 : keys.starts[entry + 1];
    }
}

std::vector<SearchHit> PlaceSearch::Find(ViewerState& state, std::string_view text,
                                         std::size_t most) {
    const std::string folded = FoldName(base::TrimBlanks(text));
    // A newline in the text could match across the separators between keys.
    if (folded.empty() || folded.find('\n') != std::string::npos) {
        return {};
    }
    if (!built_) {
        Build(state);
    }
    matched_.clear();
    Match(folded_, folded);
    Match(spelled_, FoldSpelledUmlauts(folded));
    Match(foldedIds_, folded);
    // Lower tier first, then lower rank, then the lower entry index, which is the order in which
    // the walk met the rows.
    const auto better = [this](std::uint32_t a, std::uint32_t b) {
        const auto key = [this](std::uint32_t e) {
            return std::tuple(tiers_[e], entries_[e].rank, e);
        };
        return key(a) < key(b);
    };
    const std::size_t shown = std::min(most, matched_.size());
    std::partial_sort(matched_.begin(), matched_.begin() + static_cast<std::ptrdiff_t>(shown),
                      matched_.end(), better);
    std::vector<SearchHit> hits;
    hits.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        hits.push_back(Hit(matched_[i]));
    }
    // Only matched entries were marked, so resetting them leaves every tier at kNone for the next
    // search.
    for (const std::uint32_t e : matched_) {
        tiers_[e] = kNone;
    }
    return hits;
}

SearchHit PlaceSearch::Hit(std::size_t e) const {
    const Entry& entry = entries_[e];
    return SearchHit{MarkerSource{.Kind = entry.kind, .Row = entry.row}, entry.typ,
                     std::string(names_.Of(e)), std::string(identifiers_.Of(e)), entry.position};
}

}  // namespace quorvel::viewer
