/*
 * Holds the fixed list of scenery files for each catalogue area, built once on first use. The
 * state areas each get three generated names. The six add-on areas get hand-written names mixed
 * with names generated from latitude/longitude grids and numbered series. Each entry records the
 * exact letter case of its active extension. Entries are appended in a fixed order, which is the
 * order in which they are switched.
 */
#include "manager/core/area_files.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "manager/core/catalogue.h"

namespace quorvel::manager {
namespace {

// FileEntry keeps a string_view to one of these constants. They have static storage, so the views
// never dangle.
constexpr std::string_view kBgl = ".bgl";
constexpr std::string_view kBglMixed = ".Bgl";
constexpr std::string_view kBglUpper = ".BGL";

using FileList = std::vector<FileEntry>;

// One call applies a single extension to all its names. Files whose extensions differ in case are
// therefore appended by separate calls, in call order.
void Append(FileList& list, std::initializer_list<std::string_view> names,
            std::string_view extension = kBgl) {
    for (const std::string_view name : names) {
        list.push_back({std::string(name), extension});
    }
}

// Pads with zeros on the left up to width and never truncates: ZeroPadded(7, 4) gives "0007", and
// ZeroPadded(12345, 4) gives "12345". The comparison guards the mixed int/size_t subtraction
// against wrapping.
std::string ZeroPadded(int number, int width) {
    std::string text = std::to_string(number);
    return std::string(width > static_cast<int>(text.size()) ? width - text.size() : 0, '0') + text;
}

// Degrees and minutes run together: 7 deg 20 min is "720", or "0720" padded.
std::string DegreesMinutes(int minutes, int width) {
    // Integer division splits the minutes into degrees and remainder: 2860 minutes gives 47*100 +
    // 40 = 4740.
    return ZeroPadded(minutes / 60 * 100 + minutes % 60, width);
}

// Serves both as the width of a cell and as the step between neighbouring cells.
constexpr int kCellMinutes = 20;

// A cell of the 20-minute grid, named by its ranges of latitude and longitude:
// "N4740N4800E07200740" (padded longitudes) or "N4900N4920E640700".
std::string GridCellName(int latMinutes, int lonMinutes, int lonWidth) {
    // Example: GridCellName(2860, 420, 4) gives "N" "4740" "N" "4800" "E" "0700" "0720", that is
    // "N4740N4800E07000720". 2860+20 = 2880 rolls over to 48 deg 00 min through the division.
    return "N" + DegreesMinutes(latMinutes, 4) + "N" +
           DegreesMinutes(latMinutes + kCellMinutes, 4) + "E" +
           DegreesMinutes(lonMinutes, lonWidth) +
           DegreesMinutes(lonMinutes + kCellMinutes, lonWidth);
}

// Being constexpr, it lets the grid tables below be built at compile time.
constexpr int Minutes(int degrees, int minutes) {
    return degrees * 60 + minutes;
}

struct GridRow {
    int lat;       // southern edge, in minutes
    int lonFirst;  // western edge of the first and of the last cell, in minutes
    // Inclusive: the cell starting at lonLast is still emitted.
    int lonLast;
    // Rows with 10 deg 00 min (600) lie past every lonLast (at most 580), so they get no _DEM
    // files. Rows starting at 6 deg 20 min get plain cells at 6:20 and 6:40 before their _DEM
    // files begin at 7:00.
    int lonDemFrom;  // cells from here eastwards carry an elevation file; past lonLast: none
};

// The elevation-covered cells of the first package, row by row from the south.
constexpr std::array<GridRow, 10> kVd1Grid{{
    {Minutes(47, 40), Minutes(7, 0), Minutes(9, 20), Minutes(7, 0)},
    {Minutes(48, 0), Minutes(7, 20), Minutes(9, 40), Minutes(7, 0)},
    {Minutes(48, 20), Minutes(7, 20), Minutes(9, 40), Minutes(7, 0)},
    {Minutes(48, 40), Minutes(7, 0), Minutes(9, 40), Minutes(7, 0)},
    {Minutes(49, 0), Minutes(6, 20), Minutes(9, 40), Minutes(7, 0)},
    {Minutes(49, 20), Minutes(6, 20), Minutes(9, 40), Minutes(7, 0)},
    {Minutes(49, 40), Minutes(6, 0), Minutes(9, 0), Minutes(10, 0)},
    {Minutes(50, 0), Minutes(6, 0), Minutes(8, 40), Minutes(10, 0)},
    {Minutes(50, 20), Minutes(6, 0), Minutes(8, 20), Minutes(10, 0)},
    {Minutes(50, 40), Minutes(6, 40), Minutes(7, 0), Minutes(10, 0)},
}};

// Walks each row west to east, appending each cell and, where covered, its _DEM name right after
// it. Example: the first row runs from 420 to 560 minutes, giving 8 cells with a DEM each, so 16
// entries.
void AppendVd1Grid(FileList& list) {
    for (const GridRow& row : kVd1Grid) {
        // The southernmost row was made first and names its longitudes padded.
        const int lonWidth = row.lat == kVd1Grid.front().lat ? 4 : 3;
        for (int lon = row.lonFirst; lon <= row.lonLast; lon += kCellMinutes) {
            const std::string name = GridCellName(row.lat, lon, lonWidth);
            list.push_back({name, kBgl});
            if (lon >= row.lonDemFrom) {
                list.push_back({name + "_DEM", kBgl});
            }
        }
    }
}

// The names are spread over four calls only because their extensions differ: lower case, ".Bgl"
// and ".BGL". Names are kept exactly as they must appear on disk.
void AppendVd1Places(FileList& list) {
    Append(list, {"Hockenheimring", "Hockenheimring_DEM", "Mainz", "Mainz_exc", "RaKarlsruhe",
                  "RaKarlsrhuhe"});
    Append(list, {"_hohe8ex", "_KokreuzEX", "Insel_Mainau_Ground_excl"}, kBglMixed);
    Append(list, {"EIFELBURGEN"}, kBglUpper);
    Append(list, {"Insel_Mainau",
                  "Nuerburgring",
                  "Nuerburgring_DEM",
                  "Nuerburgring_exc",
                  "Kaiserslautern",
                  "Kaiserslautern_exc",
                  "Ramstein",
                  "Ramstein_exc",
                  "Speyer_Dom",
                  "Speyer_exc",
                  "Worms_Dom",
                  "Heidelberg_Schloss",
                  "Heidelberg_exc",
                  "Mannheim",
                  "Mannheim_exc",
                  "Ludwigshafen_BASF",
                  "Ludwigshafen_exc",
                  "Stuttgart_Fernsehturm",
                  "Stuttgart_exc",
                  "Stuttgart_Kraftwerke",
                  "Freiburg_Muenster",
                  "Freiburg_exc",
                  "Konstanz",
                  "Konstanz_exc",
                  "Friedrichshafen",
                  "Friedrichshafen_exc",
                  "Trier_PortaNigra",
                  "Trier_exc",
                  "Koblenz_Festung",
                  "Koblenz_exc",
                  "Saarbruecken",
                  "Saarbruecken_exc",
                  "Voelklingen_Huette",
                  "Bostalsee",
                  "Loreley",
                  "Loreley_DEM",
                  "Burg_Eltz",
                  "Burg_Eltz_exc",
                  "Baden-Baden",
                  "Baden-Baden_exc",
                  "Pforzheim",
                  "Ulm_Muenster",
                  "Ulm_exc",
                  "Tuebingen",
                  "Reutlingen_Achalm",
                  "Feldberg_Sender",
                  "Feldberg_DEM",
                  "Hornisgrinde",
                  "Schauinsland",
                  "Bitburg",
                  "Spangdahlem_exc",
                  "Hahn_Flughafen",
                  "Hahn_exc",
                  "Rheinbruecken",
                  "Kraftwerk_Philippsburg",
                  "Kraftwerk_Neckarwestheim",
                  "Mosel_Bruecken"});
}

// "vfr-0001" to "vfr-0190" without the four numbers the package never had.
void AppendVfrSeries(FileList& list) {
    // This yields 186 entries, from "vfr-0001" to "vfr-0190", each padded to four digits.
    for (int number = 1; number <= 190; ++number) {
        if (number != 10 && number != 16 && number != 73 && number != 97) {
            list.push_back({"vfr-" + ZeroPadded(number, 4), kBgl});
        }
    }
}

// base + "_" + two digits, from first to last.
void AppendNumbered(FileList& list, std::string_view base, int first, int last) {
    for (int number = first; number <= last; ++number) {
        // Example: base "Moselschiffe" from 0 to 5 gives "Moselschiffe_00" through
        // "Moselschiffe_05", six entries. A number of 100 or more would not be padded.
        list.push_back({std::string(base) + "_" + ZeroPadded(number, 2), kBgl});
    }
}

// The order is: grid cells, named places, the vfr series, then the effect files and numbered ship
// files, ending with "_Area_Mosel".
FileList Vd1() {
    FileList list;
    AppendVd1Grid(list);
    AppendVd1Places(list);
    AppendVfrSeries(list);
    Append(list, {"vfr-effect01", "vfr-effect02", "vfr-effect03", "Altbach", "Altbach_exc"});
    AppendNumbered(list, "Moselschiffe", 0, 5);
    AppendNumbered(list, "Neckarschiffe", 1, 4);
    AppendNumbered(list, "Rheinschiffe", 1, 11);
    AppendNumbered(list, "Saarschiffe", 1, 2);
    Append(list, {"_Area_Mosel"});
    return list;
}

FileList Vd2() {
    FileList list;
    // Several of these names contain a space, so paths built from them contain a space as well.
    Append(list, {"V402-099 Sylt",
                  "V402-099 Sylt_exc",
                  "V402-100 Amrum",
                  "V403-100 Foehr",
                  "V403-100 Foehr_exc",
                  "V403-101 Friedrichstadt",
                  "V403-101 Friedrichstadt_exc",
                  "V403-101 Husum",
                  "V404-099 Flensburg",
                  "V404-100 Schleswig",
                  "V404-100 Schleswig_DEM",
                  "V405-100 Kiel",
                  "V405-100 Kiel_exc",
                  "V405-101 Rendsburg",
                  "V404-102 Heide",
                  "V405-102 Neumuenster",
                  "V406-101 Luebeck",
                  "V406-101 Luebeck_exc",
                  "V406-102 Ratzeburg",
                  "V402-102 Cuxhaven",
                  "V402-102 Cuxhaven_exc",
                  "V403-102 Stade",
                  "V404-103 Buxtehude",
                  "V405-104 Lueneburg",
                  "V405-104 Lueneburg_DEM",
                  "V406-105 Uelzen",
                  "V404-106 Celle"});
    Append(list, {"HH_Michel", "HH_Michel_exc", "HH_HAFEN1", "HH_HAFEN2"});
    Append(list, {"HH_HAFEN3"}, kBglUpper);
    Append(list,
           {"HH_Rathaus",          "HH_Fernsehturm",  "HH_Kehrwieder",       "HH_Speicherstadt",
            "HH_Landungsbruecken", "HH_Koehlbrand",   "HH_Koehlbrand_exc",   "HH_Airbus",
            "HH_Finkenwerder",     "HH_Fuhlsbuettel", "HH_Fuhlsbuettel_exc", "HH_Alster",
            "HH_Jungfernstieg",    "HH_Hauptbahnhof", "HH_Volksparkstadion", "HH_Hagenbeck",
            "HH_Wilhelmsburg",     "HH_Moorburg",     "HH_Altona",           "HH_StPauli",
            "HH_Blankenese",       "HH_Wedel",        "HH_Tiefstack",        "HH_Containerterminal",
            "HH_Tollerort"});
    Append(list, {"HanTelemax",      "HanTelemax_exc", "HanRathaus",      "HanMesse",
                  "HanMesse_exc",    "HanExpo",        "HanFlughafen",    "HanFlughafen_exc",
                  "HanHauptbahnhof", "HanMaschsee",    "HanHerrenhausen", "HanNordLB",
                  "HanConti",        "HanAWD_Arena",   "HanKraftwerk",    "HanIhmeZentrum",
                  "HanListerTurm",   "HanAegi",        "HanMarktkirche",  "HanLinden"});
    Append(list, {"Heidepark", "Leuchttuerme_SH"}, kBglUpper);
    Append(list, {"Brunsbuettel",
                  "Brunsbuettel_exc",
                  "Brokdorf",
                  "Kruemmel",
                  "Helgoland",
                  "Helgoland_exc",
                  "Eider_Sperrwerk",
                  "Rendsburg_Hochbruecke",
                  "Kiel_Schleusen",
                  "Kiel_Hafen",
                  "Kiel_Holtenau",
                  "Fehmarnsund",
                  "Puttgarden",
                  "Heiligenhafen",
                  "Travemuende",
                  "Luebeck_Altstadt",
                  "Eutin",
                  "Ploen",
                  "Wolfsburg_VW",
                  "Wolfsburg_exc",
                  "Braunschweig",
                  "Salzgitter",
                  "Hildesheim",
                  "Celle_Schloss",
                  "Soltau",
                  "Walsrode",
                  "Gorleben",
                  "Kaltenkirchen",
                  "Hohn",
                  "Jagel",
                  "Schleswig_Dom",
                  "Husum_Hafen",
                  "Sylt_Westerland",
                  "Hindenburgdamm",
                  "Elbtunnel",
                  "Geesthacht",
                  "Nordfriesland_Windparks",
                  "Dithmarschen_Windparks",
                  "Heide_DEM",
                  "Elbe_Seitenkanal"});
    Append(list, {"LGkaltenmoor", "LGTURM"});
    // Generates "LGinhal01" to "LGinhal24", all with ".BGL", between the two lower-case groups.
    for (int number = 1; number <= 24; ++number) {
        list.push_back({"LGinhal" + ZeroPadded(number, 2), kBglUpper});
    }
    Append(list,
           {"LGbahnhof", "LGkalkberg", "LGrathaus", "LGwasserturm", "LGhafen", "LGsalzmuseum",
            "LGmichaelis", "LGjohannis", "LGleuphana"},
           kBglUpper);
    return list;
}

// A cell of the 20-minute grid of the third package, unpadded longitudes.
void AppendVd3Grid(FileList& list) {
    // The loops cover latitudes 50:20 to 51:40 (5 rows) and longitudes 6:20 to 7:20 (4 columns),
    // giving 20 cells with no _DEM files. The first is GridCellName(3020, 380, 3), which is
    // "N5020N5040E620640".
    for (int lat = Minutes(50, 20); lat <= Minutes(51, 40); lat += kCellMinutes) {
        for (int lon = Minutes(6, 20); lon <= Minutes(7, 20); lon += kCellMinutes) {
            list.push_back({GridCellName(lat, lon, 3), kBglUpper});
        }
    }
}

// The named files come first and the grid cells are appended last, by AppendVd3Grid.
FileList Vd3() {
    FileList list;
    Append(list, {"asten",
                  "asten_DEM",
                  "V397-111_Aachen",
                  "V397-111_Aachen_exc",
                  "V397-110_Heinsberg",
                  "V397-112_Monschau",
                  "V398-110_Moenchengladbach",
                  "V398-110_Neuss",
                  "V398-111_Koeln",
                  "V398-111_Koeln_exc",
                  "V398-112_Bonn",
                  "V398-112_Bonn_exc",
                  "V398-109_Duisburg",
                  "V398-109_Duesseldorf",
                  "V398-109_Duesseldorf_exc",
                  "V399-109_Essen",
                  "V399-109_Bochum",
                  "V399-110_Wuppertal",
                  "V399-110_Solingen",
                  "V399-108_Gelsenkirchen",
                  "V399-108_Recklinghausen",
                  "V400-108_Dortmund",
                  "V400-108_Dortmund_exc",
                  "V400-109_Hagen",
                  "V400-110_Luedenscheid",
                  "V401-108_Hamm",
                  "V401-107_Muenster",
                  "V401-107_Muenster_exc",
                  "V402-106_Bielefeld",
                  "V402-106_Bielefeld_exc",
                  "V402-107_Guetersloh",
                  "V403-106_Detmold",
                  "V403-107_Paderborn",
                  "V403-109_Winterberg",
                  "V401-111_Siegen"});
    // These space-separated names are separate entries from the underscore-separated
    // "V398-111_Koeln" above, so both forms are switched.
    Append(list, {"V398-111 Koeln", "V398-111 Koeln_DEM"});
    Append(list, {"Koelner_Dom",
                  "Koelner_Dom_exc",
                  "Koeln_Rheinbruecken",
                  "Koeln_Messe",
                  "Koeln_Colonius",
                  "Bonn_Langer_Eugen",
                  "Bonn_Post_Tower",
                  "Duesseldorf_Rheinturm",
                  "Duesseldorf_Flughafen",
                  "Duesseldorf_Hafen",
                  "Duisburg_Hafen",
                  "Duisburg_Huettenwerk",
                  "Oberhausen_Gasometer",
                  "Essen_Zollverein",
                  "Essen_Rathaus",
                  "Bochum_Stadion",
                  "Dortmund_Westfalenstadion",
                  "Dortmund_Florian",
                  "Schalke_Arena",
                  "Muengstener_Bruecke",
                  "Wuppertal_Schwebebahn",
                  "Garzweiler",
                  "Garzweiler_DEM",
                  "Hambach",
                  "Hambach_DEM",
                  "Niederaussem",
                  "Neurath",
                  "Weisweiler",
                  "Frimmersdorf",
                  "Sophienhoehe_DEM",
                  "Eifel_DEM",
                  "Rursee",
                  "Rursee_DEM",
                  "Sauerland_DEM",
                  "Biggesee",
                  "Moehnesee",
                  "Kahler_Asten_Turm",
                  "Hermannsdenkmal",
                  "Externsteine",
                  "Teutoburger_Wald_DEM",
                  "Siebengebirge_DEM",
                  "Drachenfels",
                  "Petersberg",
                  "Aachen_Dom",
                  "Aachen_Merzbrueck",
                  "Noervenich"});
    Append(list, {"ft-bielefeld", "ft-muenster",    "ft-paderborn", "ft-aachen",     "ft-koeln",
                  "ft-bonn",      "ft-duesseldorf", "ft-duisburg",  "ft-essen",      "ft-dortmund",
                  "ft-bochum",    "ft-wuppertal",   "ft-hagen",     "ft-siegen",     "ft-hamm",
                  "ft-krefeld",   "ft-moers",       "ft-neuss",     "ft-leverkusen", "ft-gladbach"},
           kBglUpper);
    Append(list, {"Essen_objects",      "Koeln_objects",         "Bonn_objects",
                  "Aachen_objects",     "Duesseldorf_objects",   "Duisburg_objects",
                  "Dortmund_objects",   "Bochum_objects",        "Wuppertal_objects",
                  "Muenster_objects",   "Bielefeld_objects",     "Paderborn_objects",
                  "Hagen_objects",      "Siegen_objects",        "Krefeld_objects",
                  "Oberhausen_objects", "Gelsenkirchen_objects", "Recklinghausen_objects",
                  "Leverkusen_objects", "Solingen_objects",      "Guetersloh_objects",
                  "Detmold_objects"},
           kBglUpper);
    AppendVd3Grid(list);
    return list;
}

// The grid cells x-y of the fourth package, row by row, each cell as a pair
// "x-y" and "Vx-y".
struct CellRow {
    int y;
    int xFirst;
    // Inclusive, like xFirst.
    int xLast;
};

// The rows hold 5+9+10+9+4+3 = 40 cells, so the loop below appends 80 entries.
constexpr std::array<CellRow, 6> kVd4Cells{{
    {109, 404, 408},
    {110, 402, 410},
    {111, 401, 410},
    {112, 401, 409},
    {113, 401, 404},
    {114, 401, 403},
}};

FileList Vd4() {
    FileList list;
    for (const CellRow& row : kVd4Cells) {
        for (int x = row.xFirst; x <= row.xLast; ++x) {
            // Example: x 404 in row 109 gives "404-109" and then "V404-109".
            const std::string cell = std::to_string(x) + "-" + std::to_string(row.y);
            list.push_back({cell, kBgl});
            list.push_back({"V" + cell, kBgl});
        }
    }
    Append(list, {"eddf_fs9_city"});
    Append(list, {"eddf_fs9_city_LIB"}, kBglUpper);
    Append(list, {"eddf_fs9_commerzbank", "eddf_fs9_commerzbank_exc", "eddf_fs9_messeturm",
                  "eddf_fs9_messeturm_exc"});
    return list;
}

FileList Havelflug() {
    FileList list;
    Append(list, {"bln-kmdh", "bln-kpol", "bln-koep", "bln-lino", "bln-mahs", "bln-osthf",
                  "bln-alex", "bln-frio", "bln-pdmp", "bln-fktt", "bln-west", "bln-nowe",
                  "bln-pdms", "bln-tf", "bln-barn", "bln-havl", "Cargolifter"});
    // The only upper-case extension in this list, so the list is built in three calls.
    Append(list, {"AF2_ETBD"}, kBglUpper);
    Append(list, {"bln-alex-excl", "bln-dorf", "bln-fifa", "bln-xobj", "bln-xupd"});
    return list;
}

FileList VdBremen() {
    FileList list;
    // Only the first pair uses ".bgl". The following object files and the last group use ".BGL".
    Append(list, {"Obj402-102", "Obj402-102_lib"});
    Append(list,
           {"Obj402-103", "Obj402-103_lib", "Obj402-104", "Obj402-104_lib", "Obj402-105",
            "Obj402-105_lib"},
           kBglUpper);
    Append(list,
           {"V402-103ni", "V402-104ni", "V402-105ni", "V403-103ni", "V403-104ni", "V403-105ni"});
    Append(list, {"Boothafen01", "Ga3obj", "Ga3obj_Lib"}, kBglUpper);
    return list;
}

FileList StateFiles(std::string_view baseName) {
    const std::string base(baseName);
    // Every state area uses the same three suffixes, all with lower-case ".bgl". Example: base "X"
    // gives X_01, X_02 and X_effects.
    return {{base + "_01", kBgl}, {base + "_02", kBgl}, {base + "_effects", kBgl}};
}

// Rows below kStateCount are filled from the catalogue's base names. Each add-on list is then
// placed at the index that AreaIndex finds for its name, so the positions follow the catalogue and
// not the order of these lines.
std::array<FileList, kAreaCount> BuildAllLists() {
    std::array<FileList, kAreaCount> lists;
    for (std::size_t area = 0; area < kStateCount; ++area) {
        lists[area] = StateFiles(AreaCatalogue[area].baseName);
    }
    lists[*AreaIndex("VD1")] = Vd1();
    lists[*AreaIndex("VD2")] = Vd2();
    lists[*AreaIndex("VD3")] = Vd3();
    lists[*AreaIndex("VD4")] = Vd4();
    lists[*AreaIndex("Havelflug")] = Havelflug();
    lists[*AreaIndex("VDBremen")] = VdBremen();
    return lists;
}

}  // namespace

const std::vector<FileEntry>& AreaFileList(std::size_t area) {
    // A function-local static is built on the first call, with initialisation guarded by the
    // language against concurrent callers. It lives until the program exits, so the returned
    // reference stays valid.
    static const std::array<FileList, kAreaCount> lists = BuildAllLists();
    // at() throws std::out_of_range for an area of kAreaCount or more.
    return lists.at(area);
}

}  // namespace quorvel::manager
