// The switching of all 890 scenery files, in folders that also hold 10,000
// unrelated files, against a plain loop of the same 890 rename calls on the
// same files. Both sides start every round from the same files on disk.
//
// The switching reads each of its seven folders once, so its cost grows with
// what the folders hold. Two layouts are measured: 10,000 unrelated files
// spread over the seven folders (the ratio held to the target, last line),
// and 10,000 in every folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "manager/core/area_files.h"
#include "manager/core/switch_scenery.h"
#include "settings/program_folder.h"
#include "testkit/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvel::manager;

constexpr int kUnrelated = 10000;
constexpr std::size_t kFolders = 1 + kAddonCount;
constexpr int kRounds = 21;

struct Rename {
    std::string from;
    std::string to;
};

// The folders of the package and the six add-ons, each with its scenery files
// switched on and unrelatedPerFolder other files.
ManagerState MakeFolders(const fs::path& root, int unrelatedPerFolder) {
    const char sep = quorvel::settings::PathSeparator();
    ManagerState state;
    for (std::size_t slot = 0; slot < kFolders; ++slot) {
        const fs::path folder = root / ("folder" + std::to_string(slot));
        fs::create_directories(folder);
        for (int i = 0; i < unrelatedPerFolder; ++i) {
            std::ofstream(folder / ("Texture_" + std::to_string(i) + ".bmp"));
        }
        (slot == 0 ? state.ProductFolder : state.AddonFolder[slot - 1]) = folder.string() + sep;
    }
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        const fs::path folder =
            fs::path(IsAddon(area) ? state.AddonFolder[AddonNumber(area)] : state.ProductFolder);
        for (const FileEntry& entry : AreaFileList(area)) {
            std::ofstream(folder / (entry.baseName + std::string(entry.activeExtension)));
        }
    }
    return state;
}

// The 890 renames that switch everything off, with the paths the switching
// forms itself.
std::vector<Rename> SwitchOffRenames(const ManagerState& state) {
    const char sep = quorvel::settings::PathSeparator();
    std::vector<Rename> renames;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        const std::string prefix =
            IsAddon(area) ? state.AddonFolder[AddonNumber(area)] : state.ProductFolder + sep;
        for (const FileEntry& entry : AreaFileList(area)) {
            renames.push_back({prefix + entry.baseName + std::string(entry.activeExtension),
                               prefix + entry.baseName + std::string(kInactiveExtension)});
        }
    }
    return renames;
}

void RenameAll(const std::vector<Rename>& renames, bool back) {
    for (const Rename& r : renames) {
        std::error_code error;
        fs::rename(back ? r.to : r.from, back ? r.from : r.to, error);
    }
}

template <typename F>
double Seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Least(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

// The median times of the switching and of the plain loop, in seconds.
std::pair<double, double> Measure(int unrelatedPerFolder) {
    // A folder of its own: benchmarks of other checkouts may run beside this one.
    const quorvel::testkit::TempFolder root;
    const ManagerState state = MakeFolders(root.path(), unrelatedPerFolder);
    const std::vector<Rename> renames = SwitchOffRenames(state);

    std::vector<double> switching;
    std::vector<double> plain;
    for (int round = 0; round < kRounds; ++round) {
        // Every file starts switched on; each side switches all 890 off.
        switching.push_back(Seconds([&] { SwitchSceneryFiles(state); }));
        if (!fs::exists(renames.front().to) || !fs::exists(renames.back().to)) {
            std::fprintf(stderr, "the switching left files on\n");
            std::exit(1);
        }
        RenameAll(renames, true);
        plain.push_back(Seconds([&] { RenameAll(renames, false); }));
        RenameAll(renames, true);
    }
    std::printf("  least: switch %.2f ms, plain loop %.2f ms\n", Least(switching) * 1e3,
                Least(plain) * 1e3);
    return {Median(switching), Median(plain)};
}

double Report(const char* layout, int unrelatedPerFolder) {
    const auto [switchTime, plainTime] = Measure(unrelatedPerFolder);
    std::printf("%s: switch %.2f ms, plain loop %.2f ms (medians of %d), ratio %.2f\n", layout,
                switchTime * 1e3, plainTime * 1e3, kRounds, switchTime / plainTime);
    return switchTime / plainTime;
}

}  // namespace

int main() {
    Report("10,000 unrelated files in every folder", kUnrelated);
    const double ratio =
        Report("10,000 unrelated files over the seven folders", kUnrelated / kFolders);
    std::printf("switch ratio: %.2f (target: 1.5)\n", ratio);
    return 0;
}
