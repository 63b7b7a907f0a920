// One keystroke's answer of the search (PlaceSearch::Find on its index)
// against the floor: a bare SQLite scan of the same names (cities, airfields
// with their identifiers, objects) with LIKE '%text%', at 10,000, 100,000
// and 1,000,000 objects, for every keystroke of a few words typed letter by
// letter. Also what building the index costs, once, at the first search
// (never at start-up), against the bare scan of the three tables.
// Last line: "search ratio: X (target: 1.0)", at 100,000 objects.

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "viewer/bench/bare_scan.h"
#include "viewer/bench/bench_timing.h"
#include "viewer/bench/synthetic_database.h"
#include "viewer/core/database/object_database.h"
#include "viewer/core/search/place_search.h"
#include "viewer/core/viewer_state.h"

namespace {

using namespace quorvel::viewer;
constexpr const char* kBenchKey = "B3nchK";

// What the user types, each word letter by letter: a town, an obstacle, an
// airfield's identifier, and letters no name holds.
const char* const kWords[] = {"Stadt 17", "Objekt 4711", "Flugplatz", "ED12", "qz"};

std::vector<std::string> Keystrokes() {
    std::vector<std::string> typed;
    for (const std::string word : kWords) {
        for (std::size_t length = 1; length <= word.size(); ++length) {
            typed.push_back(word.substr(0, length));
        }
    }
    return typed;
}

// The floor: the names that hold text, as SQLite's LIKE finds them.
class LikeScan {
  public:
    explicit LikeScan(const std::string& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
    }
    ~LikeScan() { sqlite3_close(db_); }
    LikeScan(const LikeScan&) = delete;
    LikeScan& operator=(const LikeScan&) = delete;

    // The bytes of every name found, so that no read can be left out.
    std::size_t Run(const std::string& text) const {
        const std::string pattern = "%" + text + "%";
        return Scan("SELECT Name FROM Staedte WHERE Name LIKE ?1", pattern) +
               Scan("SELECT Name, Kennung FROM Airfields WHERE Name LIKE ?1 OR Kennung LIKE ?1",
                    pattern) +
               Scan("SELECT Name FROM Objects WHERE Name LIKE ?1", pattern);
    }

  private:
    std::size_t Scan(const char* query, const std::string& pattern) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, query, -1, &statement, nullptr) != SQLITE_OK) {
            return 0;
        }
        sqlite3_bind_text(statement, 1, pattern.c_str(), -1, SQLITE_TRANSIENT);
        std::size_t bytes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, 0));
        }
        sqlite3_finalize(statement);
        return bytes;
    }

    sqlite3* db_ = nullptr;
};

struct Figures {
    std::size_t entries = 0, checksum = 0;
    bench::PairedTimes build;      // building the index against the bare scan of the tables
    bench::PairedTimes keystroke;  // one answer against the LIKE scan
    double slowest = 0;            // the slowest answer
};

Figures RunAt(int objects, int runs) {
    const auto folder = std::filesystem::temp_directory_path() / "quorvel_bench_search";
    std::filesystem::create_directories(folder / "data");
    const std::string file = ObjectDatabaseFile(folder.string());
    bench::BuildSyntheticDatabase(file, QUORVEL_VIEWER_SCHEMA_SQL, kBenchKey,
                                  bench::SyntheticSize{.objects = objects});
    Figures figures;
    {
        ViewerState state;
        state.ProgramFolder = folder.string();
        state.CipherKey = kBenchKey;
        OpenObjectDatabase(state.ObjectDatabase, state.ProgramFolder);
        PlaceSearch search;
        const bench::BareScan scan(file);
        figures.build = bench::MedianPair(
            runs, [&] { search.Build(state); }, [&] { figures.checksum += scan.Run(); });
        figures.entries = search.Size();

        const LikeScan like(file);
        std::vector<double> answers, floors, ratios;
        for (int run = 0; run < runs; ++run) {
            for (const std::string& typed : Keystrokes()) {
                std::size_t hits = 0;
                answers.push_back(bench::Seconds([&] { hits = search.Find(state, typed).size(); }));
                floors.push_back(bench::Seconds([&] { figures.checksum += like.Run(typed); }));
                figures.checksum += hits;
                ratios.push_back(answers.back() / floors.back());
            }
        }
        figures.keystroke = {bench::Median(answers), bench::Median(floors), bench::Median(ratios)};
        figures.slowest = *std::max_element(answers.begin(), answers.end());
    }
    std::filesystem::remove_all(folder);
    return figures;
}

}  // namespace

int main() {
    const double ratio = bench::RatioAtEveryScale([](int objects, int runs) {
        const Figures f = RunAt(objects, runs);
        std::printf(
            "%8d objects, %7zu names: index built in %7.1f ms = %.2f x bare scan (%7.1f ms); "
            "a keystroke %6.2f ms (slowest %6.2f) against LIKE %6.2f ms, ratio %.3f (checksum "
            "%zu)\n",
            objects, f.entries, f.build.measured * 1e3, f.build.ratio, f.build.floor * 1e3,
            f.keystroke.measured * 1e3, f.slowest * 1e3, f.keystroke.floor * 1e3, f.keystroke.ratio,
            f.checksum);
        return f.keystroke.ratio;
    });
    std::printf(
        "(medians over every keystroke of \"Stadt 17\", \"Objekt 4711\", \"Flugplatz\", "
        "\"ED12\", \"qz\"; ratio = median of answer / LIKE scan, pair by pair)\n");
    std::printf("search ratio: %.3f (target: 1.0)\n", ratio);
    return 0;
}
