// Time of a full redraw with every layer on over a database of 100,000
// objects, against a bare SQLite scan that reads the same rows and columns.
// Last line: "redraw ratio: X (target: 3)".

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "viewer/bench/synthetic_database.h"
#include "viewer/core/object_database.h"
#include "viewer/core/redraw.h"
#include "viewer/core/viewer_state.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kBenchKey = "B3nchK";
constexpr int kRuns = 9;

// Runs a and b in turn, kRuns times each, and gives the shortest time of
// each: the machine is shared, and the shortest run is the one least
// disturbed by others.
std::pair<double, double> ShortestSeconds(const std::function<void()>& a,
                                          const std::function<void()>& b) {
    double best[2] = {1e9, 1e9};
    const std::function<void()>* runs[2] = {&a, &b};
    for (int i = 0; i < kRuns; ++i) {
        for (int which = 0; which < 2; ++which) {
            const auto start = Clock::now();
            (*runs[which])();
            best[which] =
                std::min(best[which], std::chrono::duration<double>(Clock::now() - start).count());
        }
    }
    return {best[0], best[1]};
}

// Steps through a query and touches every column of every row the way a
// reader must: by its type, the text's bytes or the number.
std::size_t BareScan(sqlite3* db, const char* query) {
    sqlite3_stmt* statement = nullptr;
    std::size_t touched = 0;
    if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) != SQLITE_OK) {
        return 0;
    }
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_TEXT:
                    touched += static_cast<std::size_t>(sqlite3_column_bytes(statement, c)) +
                               static_cast<unsigned char>(*sqlite3_column_text(statement, c));
                    break;
                case SQLITE_INTEGER:
                case SQLITE_FLOAT:
                    touched += static_cast<std::size_t>(sqlite3_column_double(statement, c));
                    break;
                default:
                    break;
            }
        }
    }
    sqlite3_finalize(statement);
    return touched;
}

}  // namespace

int main() {
    using namespace quorvel::viewer;
    const auto folder = std::filesystem::temp_directory_path() / "quorvel_bench_redraw";
    std::filesystem::create_directories(folder / "data");
    const std::string file = ObjectDatabaseFile(folder.string());
    bench::BuildSyntheticDatabase(file, QUORVEL_VIEWER_SCHEMA_SQL, kBenchKey, {});

    ViewerState state;
    state.ProgramFolder = folder.string();
    state.CipherKey = kBenchKey;
    state.DecimalSeparator = ".";
    state.ZoomLevel = 3;
    state.Picture2.Width = 4 * 40095;
    state.Picture2.Height = 4 * 47055;
    state.LayerFlags = {1, 1, 1, 1, 1, 1};
    OpenObjectDatabase(state.ObjectDatabase, state.ProgramFolder);

    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::size_t sink = 0;
    const auto [scan, redraw] = ShortestSeconds(
        [&] {
            sink += BareScan(db, std::string(kAirfieldsQuery).c_str());
            sink += BareScan(db, std::string(kObjectsQuery).c_str());
            sink += BareScan(db, std::string(kStaedteQuery).c_str());
        },
        [&] { RedrawLayers(state, RedrawOrder::ObjectsOnTop); });
    sqlite3_close(db);
    std::filesystem::remove_all(folder);

    std::printf("markers: %d (bare scan checksum %zu)\n", MarkerCount(state.MarkerPool), sink);
    std::printf("bare SQLite scan: %.1f ms, RedrawLayers: %.1f ms\n", scan * 1e3, redraw * 1e3);
    std::printf("redraw ratio: %.2f (target: 3)\n", redraw / scan);
    return 0;
}
