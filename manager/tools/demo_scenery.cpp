// Lays out a demo install for trying the manager out:
//   quorvel_demo_scenery ROOT CONFIG LANGUAGE
// creates ROOT/Quorvel/Scenery/ with the files of the 16 states and
// ROOT/<add-on key>/Scenery/ with each add-on's files, all empty and all
// active, and writes CONFIG with every area switched on, the language (none
// where LANGUAGE is empty) and every folder, through the settings store the programs use.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "manager/core/area_files.h"
#include "manager/core/catalogue.h"
#include "manager/core/config_keys.h"
#include "settings/config_path.h"
#include "settings/program_folder.h"
#include "settings/settings.h"

namespace fs = std::filesystem;
using namespace quorvel::manager;
namespace settings = quorvel::settings;

namespace {

fs::path SceneryFolder(const fs::path& root, std::size_t area) {
    const AreaRow& row = AreaCatalogue[area];
    return root / (row.kind == AreaKind::State ? std::string("Quorvel") : std::string(row.key)) /
           "Scenery";
}

// False, with a message, for a file that could not be made.
bool MakeSceneryFiles(const fs::path& root) {
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        const fs::path folder = SceneryFolder(root, area);
        fs::create_directories(folder);
        for (const FileEntry& entry : AreaFileList(area)) {
            const fs::path file = folder / (entry.baseName + std::string(entry.activeExtension));
            if (!std::ofstream(file)) {
                std::cerr << "cannot create " << file << '\n';
                return false;
            }
        }
    }
    return true;
}

// False, with a message, for a setting that could not be written.
bool WriteConfig(const fs::path& root, const std::string& config, const std::string& language) {
    const auto write = [&](std::string_view section, std::string_view key, std::string_view value) {
        const bool ok = settings::WriteSetting(section, key, value, config).ok();
        if (!ok) {
            std::cerr << "cannot write " << section << ' ' << key << " to " << config << '\n';
        }
        return ok;
    };
    const auto folderOf = [&](std::size_t area) {
        return settings::WithFinalSeparator(SceneryFolder(root, area).string(),
                                            settings::PathSeparator());
    };
    for (const AreaRow& row : AreaCatalogue) {
        if (!write(kConfigSection, row.key, "1")) {
            return false;
        }
    }
    // No language given: the manager speaks the system's, as the viewer does.
    if ((!language.empty() && !write(kConfigSection, kLanguageKey, language)) ||
        !write(kPathSection, kProductFolderKey, folderOf(0))) {
        return false;
    }
    for (std::size_t area = kStateCount; area < kAreaCount; ++area) {
        if (!write(kPathSection, AreaCatalogue[area].key, folderOf(area))) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: quorvel_demo_scenery ROOT CONFIG LANGUAGE\n";
        return 2;
    }
    try {
        const fs::path root = fs::absolute(argv[1]);
        return MakeSceneryFiles(root) && WriteConfig(root, argv[2], argv[3]) ? 0 : 1;
    } catch (const fs::filesystem_error& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
