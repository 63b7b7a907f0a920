#pragma once
// UTC times of the record (milliseconds since 1970) as calendar fields and
// as text.

#include <cstdint>
#include <string>

namespace quorvel::viewer::record {

struct UtcFields {
    int Year = 1970;
    int Month = 1;  // 1..12
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};

UtcFields ToUtcFields(std::int64_t utcMilliseconds);

// "2026-12-14T21:19:55Z", or "2026-12-14T21:19:55.500Z" with milliseconds.
std::string IsoUtcText(std::int64_t utcMilliseconds);

}  // namespace quorvel::viewer::record
