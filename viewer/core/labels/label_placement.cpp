#include "viewer/core/labels/label_placement.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "viewer/core/labels/rect_grid.h"
#include "viewer/core/labels/symbol_cover.h"

namespace quorvel::viewer {
namespace {

// Grid cells: about a name's width.
constexpr double kCell = 1500;
// How far a city may push the names placed before it: each move may push at
// most kMostMovers names, and those one step further. Enough to sort out a
// crowded region like the Ruhr; more only costs time.
constexpr int kRepairDepth = 2;
constexpr std::size_t kMostMovers = 2;
// Places tried for one city before it gives way, so that a hopeless spot
// can't hold up the redraw.
constexpr int kTriesPerCity = 200;

bool Inside(const TwipRect& r, TwipSize canvas) {
    return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= canvas.Width &&
           r.Top + r.Height <= canvas.Height;
}

// Offsets from 0 in steps of step, alternating sides, up to reach either way.
std::vector<double> Slides(double reach, double step) {
    std::vector<double> offsets;
    for (double d = step; d <= reach; d += step) {
        offsets.push_back(-d);
        offsets.push_back(d);
    }
    return offsets;
}

// The names that must move for a city to take a place: up to kMostMovers,
// and one more to tell that there are too many.
class Movers {
  public:
    void Add(int j) {
        if (!TooMany() && !Holds(j)) {
            ids_[size_++] = j;
        }
    }
    bool Holds(int j) const { return std::find(begin(), end(), j) != end(); }
    bool TooMany() const { return size_ > kMostMovers; }
    bool Empty() const { return size_ == 0; }
    const int* begin() const { return ids_.data(); }
    const int* end() const { return ids_.data() + size_; }

  private:
    std::array<int, kMostMovers + 1> ids_{};
    std::size_t size_ = 0;
};

class Placement {
  public:
    Placement(std::span<const LabelRequest> requests, const SymbolCover& symbols, TwipSize canvas)
        : requests_(requests),
          canvas_(canvas),
          symbols_(symbols),
          labels_(canvas, kCell),
          markers_(canvas, kCell),
          places_(requests.size()) {}

    std::vector<std::optional<TwipRect>> Run() {
        std::vector<int> order(requests_.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return Request(a).Priority < Request(b).Priority;
        });
        for (const int city : order) {
            tries_ = 0;
            markers_.Add(city, Request(city).Marker);
            std::vector<int> chain;
            if (!Place(city, kRepairDepth, chain)) {
                markers_.Remove(city, Request(city).Marker);
            }
            journal_.clear();
        }
        return std::move(places_);
    }

  private:
    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    const LabelRequest& Request(int i) const { return requests_[Index(i)]; }

    // The city's places on the canvas, those over the fewest symbols first.
    // Made anew at each ask rather than kept: the cover answers in a few
    // words per place, while keeping every city's places would cost
    // megabytes over a thousand cities.
    std::vector<TwipRect> Candidates(int i) const {
        std::vector<std::pair<std::uint32_t, TwipRect>> counted;
        for (const TwipRect& place : LabelPlaces(Request(i).Marker, Request(i).Size)) {
            if (Inside(place, canvas_)) {
                counted.emplace_back(symbols_.Under(place), place);
            }
        }
        std::stable_sort(counted.begin(), counted.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<TwipRect> places;
        places.reserve(counted.size());
        for (const auto& [count, place] : counted) {
            places.push_back(place);
        }
        return places;
    }

    // No marker of another city that keeps its name lies under place.
    bool MarkersFree(const TwipRect& place, int i) const {
        bool free = true;
        markers_.Near(
            place, [&](int j) { free = free && (j == i || !Overlap(place, Request(j).Marker)); });
        return free;
    }

    // The names that must move for i to take place: those nearer than the
    // gap, and any lying over i's own marker.
    Movers MoversFor(const TwipRect& place, int i) const {
        Movers movers;
        const auto collect = [&](const TwipRect& area) {
            labels_.Near(area, [&](int j) {
                if (j != i && Overlap(area, *places_[Index(j)])) {
                    movers.Add(j);
                }
            });
        };
        collect(Grown(place, kLabelGap));
        collect(Request(i).Marker);
        return movers;
    }

    void Move(int i, std::optional<TwipRect> place) {
        std::optional<TwipRect>& current = places_[Index(i)];
        if (current) {
            labels_.Remove(i, *current);
        }
        current = place;
        if (current) {
            labels_.Add(i, *current);
        }
    }

    void Set(int i, std::optional<TwipRect> place) {
        journal_.emplace_back(i, places_[Index(i)]);
        Move(i, place);
    }

    void RollBack(std::size_t mark) {
        while (journal_.size() > mark) {
            const auto [i, before] = journal_.back();
            journal_.pop_back();
            Move(i, before);
        }
    }

    // Gives i a place, moving names placed before it up to depth steps
    // deep; none of chain (the names whose moves led here) is moved again.
    bool Place(int i, int depth, std::vector<int>& chain) {
        for (const TwipRect& place : Candidates(i)) {
            ++tries_;
            if (MarkersFree(place, i) && MoversFor(place, i).Empty()) {
                Set(i, place);
                return true;
            }
        }
        if (depth == 0 || tries_ > kTriesPerCity) {
            return false;
        }
        chain.push_back(i);
        for (const TwipRect& place : Candidates(i)) {
            if (++tries_ > kTriesPerCity) {
                break;
            }
            if (!MarkersFree(place, i)) {
                continue;
            }
            const Movers movers = MoversFor(place, i);
            if (movers.TooMany() || std::any_of(movers.begin(), movers.end(), [&chain](int j) {
                    return std::find(chain.begin(), chain.end(), j) != chain.end();
                })) {
                continue;
            }
            const std::size_t mark = journal_.size();
            for (const int j : movers) {
                Set(j, std::nullopt);
            }
            Set(i, place);
            if (std::all_of(movers.begin(), movers.end(),
                            [&](int j) { return Place(j, depth - 1, chain); })) {
                chain.pop_back();
                return true;
            }
            RollBack(mark);
        }
        chain.pop_back();
        return false;
    }

    std::span<const LabelRequest> requests_;
    TwipSize canvas_;
    const SymbolCover& symbols_;
    RectGrid labels_;   // the names placed, by request
    RectGrid markers_;  // the markers of the cities that keep their names
    std::vector<std::optional<TwipRect>> places_;
    std::vector<std::pair<int, std::optional<TwipRect>>> journal_;  // undo: name, place before
    int tries_ = 0;
};

}  // namespace

std::vector<TwipRect> LabelPlaces(const TwipRect& m, TwipSize s) {
    const double right = m.Left + m.Width + kLabelStandoff;
    const double left = m.Left - kLabelStandoff - s.Width;
    const double above = m.Top - kLabelStandoff - s.Height;
    const double below = m.Top + m.Height + kLabelStandoff;
    const double middle = m.Top + (m.Height - s.Height) / 2;
    const double centre = m.Left + (m.Width - s.Width) / 2;
    const double flushRight = m.Left + m.Width - s.Width;
    const auto at = [s](double x, double y) { return TwipRect{x, y, s.Width, s.Height}; };
    std::vector<TwipRect> places{at(right, middle),     at(m.Left, above),    at(m.Left, below),
                                 at(left, middle),      at(centre, above),    at(centre, below),
                                 at(flushRight, above), at(flushRight, below)};
    // Slid along a side while name and marker share half the marker's side
    // (a name at least as large as its marker).
    for (const double d : Slides(s.Height / 2, std::max(1.0, s.Height / 4))) {
        places.push_back(at(right, middle + d));
        places.push_back(at(left, middle + d));
    }
    for (const double d : Slides(s.Width / 2, std::max({1.0, m.Width / 2, s.Width / 8}))) {
        places.push_back(at(centre + d, above));
        places.push_back(at(centre + d, below));
    }
    return places;
}

std::vector<std::optional<TwipRect>> PlaceLabels(std::span<const LabelRequest> requests,
                                                 const SymbolCover& symbols, TwipSize canvas) {
    return Placement(requests, symbols, canvas).Run();
}

std::vector<std::optional<TwipRect>> PlaceLabels(std::span<const LabelRequest> requests,
                                                 std::span<const TwipRect> symbols,
                                                 TwipSize canvas) {
    return PlaceLabels(requests, SymbolCover(symbols, canvas), canvas);
}

}  // namespace quorvel::viewer
