// Calendar fields of a UTC time through the standard calendar.

#include "viewer/core/record/utc_time.h"

#include <chrono>
#include <cstdio>

namespace quorvel::viewer::record {

UtcFields ToUtcFields(std::int64_t utcMilliseconds) {
    using namespace std::chrono;
    // floor to days also handles times before 1970: -1 ms gives 1969-12-31 23:59:59.999 rather
    // than a time on 1970-01-01.
    const sys_time<milliseconds> time{milliseconds{utcMilliseconds}};
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    // The time minus its day lies in 0..86399999 ms, so the clock fields stay in range and the
    // subseconds are milliseconds.
    const hh_mm_ss clock{time - day};
    return UtcFields{static_cast<int>(date.year()),
                     static_cast<int>(static_cast<unsigned>(date.month())),
                     static_cast<int>(static_cast<unsigned>(date.day())),
                     static_cast<int>(clock.hours().count()),
                     static_cast<int>(clock.minutes().count()),
                     static_cast<int>(clock.seconds().count()),
                     static_cast<int>(clock.subseconds().count())};
}

std::string IsoUtcText(std::int64_t utcMilliseconds) {
    const UtcFields f = ToUtcFields(utcMilliseconds);
    char text[48];
    // Whole seconds are written without a fraction: 1000 ms gives "1970-01-01T00:00:01Z", while
    // 1500 ms gives "1970-01-01T00:00:01.500Z".
    if (f.Millisecond == 0) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", f.Year, f.Month, f.Day,
                      f.Hour, f.Minute, f.Second);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", f.Year, f.Month,
                      f.Day, f.Hour, f.Minute, f.Second, f.Millisecond);
    }
    return text;
}

}  // namespace quorvel::viewer::record
