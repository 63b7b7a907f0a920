/*
 * Checks the per-area file lists that the switching renames. It checks each area's number of
 * entries and of each spelling of the active extension. It checks that base names are distinct in
 * any letter case, use a narrow set of characters, and end in a scenery ending. It also checks the
 * exact order of the named blocks in several add-on lists. Helpers look up an area's row by key,
 * lower-case text, and find an entry's extension.
 */
#include "manager/core/area_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "manager/core/catalogue.h"

namespace quorvel::manager {
namespace {

// An unknown key ends the test in value() instead of yielding a row.
std::size_t Area(std::string_view key) {
    return AreaIndex(key).value();
}

// Lower-cases one byte at a time, passing each through unsigned char so bytes above 127 never
// reach tolower as negative values.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> Names(const std::vector<FileEntry>& list) {
    std::vector<std::string> names;
    for (const FileEntry& entry : list) {
        names.push_back(entry.baseName);
    }
    return names;
}

// A base name not in the list gives "missing", which matches no extension, so the expectation
// fails with a readable value.
std::string_view ExtensionOf(std::size_t area, std::string_view baseName) {
    for (const FileEntry& entry : AreaFileList(area)) {
        if (entry.baseName == baseName) {
            return entry.activeExtension;
        }
    }
    return "missing";
}

// One area's expected list: the entries in all and how many have each spelling of the active
// extension. For VD1, 413 + 3 + 1 = 417.
struct ListShape {
    std::string_view key;
    std::size_t entries;
    std::size_t lower;  // ".bgl"
    std::size_t mixed;  // ".Bgl"
    std::size_t upper;  // ".BGL"
};

// Lets gtest show a failing case by its area key.
void PrintTo(const ListShape& shape, std::ostream* out) {
    *out << shape.key;
}

class AreaFileListShape : public ::testing::TestWithParam<ListShape> {};

// ASSERT on the size stops this case before the counts when the list length is already wrong.
TEST_P(AreaFileListShape, HasItsCountOfEntriesAndOfEachExtension) {
    const ListShape& shape = GetParam();
    const auto& list = AreaFileList(Area(shape.key));
    ASSERT_EQ(list.size(), shape.entries);
    // The comparison is exact, so ".bgl" doesn't count ".BGL" or ".Bgl".
    const auto count = [&](std::string_view extension) {
        return std::count_if(list.begin(), list.end(), [&](const FileEntry& entry) {
            return entry.activeExtension == extension;
        });
    };
    EXPECT_EQ(count(".bgl"), shape.lower);
    EXPECT_EQ(count(".Bgl"), shape.mixed);
    EXPECT_EQ(count(".BGL"), shape.upper);
}

// Names are lower-cased before they go into the set, so a name that differs from an earlier one
// only in letter case makes insert's second false.
TEST_P(AreaFileListShape, NamesAreDistinctInAnyLetterCaseAndOfAllowedCharacters) {
    std::set<std::string> seen;
    // Allows letters, digits, underscore, blank and hyphen only; the hyphen stands last in the
    // class, so it is literal.
    const std::regex allowed("[A-Za-z0-9_ -]+");
    for (const FileEntry& entry : AreaFileList(Area(GetParam().key))) {
        EXPECT_TRUE(seen.insert(Lower(entry.baseName)).second) << entry.baseName;
        EXPECT_TRUE(std::regex_match(entry.baseName, allowed)) << entry.baseName;
    }
}

// The 16 states each have three ".bgl" files. VD2's 154 entries, for example, are 118 lower and 36
// upper. The last argument names each instance by its key.
INSTANTIATE_TEST_SUITE_P(
    AllAreas, AreaFileListShape,
    ::testing::Values(ListShape{"BW", 3, 3, 0, 0}, ListShape{"BY", 3, 3, 0, 0},
                      ListShape{"BE", 3, 3, 0, 0}, ListShape{"BB", 3, 3, 0, 0},
                      ListShape{"HB", 3, 3, 0, 0}, ListShape{"HH", 3, 3, 0, 0},
                      ListShape{"HE", 3, 3, 0, 0}, ListShape{"MV", 3, 3, 0, 0},
                      ListShape{"NI", 3, 3, 0, 0}, ListShape{"NW", 3, 3, 0, 0},
                      ListShape{"RP", 3, 3, 0, 0}, ListShape{"SL", 3, 3, 0, 0},
                      ListShape{"SN", 3, 3, 0, 0}, ListShape{"ST", 3, 3, 0, 0},
                      ListShape{"SH", 3, 3, 0, 0}, ListShape{"TH", 3, 3, 0, 0},
                      ListShape{"VD1", 417, 413, 3, 1}, ListShape{"VD2", 154, 118, 0, 36},
                      ListShape{"VD3", 145, 83, 0, 62}, ListShape{"VD4", 86, 85, 0, 1},
                      ListShape{"Havelflug", 23, 22, 0, 1}, ListShape{"VDBremen", 17, 8, 0, 9}),
    [](const ::testing::TestParamInfo<ListShape>& shape) { return std::string(shape.param.key); });

// The 16 states give 3 × 16 = 48 entries and the six add-ons give 417 + 154 + 145 + 86 + 23 + 17 =
// 842, which makes 890.
TEST(AreaFileList, AllAreasTogetherHold890Entries) {
    std::size_t total = 0;
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        total += AreaFileList(area).size();
    }
    EXPECT_EQ(total, 890u);
}

// The renamer is told these endings to read ahead; a name outside them is
// still found, but only by reading the whole folder.
TEST(AreaFileList, EveryActiveAndInactiveNameEndsInASceneryEnding) {
    // The extension is lowered before the count, so ".BGL" and ".Bgl" match the same ending.
    // Exactly one match is required.
    const auto endsInOne = [](std::string_view extension) {
        return std::count(kSceneryEndings.begin(), kSceneryEndings.end(),
                          Lower(std::string(extension))) == 1;
    };
    EXPECT_TRUE(endsInOne(kInactiveExtension));
    for (std::size_t area = 0; area < kAreaCount; ++area) {
        for (const FileEntry& entry : AreaFileList(area)) {
            EXPECT_TRUE(endsInOne(entry.activeExtension)) << entry.baseName;
        }
    }
}

// Each state's list is its catalogue base name with "_01", "_02" and "_effects", in that order.
TEST(AreaFileList, StateListsAreBaseNameWith01And02AndEffects) {
    for (std::size_t area = 0; area < kStateCount; ++area) {
        const std::string base(AreaCatalogue[area].baseName);
        EXPECT_EQ(Names(AreaFileList(area)),
                  (std::vector<std::string>{base + "_01", base + "_02", base + "_effects"}));
    }
    EXPECT_EQ(AreaFileList(Area("BY"))[0].baseName, "Bayern_01");
}

TEST(AreaFileList, FirstPackageHasItsFourBlocksInOrder) {
    // at returns the list's size for a name not found, so a missing example also fails EXPECT_LT.
    const auto names = Names(AreaFileList(Area("VD1")));
    const auto at = [&](std::string_view name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    // Block 1: 202 named files.
    const std::regex grid("N[0-9]{4}N[0-9]{4}E[0-9]{6,8}(_DEM)?");
    // Grid names are N, four digits, N, four digits, E, six to eight digits, then an optional
    // "_DEM". Of the first 202 names, 135 match, 51 of them with "_DEM".
    const auto gridCount = std::count_if(names.begin(), names.begin() + 202,
                                         [&](const auto& n) { return std::regex_match(n, grid); });
    const auto demGridCount = std::count_if(
        names.begin(), names.begin() + 202,
        [&](const std::string& n) { return std::regex_match(n, grid) && n.ends_with("_DEM"); });
    EXPECT_EQ(gridCount, 135);
    EXPECT_EQ(demGridCount, 51);
    for (const char* example :
         {"N4740N4800E07200740", "N4900N4920E640700", "N4740N4800E07200740_DEM",
          "N5020N5040E700720", "Hockenheimring", "Hockenheimring_DEM", "Mainz_exc", "RaKarlsruhe",
          "RaKarlsrhuhe", "_hohe8ex", "_KokreuzEX", "Insel_Mainau_Ground_excl", "EIFELBURGEN"}) {
        EXPECT_LT(at(example), 202) << example;
    }
    // Block 2: vfr-0001 to vfr-0190 without four numbers.
    std::vector<std::string> vfr;
    // 190 numbers less four give 186 names, which must fill entries 202 to 387 exactly.
    for (int n = 1; n <= 190; ++n) {
        if (n != 10 && n != 16 && n != 73 && n != 97) {
            char name[16];
            // %04d pads to four digits, so 7 gives "vfr-0007".
            std::snprintf(name, sizeof name, "vfr-%04d", n);
            vfr.emplace_back(name);
        }
    }
    EXPECT_EQ(std::vector<std::string>(names.begin() + 202, names.begin() + 388), vfr);
    // Blocks 3 and 4.
    const std::vector<std::string> tail{
        "vfr-effect01",     "vfr-effect02",     "vfr-effect03",     "Altbach",
        "Altbach_exc",      "Moselschiffe_00",  "Moselschiffe_01",  "Moselschiffe_02",
        "Moselschiffe_03",  "Moselschiffe_04",  "Moselschiffe_05",  "Neckarschiffe_01",
        "Neckarschiffe_02", "Neckarschiffe_03", "Neckarschiffe_04", "Rheinschiffe_01",
        "Rheinschiffe_02",  "Rheinschiffe_03",  "Rheinschiffe_04",  "Rheinschiffe_05",
        "Rheinschiffe_06",  "Rheinschiffe_07",  "Rheinschiffe_08",  "Rheinschiffe_09",
        "Rheinschiffe_10",  "Rheinschiffe_11",  "Saarschiffe_01",   "Saarschiffe_02",
        "_Area_Mosel"};
    // 29 names run from entry 388 to the end: 202 + 186 + 29 = 417, the list's full size.
    EXPECT_EQ(std::vector<std::string>(names.begin() + 388, names.end()), tail);
}

struct ExtensionCase {
    std::string_view key;
    std::string_view baseName;
    std::string_view extension;
};

void PrintTo(const ExtensionCase& c, std::ostream* out) {
    *out << c.key << " " << c.baseName << c.extension;
}

class NamedEntry : public ::testing::TestWithParam<ExtensionCase> {};

// The exact spelling is checked, so ".Bgl" is not taken as ".bgl".
TEST_P(NamedEntry, IsListedWithItsActiveExtension) {
    const ExtensionCase& c = GetParam();
    EXPECT_EQ(ExtensionOf(Area(c.key), c.baseName), c.extension);
}

// N5020N5040E700720 is listed in VD1 with ".bgl" and in VD3 with ".BGL", so the same base name may
// carry a different extension in another area.
INSTANTIATE_TEST_SUITE_P(
    Examples, NamedEntry,
    ::testing::Values(
        ExtensionCase{"VD1", "_hohe8ex", ".Bgl"}, ExtensionCase{"VD1", "_KokreuzEX", ".Bgl"},
        ExtensionCase{"VD1", "Insel_Mainau_Ground_excl", ".Bgl"},
        ExtensionCase{"VD1", "EIFELBURGEN", ".BGL"},
        ExtensionCase{"VD1", "N5020N5040E700720", ".bgl"},
        ExtensionCase{"VD1", "Hockenheimring", ".bgl"}, ExtensionCase{"VD2", "HanTelemax", ".bgl"},
        ExtensionCase{"VD2", "HH_Michel", ".bgl"}, ExtensionCase{"VD2", "LGinhal21", ".BGL"},
        ExtensionCase{"VD2", "V402-099 Sylt", ".bgl"},
        ExtensionCase{"VD2", "V403-101 Friedrichstadt_exc", ".bgl"},
        ExtensionCase{"VD2", "Heidepark", ".BGL"}, ExtensionCase{"VD2", "HH_HAFEN3", ".BGL"},
        ExtensionCase{"VD2", "Leuchttuerme_SH", ".BGL"},
        ExtensionCase{"VD2", "LGkaltenmoor", ".bgl"}, ExtensionCase{"VD2", "LGTURM", ".bgl"},
        ExtensionCase{"VD3", "asten", ".bgl"}, ExtensionCase{"VD3", "asten_DEM", ".bgl"},
        ExtensionCase{"VD3", "ft-bielefeld", ".BGL"},
        ExtensionCase{"VD3", "V397-111_Aachen", ".bgl"},
        ExtensionCase{"VD3", "Essen_objects", ".BGL"},
        ExtensionCase{"VD3", "V398-111 Koeln", ".bgl"},
        ExtensionCase{"VD3", "V398-111 Koeln_DEM", ".bgl"},
        ExtensionCase{"VD3", "V398-111_Koeln", ".bgl"},
        ExtensionCase{"VD3", "N5020N5040E700720", ".BGL"},
        ExtensionCase{"VD4", "eddf_fs9_city_LIB", ".BGL"},
        ExtensionCase{"Havelflug", "AF2_ETBD", ".BGL"}));

TEST(AreaFileList, SecondPackageHas27BlankNamesOfOneFormAnd35LgNames) {
    // The blank form is V, three digits, a hyphen, three digits, one blank, letters, then an
    // optional "_exc" or "_DEM", as in "V403-101 Friedrichstadt_exc".
    const std::regex blankForm("V[0-9]{3}-[0-9]{3} [A-Za-z]+(_exc|_DEM)?");
    int blanks = 0;
    int lg = 0;
    for (const FileEntry& entry : AreaFileList(Area("VD2"))) {
        if (entry.baseName.find(' ') != std::string::npos) {
            ++blanks;
            EXPECT_TRUE(std::regex_match(entry.baseName, blankForm)) << entry.baseName;
        }
        // Of the 35 names starting with "LG", only LGkaltenmoor and LGTURM end in lower-case
        // ".bgl".
        if (entry.baseName.starts_with("LG")) {
            ++lg;
            const bool plain = entry.baseName == "LGkaltenmoor" || entry.baseName == "LGTURM";
            EXPECT_EQ(entry.activeExtension, plain ? ".bgl" : ".BGL") << entry.baseName;
        }
    }
    EXPECT_EQ(blanks, 27);
    EXPECT_EQ(lg, 35);
}

// Both names with blanks belong to Koeln; "V398-111_Koeln", with an underscore, is a separate
// entry without a blank.
TEST(AreaFileList, ThirdPackageHasExactlyTwoBlankNames) {
    std::vector<std::string> blanks;
    for (const FileEntry& entry : AreaFileList(Area("VD3"))) {
        if (entry.baseName.find(' ') != std::string::npos) {
            blanks.push_back(entry.baseName);
        }
    }
    EXPECT_EQ(blanks, (std::vector<std::string>{"V398-111 Koeln", "V398-111 Koeln_DEM"}));
}

// Forty cells, each a pair "x-y" and "Vx-y", fill entries 0 to 79, and six named files follow from
// entry 80.
TEST(AreaFileList, FourthPackageIsFortyCellPairsThenSixNamedFiles) {
    const auto names = Names(AreaFileList(Area("VD4")));
    const std::vector<std::string> start{"404-109", "V404-109", "405-109", "V405-109"};
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4), start);
    // The row y = 110 starts after the five cells of y = 109.
    EXPECT_EQ(names[10], "402-110");
    // Entries 78 and 79 are the last pair, cell 403-114, which ends the 80 cell entries.
    EXPECT_EQ(names[78], "403-114");
    EXPECT_EQ(names[79], "V403-114");
    const std::vector<std::string> end{"eddf_fs9_city",        "eddf_fs9_city_LIB",
                                       "eddf_fs9_commerzbank", "eddf_fs9_commerzbank_exc",
                                       "eddf_fs9_messeturm",   "eddf_fs9_messeturm_exc"};
    EXPECT_EQ(std::vector<std::string>(names.begin() + 80, names.end()), end);
}

// Havelflug's 23 names and Bremen's 17 are compared in their exact order.
TEST(AreaFileList, HavelflugAndBremenAreListedInFull) {
    EXPECT_EQ(Names(AreaFileList(Area("Havelflug"))),
              (std::vector<std::string>{
                  "bln-kmdh",      "bln-kpol", "bln-koep", "bln-lino", "bln-mahs",    "bln-osthf",
                  "bln-alex",      "bln-frio", "bln-pdmp", "bln-fktt", "bln-west",    "bln-nowe",
                  "bln-pdms",      "bln-tf",   "bln-barn", "bln-havl", "Cargolifter", "AF2_ETBD",
                  "bln-alex-excl", "bln-dorf", "bln-fifa", "bln-xobj", "bln-xupd"}));
    const auto& bremen = AreaFileList(Area("VDBremen"));
    EXPECT_EQ(Names(bremen),
              (std::vector<std::string>{"Obj402-102", "Obj402-102_lib", "Obj402-103",
                                        "Obj402-103_lib", "Obj402-104", "Obj402-104_lib",
                                        "Obj402-105", "Obj402-105_lib", "V402-103ni", "V402-104ni",
                                        "V402-105ni", "V403-103ni", "V403-104ni", "V403-105ni",
                                        "Boothafen01", "Ga3obj", "Ga3obj_Lib"}));
    // One mark for each Bremen name, in list order: '#' expects ".BGL" and '.' expects ".bgl".
    // Nine of the 17 marks are '#', which matches the 8 lower and 9 upper in its ListShape.
    const std::string upper = "..######......###";
    for (std::size_t i = 0; i < bremen.size(); ++i) {
        EXPECT_EQ(bremen[i].activeExtension, upper[i] == '#' ? ".BGL" : ".bgl")
            << bremen[i].baseName;
    }
}

}  // namespace
}  // namespace quorvel::manager
