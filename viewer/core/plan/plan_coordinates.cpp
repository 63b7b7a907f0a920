// Numbers are read with std::from_chars, never through the C locale, so a
// German system's decimal comma can't change what a file means.

#include "viewer/core/plan/plan_coordinates.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/blanks.h"

namespace quorvel::viewer::plan {
namespace {

// These are the UTF-8 bytes of the degree sign. TakeMark compares bytes, so an XML coordinate must
// carry the sign in exactly this encoding.
constexpr std::string_view kDegreeSign = "°";

// A number of digits with an optional fraction at the front of text, which
// loses it; nothing when text starts with no digit.
std::optional<double> TakeNumber(std::string_view& text) {
    // The digit test turns away signs and a leading '.'. std::from_chars would accept '-' itself,
    // so "-5" and ".5" both fail here.
    text = base::TrimBlanks(text);
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    double value = 0;
    // The fixed format stops before an exponent, so "1e3" reads as 1 and leaves "e3" behind for
    // the caller to refuse.
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc()) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// Takes mark off the front after any blanks. On false, text comes back only trimmed.
bool TakeMark(std::string_view& text, std::string_view mark) {
    text = base::TrimBlanks(text);
    if (!text.starts_with(mark)) {
        return false;
    }
    text.remove_prefix(mark.size());
    return true;
}

// +1 or -1 for the hemisphere letter that opens text, which loses it.
std::optional<int> TakeHemisphere(std::string_view& text, Axis axis) {
    text = base::TrimBlanks(text);
    if (text.empty()) {
        return std::nullopt;
    }
    const char letter = text.front();
    // The letter is consumed even when it is not a hemisphere letter; the caller then discards
    // everything anyway.
    text.remove_prefix(1);
    const bool latitude = axis == Axis::Latitude;
    // 'S' on Axis::Latitude gives -1, but on Axis::Longitude it gives nothing, so swapped latitude
    // and longitude fields are refused.
    if (letter == (latitude ? 'N' : 'E')) {
        return 1;
    }
    if (letter == (latitude ? 'S' : 'W')) {
        return -1;
    }
    return std::nullopt;
}

// Degrees must be whole, minutes under 60 and the total at most the axis limit. N90* 00.00'
// passes; N90* 00.01' fails, because 90.000167 > 90.
std::optional<double> Signed(int sign, double degrees, double minutes, Axis axis) {
    const double limit = axis == Axis::Latitude ? 90 : 180;
    const double value = degrees + minutes / 60;
    if (degrees != std::floor(degrees) || minutes >= 60 || value > limit) {
        return std::nullopt;
    }
    return sign * value;
}

// value rounded to a whole number, its halves away from zero. A decimal half
// such as 59.995 minutes is a binary hair below or above it: snapped to a
// millionth first, it rounds as written.
std::int64_t RoundedHalfUp(double value) {
    return static_cast<std::int64_t>(std::llround(std::round(value * 1e6) / 1e6));
}

}  // namespace

std::optional<double> ParsePlnCoordinate(std::string_view text, Axis axis) {
    const auto sign = TakeHemisphere(text, axis);
    const auto degrees = sign ? TakeNumber(text) : std::nullopt;
    if (!degrees || !TakeMark(text, "*")) {
        return std::nullopt;
    }
    const auto minutes = TakeNumber(text);
    if (!minutes || !TakeMark(text, "'") || !base::TrimBlanks(text).empty()) {
        return std::nullopt;
    }
    return Signed(*sign, *degrees, *minutes, axis);
}

std::string FormatPlnCoordinate(double degrees, Axis axis) {
    // The value is one integer count of hundredths of a minute (6000 per degree), so a minute that
    // rounds up carries. 8.571° gives 51426, written E008* 34.26'. 49.99999° gives 299999.94,
    // rounded to 300000, written N50* 00.00'.
    const std::int64_t hundredths = RoundedHalfUp(std::fabs(degrees) * 6000);
    // A value that rounds to zero is written N or E even if it was negative: -0.000001 gives N00*
    // 00.00'.
    const bool positive = degrees >= 0 || hundredths == 0;
    const char hemisphere =
        axis == Axis::Latitude ? (positive ? 'N' : 'S') : (positive ? 'E' : 'W');
    // The degree width comes from the format, two digits for latitude and three for longitude.
    // Whole minutes are hundredths % 6000 / 100 and the hundredths are hundredths % 100.
    char text[32];
    std::snprintf(text, sizeof text,
                  axis == Axis::Latitude ? "%c%02lld* %02lld.%02lld'" : "%c%03lld* %02lld.%02lld'",
                  hemisphere, static_cast<long long>(hundredths / 6000),
                  static_cast<long long>(hundredths % 6000 / 100),
                  static_cast<long long>(hundredths % 100));
    return text;
}

// Unlike a coordinate, a height may carry '+' or '-'. TakeNumber takes no sign, so the sign is
// stripped here first: "-000120.50" gives -120.5, while "+-5" fails.
std::optional<double> ParsePlnAltitude(std::string_view text) {
    text = base::TrimBlanks(text);
    double sign = 1;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    const auto feet = TakeNumber(text);
    if (!feet || !base::TrimBlanks(text).empty()) {
        return std::nullopt;
    }
    return sign * *feet;
}

// This uses the same rounding as coordinates, in hundredths of a foot, and a negative that rounds
// to zero gets '+'. 364 gives +000364.00; -0.004 gives +000000.00.
std::string FormatPlnAltitude(double feet) {
    const std::int64_t hundredths = RoundedHalfUp(std::fabs(feet) * 100);
    char text[40];
    std::snprintf(text, sizeof text, "%c%06lld.%02lld", feet < 0 && hundredths != 0 ? '-' : '+',
                  static_cast<long long>(hundredths / 100),
                  static_cast<long long>(hundredths % 100));
    return text;
}

// Minutes must be whole here and seconds under 60, and Signed then checks the folded minutes.
// "N50° 1' 59.00\"" gives 50 + 1.98333/60 ≈ 50.033056.
std::optional<double> ParseXmlCoordinate(std::string_view text, Axis axis) {
    const auto sign = TakeHemisphere(text, axis);
    const auto degrees = sign ? TakeNumber(text) : std::nullopt;
    if (!degrees || !TakeMark(text, kDegreeSign)) {
        return std::nullopt;
    }
    const auto minutes = TakeNumber(text);
    if (!minutes || *minutes != std::floor(*minutes) || !TakeMark(text, "'")) {
        return std::nullopt;
    }
    const auto seconds = TakeNumber(text);
    if (!seconds || *seconds >= 60 || !TakeMark(text, "\"") || !base::TrimBlanks(text).empty()) {
        return std::nullopt;
    }
    return Signed(*sign, *degrees, *minutes + *seconds / 60, axis);
}

std::optional<WorldPosition> ParseWorldPosition(std::string_view text) {
    // The text is split at the first two commas only. A third comma stays in the altitude part,
    // where ParsePlnAltitude refuses the leftover.
    const std::size_t first = text.find(',');
    // npos passes through as npos, so text with no comma and text with one comma fail the same
    // single test.
    const std::size_t second = first == std::string_view::npos ? first : text.find(',', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto latitude = ParseXmlCoordinate(text.substr(0, first), Axis::Latitude);
    const auto longitude =
        ParseXmlCoordinate(text.substr(first + 1, second - first - 1), Axis::Longitude);
    const auto altitude = ParsePlnAltitude(text.substr(second + 1));
    if (!latitude || !longitude || !altitude) {
        return std::nullopt;
    }
    return WorldPosition{{*latitude, *longitude}, *altitude};
}

}  // namespace quorvel::viewer::plan
