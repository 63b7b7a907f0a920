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
#include <optional>
#include <string>
#include <string_view>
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

// The list is made from the file's lines only as far as opening must: the
// lines are found and the renames and deletions applied, while a flight's
// line is read into a LoggedFlight when it is asked for (a list window asks
// for the rows it shows). Opening thus costs little more than reading the
// file.
class Logbook {
  public:
    // Opens (creating) the logbook file (UTF-8 path).
    static base::Result<Logbook, LogbookError> Open(const std::string& file);

    // The flights not deleted, in the order they were added (oldest first).
    std::size_t Count() const { return rows_.size(); }
    // The flight in row (0 <= row < Count()) with its latest name; nothing
    // when its line can't be read.
    std::optional<LoggedFlight> Flight(std::size_t row) const;
    // Every flight listed that can be read, oldest first.
    std::vector<LoggedFlight> Flights() const;
    std::optional<LoggedFlight> Find(const std::string& id) const;
    // Whether the id was ever added, deleted or not.
    bool Knows(const std::string& id) const;

    std::uint64_t CutBytes() const { return cutBytes_; }
    // Lines of no kind the logbook writes, skipped at opening.
    std::size_t Unreadable() const { return unreadable_; }

    // Each appends its line; false when the write failed (or, for Add, the
    // id is known already; for Rename and Delete, not listed) and then
    // nothing changed.
    bool Add(const LoggedFlight& flight);
    bool Rename(const std::string& id, const std::string& name);
    bool Delete(const std::string& id);

  private:
    explicit Logbook(std::ofstream stream) : stream_(std::move(stream)) {}
    struct Deletions {
        std::vector<std::size_t> lines;  // the F lines found where their D lines said
        std::vector<std::string> ids;    // the rest, found by id
    };
    void TakeLines();
    void TakeLine(std::size_t at, std::size_t end, Deletions& deletions);
    bool IsFlightLineOf(std::uint64_t at, std::string_view id) const;
    void Unlist(Deletions& deletions);
    std::optional<std::size_t> Row(std::string_view id) const;
    std::string_view Line(std::size_t at) const;
    bool Write(const LogbookRecord& record);

    std::ofstream stream_;
    std::string text_;                  // the whole lines, as read and as appended since
    std::vector<std::size_t> rows_;     // where each listed flight's line starts in text_
    std::vector<std::size_t> flights_;  // where every flight's line starts, deleted or not
    std::unordered_map<std::string, std::string> names_;  // the latest name of renamed ids
    std::uint64_t cutBytes_ = 0;
    std::size_t unreadable_ = 0;
};

}  // namespace quorvel::viewer::record
