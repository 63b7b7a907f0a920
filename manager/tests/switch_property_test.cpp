// Random folders against the switching: whatever lies in them, no file is
// lost or overwritten, and every file whose rename can succeed ends in the
// form its area's flag asks for.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "manager/core/area_files.h"
#include "manager/core/switch_scenery.h"
#include "testkit/file_bytes.h"
#include "testkit/temp_folder.h"

namespace quorvel::manager {
namespace {

namespace fs = std::filesystem;
using testkit::ReadBytes;
using testkit::TempFolder;
using testkit::WriteBytes;

constexpr std::size_t kSlots = 1 + kAddonCount;  // the product folder, then one per add-on

enum class FolderKind { Own, SharedWithEarlier, Missing, Refused, NeverSet };

fs::path FolderOf(const TempFolder& root, std::size_t slot) {
    std::string name = "f";
    name += std::to_string(slot);
    return root.path() / name;
}

std::size_t SlotOf(std::size_t area) {
    return IsAddon(area) ? 1 + AddonNumber(area) : 0;
}

// A folder the tests treat as write-protected: root ignores permissions, so
// the refusal comes from the renamer.
class RefusingRenamer final : public Renamer {
  public:
    RefusingRenamer(Renamer& real, std::set<std::string> refused)
        : real_(real), refused_(std::move(refused)) {}
    RenameResult Rename(const std::string& from, const std::string& to) override {
        for (const std::string& folder : refused_) {
            if (from.starts_with(folder)) {
                return base::Error{RenameError::Refused};
            }
        }
        return real_.Rename(from, to);
    }

  private:
    Renamer& real_;
    std::set<std::string> refused_;
};

std::string InCase(std::string name, int variant, unsigned pattern) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        const bool upper = variant == 1 || (variant == 2 && (pattern >> (i % 32)) & 1u);
        if (variant != 0) {
            name[i] = static_cast<char>(upper ? std::toupper(c) : std::tolower(c));
        }
    }
    return name;
}

std::string FoldCase(std::string name) {
    for (char& c : name) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

// What a folder holds, by folded name; several entries where a case-sensitive
// file system holds names that differ in letter case only.
using Model = std::map<std::string, std::vector<std::string>>;

void Add(Model& model, const std::string& name) {
    model[FoldCase(name)].push_back(name);
}

// The rule the switching follows: a file is renamed when its old name exists
// (in any letter case) as a file and its new name doesn't (in any case).
// Gives what the report must say of the rename.
SwitchOutcome ApplyRule(Model& model, const std::set<std::string>& folders, const std::string& from,
                        const std::string& to) {
    const auto source = model.find(FoldCase(from));
    if (source == model.end()) {
        return RenameError::SourceMissing;
    }
    if (folders.contains(source->first)) {
        return RenameError::Refused;
    }
    if (model.contains(FoldCase(to))) {
        return RenameError::TargetExists;
    }
    model.erase(source);
    Add(model, to);
    return kRenamed;
}

// The model follows the files of real folders only; of the others the
// report must say why nothing was renamed.
bool ModelFollows(FolderKind kind) {
    return kind == FolderKind::Own || kind == FolderKind::SharedWithEarlier;
}

SwitchOutcome OutcomeIn(FolderKind kind) {
    return kind == FolderKind::Missing ? RenameError::FolderMissing : RenameError::Refused;
}

std::set<std::string> Names(const Model& model) {
    std::set<std::string> names;
    for (const auto& [folded, actual] : model) {
        names.insert(actual.begin(), actual.end());
    }
    return names;
}

// The folders and files of one run, and what the model expects of them.
struct Install {
    std::array<FolderKind, kSlots> kinds{};
    std::array<std::size_t, kSlots> physical{};  // the slot whose folder is used
    ManagerState state;
    std::set<std::string> refused;
    std::map<std::size_t, Model> models;                       // by physical slot
    std::map<std::size_t, std::set<std::string>> folderNames;  // folded names of folders
    std::set<std::size_t> twinned;  // slots holding names that differ in letter case only
};

// The folder of one slot: its own, an earlier one's (spelt with a doubled
// separator), missing, write-protected or never set.
std::string MakeFolder(Install& install, const TempFolder& root, std::size_t slot) {
    const std::string sep(1, '/');
    const std::string path = FolderOf(root, install.physical[slot]).string();
    std::string folder = path + sep;
    switch (install.kinds[slot]) {
        case FolderKind::Own:
            fs::create_directories(path);
            break;
        case FolderKind::SharedWithEarlier:
            fs::create_directories(path);
            folder = path + sep + sep;
            break;
        case FolderKind::Missing:
            folder = path + "-missing" + sep;
            break;
        case FolderKind::Refused:
            fs::create_directories(path);
            folder = path + "-refused" + sep;
            fs::create_directory_symlink(path, path + "-refused");
            install.refused.insert(folder);
            break;
        case FolderKind::NeverSet:
            folder = sep;
            break;
    }
    return folder;
}

void MakeFolders(Install& install, const TempFolder& root) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        install.kinds[slot] =
            *rc::gen::weightedElement<FolderKind>({{6, FolderKind::Own},
                                                   {2, FolderKind::SharedWithEarlier},
                                                   {1, FolderKind::Missing},
                                                   {1, FolderKind::Refused},
                                                   {1, FolderKind::NeverSet}});
        install.physical[slot] = slot;
        if (install.kinds[slot] == FolderKind::SharedWithEarlier && slot > 0) {
            install.physical[slot] = *rc::gen::inRange<std::size_t>(0, slot);
        }
        (slot == 0 ? install.state.ProductFolder : install.state.AddonFolder[slot - 1]) =
            MakeFolder(install, root, slot);
    }
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        install.state.AreaFlag[area] =
            static_cast<std::int16_t>(*rc::gen::element(0, 1, 1, 0, 2, -1));
    }
}

// A file (or a folder) of area's folder, where that folder is there and
// holds no such name yet in any letter case.
void Place(Install& install, const TempFolder& root, std::size_t area, const std::string& name,
           bool asFolder) {
    const std::size_t slot = install.physical[SlotOf(area)];
    const fs::path folder = FolderOf(root, slot);
    if (!fs::is_directory(folder) || install.models[slot].contains(FoldCase(name))) {
        return;
    }
    if (asFolder) {
        fs::create_directory(folder / name);
        install.folderNames[slot].insert(FoldCase(name));
    } else {
        WriteBytes(folder / name, (folder / name).string());
    }
    Add(install.models[slot], name);
}

// A twin of active in another letter case, possible on this file system only.
void PlaceTwin(Install& install, const TempFolder& root, std::size_t area,
               const std::string& active) {
    const std::size_t slot = install.physical[SlotOf(area)];
    const std::string twin = InCase(active, 1, 0);
    Model& model = install.models[slot];
    if (model.contains(FoldCase(twin)) && !Names(model).contains(twin)) {
        WriteBytes(FolderOf(root, slot) / twin, twin + "-twin");
        Add(model, twin);
        install.twinned.insert(slot);
    }
}

// Scenery files in one form, both or neither, in any letter case, now and
// then twice in different cases, among unrelated files and folders named
// like scenery files.
void PlaceFiles(Install& install, const TempFolder& root) {
    const int fileCount = *rc::gen::inRange(0, 40);
    for (int i = 0; i < fileCount; ++i) {
        const std::size_t area = *rc::gen::inRange<std::size_t>(0, kAreaCount);
        const auto& list = AreaFileList(area);
        const FileEntry& entry = list[*rc::gen::inRange<std::size_t>(0, list.size())];
        const int forms = *rc::gen::inRange(0, 4);  // bit 0 active, bit 1 inactive
        const int variant = *rc::gen::inRange(0, 3);
        const unsigned pattern = *rc::gen::arbitrary<unsigned>();
        const bool asFolder = *rc::gen::weightedElement<bool>({{9, false}, {1, true}});
        const std::string active = entry.baseName + std::string(entry.activeExtension);
        const std::string inactive = entry.baseName + std::string(kInactiveExtension);
        if (forms & 1) {
            Place(install, root, area, InCase(active, variant, pattern), asFolder);
        }
        if (forms & 2) {
            Place(install, root, area, InCase(inactive, variant, pattern), false);
        }
        if (*rc::gen::weightedElement<bool>({{9, false}, {1, true}})) {
            PlaceTwin(install, root, area, active);
        }
        Place(install, root, area, InCase(entry.baseName + ".bgl.bak", variant, pattern), false);
    }
}

// The contents of every file below root, symbolic links left out.
std::multiset<std::string> Contents(const TempFolder& root) {
    std::multiset<std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            contents.insert(ReadBytes(entry.path()).value());
        }
    }
    return contents;
}

// Every rename that can succeed has happened, and no other; the report tells
// of each entry tried what became of it.
void CheckReport(Install& install, const SwitchReport& report) {
    std::size_t reported = 0;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        const std::size_t slot = SlotOf(area);
        const FolderKind kind = install.kinds[slot];
        if (kind == FolderKind::NeverSet) {
            continue;
        }
        const std::size_t physical = install.physical[slot];
        Model& model = install.models[physical];
        for (const FileEntry& entry : AreaFileList(area)) {
            RC_ASSERT(reported < report.files.size());
            const FileSwitch& file = report.files[reported++];
            RC_ASSERT(file.area == area);
            std::string from = entry.baseName + std::string(entry.activeExtension);
            std::string to = entry.baseName + std::string(kInactiveExtension);
            if (install.state.AreaFlag[area] == 1) {
                std::swap(from, to);
            }
            RC_ASSERT(file.from.ends_with(from));
            RC_ASSERT(file.to.ends_with(to));
            const SwitchOutcome expected =
                ModelFollows(kind) ? ApplyRule(model, install.folderNames[physical], from, to)
                                   : OutcomeIn(kind);
            // Which of two twins is renamed is the file system's listing
            // order, and with it what the later entries find.
            if (!install.twinned.contains(physical)) {
                RC_ASSERT(file.outcome == expected);
            }
        }
    }
    RC_ASSERT(reported == report.files.size());
}

RC_GTEST_PROP(SwitchProperty, LosesNothingAndFollowsTheFlags, ()) {
    TempFolder root;
    Install install;
    MakeFolders(install, root);
    PlaceFiles(install, root);
    const std::multiset<std::string> contentsBefore = Contents(root);

    // Told the scenery endings, as by the switching itself, or nothing.
    const bool told = *rc::gen::arbitrary<bool>();
    const auto platform = told ? MakePlatformRenamer(kSceneryEndings) : MakePlatformRenamer();
    RefusingRenamer renamer(*platform, install.refused);
    const SwitchReport report = SwitchSceneryFiles(install.state, renamer);

    // Nothing lost, nothing overwritten.
    RC_ASSERT(Contents(root) == contentsBefore);
    CheckReport(install, report);
    for (const auto& [slot, model] : install.models) {
        const fs::path folder = FolderOf(root, slot);
        // Which of two twins is renamed is the file system's listing order.
        if (fs::is_directory(folder) && !install.twinned.contains(slot)) {
            RC_ASSERT(testkit::NamesIn(folder) == Names(model));
        }
    }
}

}  // namespace
}  // namespace quorvel::manager
