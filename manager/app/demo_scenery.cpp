// Lays out empty scenery files of every area for trying the manager out:
//   quorvel_demo_scenery ROOT
// creates ROOT/Quorvel/Scenery/ with the files of the 16 states and
// ROOT/<add-on key>/Scenery/ with each add-on's files, all active.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "manager/core/area_files.h"
#include "manager/core/catalogue.h"

namespace fs = std::filesystem;
using namespace quorvel::manager;

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: quorvel_demo_scenery ROOT\n";
        return 2;
    }
    const fs::path root(argv[1]);
    try {
        for (std::size_t area = 0; area < kAreaCount; ++area) {
            const AreaRow& row = AreaCatalogue[area];
            const fs::path folder =
                root /
                (row.kind == AreaKind::State ? std::string("Quorvel") : std::string(row.key)) /
                "Scenery";
            fs::create_directories(folder);
            for (const FileEntry& entry : AreaFileList(area)) {
                const fs::path file =
                    folder / (entry.baseName + std::string(entry.activeExtension));
                if (!std::ofstream(file)) {
                    std::cerr << "cannot create " << file << '\n';
                    return 1;
                }
            }
        }
    } catch (const fs::filesystem_error& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
