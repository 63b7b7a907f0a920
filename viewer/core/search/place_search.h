#pragma once
// Finding cities, airfields and obstacles by name as the user types: case-
// and umlaut-blind (text_fold.h: "muenchen", "München" and "munchen" all find
// München, "strasse" finds Straße), an airfield also by its identifier.
//
// Ranked: a name that starts with the text first, then one with a word that
// starts with it, then one that holds it anywhere; within each, larger
// places first (cities by size class, then airfields, international first,
// then obstacles), and among equals the database's order.
//
// The window owns one PlaceSearch beside the ViewerState. Its index of every
// name is built at the first search, not at start-up, from the layers' own
// queries and read as the drawers read them (obstacles' positions
// deciphered with the state's key); a row the map would draw no marker for
// is not found.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/core/geometry/map_point.h"
#include "viewer/core/layers/marker_pool.h"

namespace quorvel::viewer {

struct ViewerState;

// What the window needs to centre the map on a place and mark it.
struct SearchHit {
    MarkerSource Source;  // its kind and the row its layer's drawer walks
    int Typ = 0;          // 1-10 obstacle, 11-16 airfield, 17-19 city
    std::string Name;
    std::string Identifier;  // an airfield's Kennung; empty for the others
    GeoPoint Position;       // degrees
};

class PlaceSearch {
  public:
    // The best places for text, at most `most`; nothing for a text of blanks.
    // Builds the index first where there is none.
    std::vector<SearchHit> Find(ViewerState& state, std::string_view text, std::size_t most = 20);

    // Reads the database into the index now (what Find does the first time).
    void Build(ViewerState& state);
    bool Built() const { return built_; }
    // Forgets the index, so that the next search reads the database again.
    void Forget();

    std::size_t Size() const { return entries_.size(); }

  private:
    struct Entry {
        MarkerKind kind = MarkerKind::None;
        std::uint8_t typ = 0;
        std::uint8_t rank = 0;  // larger places lower
        std::uint32_t row = 0;
        GeoPoint position;
    };

    // One text per entry, each ended by '\n', searched in one pass.
    struct Keys {
        std::string text;
        std::vector<std::uint32_t> starts;  // by entry, then the end of the last
        void Add(std::string_view key);
        std::string_view Of(std::size_t entry) const;
    };

    void Match(const Keys& keys, std::string_view text);
    SearchHit Hit(std::size_t entry) const;

    bool built_ = false;
    std::vector<Entry> entries_;
    Keys names_;                       // as stored
    Keys identifiers_;                 // as stored
    Keys folded_;                      // FoldName of each name
    Keys spelled_;                     // FoldSpelledUmlauts of each folded name
    Keys foldedIds_;                   // FoldName of each identifier
    std::vector<std::uint8_t> tiers_;  // per entry, for the search running: best tier + 1, 0 none
    std::vector<std::uint32_t> matched_;
};

}  // namespace quorvel::viewer
