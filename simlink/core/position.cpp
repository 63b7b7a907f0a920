// Reading the aircraft's latitude and longitude.

#include "simlink/core/position.h"

#include <clocale>
#include <cstring>
#include <string_view>

#include "base/number_text.h"

namespace quorvel::simlink {

namespace {

// Units of the simulator's position values.
constexpr double kLatitudeUnitsPerQuarter = 10001750.0 * 65536.0 * 65536.0;
// 2^64 units make a full turn, so a value of 2^62 reads as 90 degrees east and negative values as
// west.
constexpr double kLongitudeUnitsPerTurn = 65536.0 * 65536.0 * 65536.0 * 65536.0;

std::int64_t ReadPositionValue(LinkState& link, std::uint32_t offset) {
    // Zeroed so that a failed queue or exchange, whose result is not looked at, yields 0.
    unsigned char buffer[8] = {};
    LinkResult ignored = LinkResult::Ok;
    QueueRead(link, offset, sizeof buffer, buffer, ignored);
    ExchangeRequests(link, ignored);
    std::int64_t value = 0;
    std::memcpy(&value, buffer, sizeof value);  // the area is little-endian, as are our targets
    return value;
}

}  // namespace

double LatitudeDegrees(std::int64_t value) {
    // A value of 10001750 times 2^32 gives 90 degrees.
    return static_cast<double>(value) * 90.0 / kLatitudeUnitsPerQuarter;
}

double LongitudeDegrees(std::int64_t value) {
    return static_cast<double>(value) * 360.0 / kLongitudeUnitsPerTurn;
}

std::string GeneralNumberText(double value, char decimalSeparator) {
    // The separator goes on as a one-character string view.
    return base::FifteenDigitText(value, std::string_view(&decimalSeparator, 1));
}

char RunningDecimalSeparator() {
    // The first character of the C locale's decimal_point, '.' in the "C" locale.
    return std::localeconv()->decimal_point[0];
}

double ReadLatitude(LinkState& link, PositionTexts& texts) {
    const double degrees = LatitudeDegrees(ReadPositionValue(link, kLatitudeOffset));
    // The text follows the running locale, while the returned degrees don't depend on it.
    texts.LatitudeText = GeneralNumberText(degrees, RunningDecimalSeparator());
    return degrees;
}

double ReadLongitude(LinkState& link, PositionTexts& texts) {
    const double degrees = LongitudeDegrees(ReadPositionValue(link, kLongitudeOffset));
    texts.LongitudeText = GeneralNumberText(degrees, RunningDecimalSeparator());
    return degrees;
}

}  // namespace quorvel::simlink
