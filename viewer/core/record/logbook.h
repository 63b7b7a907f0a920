#pragma once
// The logbook: the index of the flights, one file that is only ever
// appended to (logbook_lines.h): a flight's line when it ends, a line for
// each rename and each deletion. Opening reads this one file and no track,
// so that a logbook of thousands of flights opens at once. A line cut short
// by a power cut (no line end) is cut back at the next open and CutBytes
// says so once; a line that can't be read is skipped and counted; a file
// that doesn't start with the logbook's first line is refused and left as
// it is.

#include <cstdint>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "viewer/core/record/logbook_lines.h"
#include "viewer/core/record/logged_flight.h"

namespace quorvel::viewer::record {

inline constexpr std::string_view kLogbookFileName = "logbook.txt";

enum class LogbookError {
    OtherFormat,
    CannotRead,
    CannotWrite,
};

class Logbook {
  public:
    // Opens (creating) the logbook file (UTF-8 path).
    static base::Result<Logbook, LogbookError> Open(const std::string& file);

    // The flights not deleted, in the order they were added (oldest first),
    // each with its latest name.
    const std::vector<LoggedFlight>& Flights() const { return flights_; }
    const LoggedFlight* Find(const std::string& id) const;
    // Whether the id was ever added, deleted or not.
    bool Knows(const std::string& id) const { return known_.count(id) > 0; }

    std::uint64_t CutBytes() const { return cutBytes_; }
    std::size_t Unreadable() const { return unreadable_; }

    // Each appends its line; false when the write failed (or, for Add, the
    // id is known already; for Rename and Delete, not listed) and then
    // nothing changed.
    bool Add(const LoggedFlight& flight);
    bool Rename(const std::string& id, const std::string& name);
    bool Delete(const std::string& id);

  private:
    explicit Logbook(std::ofstream stream) : stream_(std::move(stream)) {}
    void Apply(LogbookRecord record);
    bool Write(const LogbookRecord& record);

    std::ofstream stream_;
    std::vector<LoggedFlight> flights_;
    std::unordered_map<std::string, std::size_t> listed_;  // id to its place in flights_
    std::unordered_map<std::string, bool> known_;          // id to whether deleted
    std::uint64_t cutBytes_ = 0;
    std::size_t unreadable_ = 0;
};

}  // namespace quorvel::viewer::record
