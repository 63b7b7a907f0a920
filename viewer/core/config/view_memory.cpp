/*
 * Carries the remembered view between config.ini and ViewMemory. Reading goes through a
 * SettingReader, and each part is parsed on its own: a missing or unreadable key leaves only that
 * part empty. The window is clamped onto the given screen and the centre into the map's edges.
 * Writing turns the present parts back into key and text pairs of the view's section, then drops
 * FollowAircraft's older place in the language's section.
 */
#include "viewer/core/config/view_memory.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/blanks.h"
#include "settings/settings.h"
#include "viewer/core/config/config_keys.h"
#include "viewer/core/geometry/projection.h"

namespace quorvel::viewer {
namespace {

// A finite number written with a point, or with a comma as a hand may write
// it; nothing for anything else.
std::optional<double> Number(std::string_view stored) {
    std::string text(base::TrimBlanks(stored));
    // Commas become points only where there is no point: "50,5" reads 50.5, while "1.234,5" keeps
    // its comma and fails.
    if (text.find('.') == std::string::npos) {
        std::replace(text.begin(), text.end(), ',', '.');
    }
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing text, a leading plus, or an infinity or NaN leaves nothing.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> Flag(std::string_view stored) {
    const std::string_view text = base::TrimBlanks(stored);
    if (text == "1") {
        return true;
    }
    if (text == "0") {
        return false;
    }
    return std::nullopt;
}

// Inside [low, high]; high wins where the range is empty.
double Within(double value, double low, double high) {
    return std::min(std::max(value, low), high);
}

std::optional<WindowPlace> Window(const SettingReader& read, const TwipRect& screen) {
    const auto left = Number(read(kViewSection, kWindowLeftKey));
    const auto top = Number(read(kViewSection, kWindowTopKey));
    const auto width = Number(read(kViewSection, kWindowWidthKey));
    const auto height = Number(read(kViewSection, kWindowHeightKey));
    // All four numbers are needed; one missing drops the whole window place.
    if (!left || !top || !width || !height) {
        return std::nullopt;
    }
    WindowPlace place;
    TwipRect& frame = place.Frame;
    // Where the screen is narrower than kSmallestWindow, Within yields the screen's width.
    frame.Width = Within(std::round(*width), kSmallestWindow.Width, screen.Width);
    frame.Height = Within(std::round(*height), kSmallestWindow.Height, screen.Height);
    // Left is held so the frame fits on the screen: a screen from 0 to 20000, width 12000 and
    // stored left 15000 give 8000.
    frame.Left = Within(std::round(*left), screen.Left, screen.Left + screen.Width - frame.Width);
    frame.Top = Within(std::round(*top), screen.Top, screen.Top + screen.Height - frame.Height);
    // Maximized defaults to false when it is absent or is neither "0" nor "1".
    place.Maximized = Flag(read(kViewSection, kMaximizedKey)).value_or(false);
    return place;
}

std::optional<std::int16_t> Zoom(const SettingReader& read) {
    const auto step = Number(read(kViewSection, kZoomLevelKey));
    // Only exactly 1, 2 or 3 pass: "2.0" passes, while "2.5" or "4" give no zoom.
    if (!step || (*step != 1 && *step != 2 && *step != 3)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*step);
}

std::optional<GeoPoint> Centre(const SettingReader& read) {
    const auto latitude = Number(read(kViewSection, kCentreLatitudeKey));
    const auto longitude = Number(read(kViewSection, kCentreLongitudeKey));
    if (!latitude || !longitude) {
        return std::nullopt;
    }
    // Degrees out of range are clamped, not refused.
    return GeoPoint{Within(*latitude, kSouthEdge, kNorthEdge),
                    Within(*longitude, kWestEdge, kEastEdge)};
}

std::optional<bool> Follow(const SettingReader& read) {
    const std::string text = read(kViewSection, kFollowAircraftKey);
    // The view's section wins; the older place is read only where that text is empty, so blanks
    // there give no flag and no fallback.
    return Flag(text.empty() ? read(kLanguageSection, kFollowAircraftKey) : text);
}

std::string WholeText(double value) {
    return std::to_string(std::lround(value));
}

std::string FixedDegrees(double value) {
    std::array<char, 32> text{};
    // Six decimals with a point, whatever the locale.
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 6);
    return std::string(text.data(), result.ptr);
}

}  // namespace

ViewMemory ViewMemoryFrom(const SettingReader& read, const TwipRect& screen) {
    return ViewMemory{Window(read, screen), Zoom(read), Centre(read), Follow(read)};
}

std::vector<std::pair<std::string_view, std::string>> ViewMemoryTexts(const ViewMemory& view) {
    // Only the parts present get keys, so an absent part leaves its stored keys untouched.
    std::vector<std::pair<std::string_view, std::string>> texts;
    if (view.Window) {
        const TwipRect& frame = view.Window->Frame;
        texts.emplace_back(kWindowLeftKey, WholeText(frame.Left));
        texts.emplace_back(kWindowTopKey, WholeText(frame.Top));
        texts.emplace_back(kWindowWidthKey, WholeText(frame.Width));
        texts.emplace_back(kWindowHeightKey, WholeText(frame.Height));
        texts.emplace_back(kMaximizedKey, view.Window->Maximized ? "1" : "0");
    }
    if (view.ZoomLevel) {
        texts.emplace_back(kZoomLevelKey, std::to_string(*view.ZoomLevel));
    }
    if (view.Centre) {
        texts.emplace_back(kCentreLatitudeKey, FixedDegrees(view.Centre->Latitude));
        texts.emplace_back(kCentreLongitudeKey, FixedDegrees(view.Centre->Longitude));
    }
    if (view.FollowAircraft) {
        texts.emplace_back(kFollowAircraftKey, *view.FollowAircraft ? "1" : "0");
    }
    return texts;
}

ViewMemory ReadViewMemory(const TwipRect& screen, std::string_view configFile) {
    return ViewMemoryFrom(
        [configFile](std::string_view section, std::string_view key) {
            return settings::ReadSetting(section, key, "", configFile);
        },
        screen);
}

namespace {

// FollowAircraft has moved: once it stands in the view's section, its old
// place goes.
settings::WriteResult ForgetOldFollowPlace(std::string_view configFile) {
    return settings::DeleteSetting(kLanguageSection, kFollowAircraftKey, configFile);
}

}  // namespace

bool WriteViewMemory(const ViewMemory& view, std::string_view configFile) {
    bool written = true;
    for (const auto& [key, text] : ViewMemoryTexts(view)) {
        // The write comes before &&, so every key is tried even after one fails; the result is
        // false if any write failed.
        written = settings::WriteSetting(kViewSection, key, text, configFile).ok() && written;
    }
    // The old key is deleted only when every write succeeded and FollowAircraft was among them, so
    // a failed write leaves it as the fallback that Follow reads.
    if (written && view.FollowAircraft) {
        written = ForgetOldFollowPlace(configFile).ok();
    }
    return written;
}

settings::WriteResult WriteFollowAircraft(bool follow, std::string_view configFile) {
    const settings::WriteResult written =
        settings::WriteSetting(kViewSection, kFollowAircraftKey, follow ? "1" : "0", configFile);
    // The old key goes only after a good write; the delete's own result is not reported.
    if (written.ok()) {
        (void)ForgetOldFollowPlace(configFile);
    }
    return written;
}

}  // namespace quorvel::viewer
