#pragma once
// Where the viewer keeps its settings in config.ini beside the program.
// Only the core reads and writes them (load_settings.h, setting_writes.h,
// view_memory.h); the window never names a section or a key.

#include <string_view>

namespace quorvel::viewer {

// The language of the menus and the legend (language.h has its values).
inline constexpr std::string_view kLanguageSection = "Sprache";
inline constexpr std::string_view kLanguageKey = "Language";
// "1" while the start-up's box is not to be shown (its "Don't show again").
inline constexpr std::string_view kHideStartUpBoxKey = "HideStartUpBox";
// The view remembered between runs (view_memory.h): the window, the zoom
// step, the centre and whether the view follows the aircraft. The layers'
// switches are kept where their rows say (layer_table.h): the map's layers
// here, the view's aids in the language's section.
inline constexpr std::string_view kViewSection = "Ansicht";
inline constexpr std::string_view kWindowLeftKey = "WindowLeft";  // twips, the outer frame
inline constexpr std::string_view kWindowTopKey = "WindowTop";
inline constexpr std::string_view kWindowWidthKey = "WindowWidth";
inline constexpr std::string_view kWindowHeightKey = "WindowHeight";
inline constexpr std::string_view kMaximizedKey = "Maximized";            // "1" or "0"
inline constexpr std::string_view kZoomLevelKey = "ZoomLevel";            // 1 to 3
inline constexpr std::string_view kCentreLatitudeKey = "CentreLatitude";  // degrees, point
inline constexpr std::string_view kCentreLongitudeKey = "CentreLongitude";
// Whether the view follows the aircraft, "1" or "0". Earlier viewers kept it
// in the language's section: it is read from there while the view's section
// lacks it.
inline constexpr std::string_view kFollowAircraftKey = "FollowAircraft";
// The flight plan open at the last exit, its file's full path, reopened at
// the next start (a file gone or refused by then opens no plan); empty for
// none.
inline constexpr std::string_view kPlanFileKey = "FlightPlanFile";

// The key that hides the objects' positions in the database: it lives beside
// the program, not in the code.
inline constexpr std::string_view kCipherKeySection = "Daten";
inline constexpr std::string_view kCipherKeyName = "Schluessel";

}  // namespace quorvel::viewer
