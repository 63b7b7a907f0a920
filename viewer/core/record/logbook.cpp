// Finding the logbook's lines and appending to it.

#include "viewer/core/record/logbook.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/utf8_path.h"

namespace quorvel::viewer::record {

namespace {

// The whole file in one read.
std::optional<std::string> FileBytes(const std::filesystem::path& path) {
    // A missing file reads as empty, so Open starts a new logbook instead of failing. Opening at
    // the end lets tellg give the size.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return std::string();
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size < 0) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    in.read(bytes.data(), size);
    if (in.gcount() != size) {
        return std::nullopt;
    }
    return bytes;
}

// The size of the part kept: whole lines (a header cut short counts as
// nothing, to be written anew); nothing for another format.
std::optional<std::size_t> WholeSize(std::string_view bytes) {
    // Text shorter than the header is kept as nothing when it is the header's start, and is
    // another format otherwise. Longer text keeps everything up to its last newline, dropping a
    // line cut short at the end.
    if (bytes.size() < kLogbookHeaderLine.size()) {
        return kLogbookHeaderLine.substr(0, bytes.size()) == bytes ? std::optional<std::size_t>(0)
                                                                   : std::nullopt;
    }
    if (bytes.substr(0, kLogbookHeaderLine.size()) != kLogbookHeaderLine) {
        return std::nullopt;
    }
    return bytes.rfind('\n') + 1;
}

}  // namespace

// The file is cut back to whole lines before it is opened for appending, so new lines follow a
// complete one. cutBytes_ keeps how much was dropped. A logbook with nothing kept gets the header
// written, including one whose partial header was just cut to zero.
base::Result<Logbook, LogbookError> Logbook::Open(const std::string& file) {
    const std::filesystem::path path = base::Utf8ToPath(file);
    auto bytes = FileBytes(path);
    if (!bytes) {
        return base::Error(LogbookError::CannotRead, "the logbook can't be read");
    }
    const auto whole = WholeSize(*bytes);
    if (!whole) {
        return base::Error(LogbookError::OtherFormat, "not a logbook");
    }
    std::error_code error;
    if (*whole < bytes->size()) {
        std::filesystem::resize_file(path, *whole, error);
        if (error) {
            return base::Error(LogbookError::CannotWrite, "the damaged tail can't be cut");
        }
    }
    Logbook logbook(std::ofstream(path, std::ios::binary | std::ios::app));
    logbook.cutBytes_ = bytes->size() - *whole;
    bytes->resize(*whole);
    if (*whole == 0) {
        logbook.stream_ << kLogbookHeaderLine << std::flush;
        *bytes = kLogbookHeaderLine;  // the lines' places are the file's
    }
    if (!logbook.stream_) {
        return base::Error(LogbookError::CannotWrite, "the logbook can't be written");
    }
    logbook.text_ = std::move(*bytes);
    logbook.TakeLines();
    return logbook;
}

// text_ either ends just after a newline (WholeSize cut it there) or is only the header, so memchr
// finds an end for each line taken. The reserve guesses one line per 128 bytes.
void Logbook::TakeLines() {
    const char* const begin = text_.data();
    // A flight's line is some 150 bytes: room for all at once.
    flights_.reserve(text_.size() / 128);
    rows_.reserve(text_.size() / 128);
    Deletions deletions;
    std::size_t at = std::min(kLogbookHeaderLine.size(), text_.size());
    while (at < text_.size()) {
        const auto* newline =
            static_cast<const char*>(std::memchr(begin + at, '\n', text_.size() - at));
        const std::size_t end = static_cast<std::size_t>(newline - begin);
        TakeLine(at, end, deletions);
        at = end + 1;
    }
    if (!deletions.lines.empty() || !deletions.ids.empty()) {
        Unlist(deletions);
    }
}

// A flight's line is only noted, and a rename kept by its id; deletions are
// applied once all lines are in.
void Logbook::TakeLine(std::size_t at, std::size_t end, Deletions& deletions) {
    // Flight lines are noted by offset only and parsed when asked for. Rename and deletion lines
    // are parsed now. A later rename of an id replaces an earlier one. A line of any other kind,
    // or one that fails to parse, counts as unreadable.
    const char kind = end > at ? text_[at] : '\0';
    if (kind == 'F') {
        flights_.push_back(at);
        rows_.push_back(at);
        return;
    }
    auto record = kind == 'N' || kind == 'D'
                      ? ParseRecordLine(std::string_view(text_).substr(at, end - at))
                      : std::nullopt;
    if (!record) {
        ++unreadable_;
    } else if (auto* renamed = std::get_if<Renamed>(&*record)) {
        names_[std::move(renamed->Id)] = std::move(renamed->Name);
    } else if (auto& deleted = std::get<Deleted>(*record);
               IsFlightLineOf(deleted.LineAt, deleted.Id)) {
        deletions.lines.push_back(static_cast<std::size_t>(deleted.LineAt));
    } else {
        deletions.ids.push_back(std::move(deleted.Id));
    }
}

// The offset must start a line (a newline before it) that begins with 'F' and carries id.
// Otherwise the deletion falls back to the id.
bool Logbook::IsFlightLineOf(std::uint64_t at, std::string_view id) const {
    return at >= kLogbookHeaderLine.size() && at < text_.size() && text_[at] == 'F' &&
           text_[at - 1] == '\n' && LineIdIs(std::string_view(text_).substr(at), id);
}

// The rows stay in the order of their lines: found lines in one pass beside
// the rows (both in file order), the rest (a file not written here) by ids.
void Logbook::Unlist(Deletions& deletions) {
    std::sort(deletions.lines.begin(), deletions.lines.end());
    auto next = deletions.lines.begin();
    const std::string_view text(text_);
    // The sorted offsets are walked forward beside the rows, so each offset is passed once. A row
    // also goes when its line carries any id deleted by id. flights_ is left whole.
    std::erase_if(rows_, [&](std::size_t at) {
        while (next != deletions.lines.end() && *next < at) {
            ++next;
        }
        return (next != deletions.lines.end() && *next == at) ||
               std::any_of(deletions.ids.begin(), deletions.ids.end(),
                           [&](const std::string& id) { return LineIdIs(text.substr(at), id); });
    });
}

std::string_view Logbook::Line(std::size_t at) const {
    const std::string_view text(text_);
    return text.substr(at, text.find('\n', at) - at);
}

// The index into rows_, which holds only flights not deleted, in file order. The search is linear.
std::optional<std::size_t> Logbook::Row(std::string_view id) const {
    const std::string_view text(text_);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (LineIdIs(text.substr(rows_[row]), id)) {
            return row;
        }
    }
    return std::nullopt;
}

// rows_.at throws for a row out of range. A line that doesn't parse as a flight gives nothing, and
// Flights skips it. The latest rename replaces the name on the line.
std::optional<LoggedFlight> Logbook::Flight(std::size_t row) const {
    auto record = ParseRecordLine(Line(rows_.at(row)));
    auto* flight = record ? std::get_if<LoggedFlight>(&*record) : nullptr;
    if (flight == nullptr) {
        return std::nullopt;
    }
    if (const auto renamed = names_.find(flight->Id); renamed != names_.end()) {
        flight->Name = renamed->second;
    }
    return std::move(*flight);
}

std::vector<LoggedFlight> Logbook::Flights() const {
    std::vector<LoggedFlight> flights;
    flights.reserve(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (auto flight = Flight(row)) {
            flights.push_back(std::move(*flight));
        }
    }
    return flights;
}

std::optional<LoggedFlight> Logbook::Find(const std::string& id) const {
    const auto row = Row(id);
    return row ? Flight(*row) : std::nullopt;
}

// flights_ keeps deleted flights too, so Add refuses an id that was ever logged.
bool Logbook::Knows(const std::string& id) const {
    const std::string_view text(text_);
    for (const std::size_t at : flights_) {
        if (LineIdIs(text.substr(at), id)) {
            return true;
        }
    }
    return false;
}

// text_ grows only after the stream reports success, so offsets in text_ stay the file's.
bool Logbook::Write(const LogbookRecord& record) {
    const std::string line = RecordLine(record);
    stream_ << line << std::flush;
    if (!stream_) {
        return false;
    }
    text_ += line;
    return true;
}

bool Logbook::Add(const LoggedFlight& flight) {
    // The offset is taken before Write appends, so it is where the new line starts.
    const std::size_t at = text_.size();
    if (flight.Id.empty() || Knows(flight.Id) || !Write(flight)) {
        return false;
    }
    flights_.push_back(at);
    rows_.push_back(at);
    return true;
}

bool Logbook::Rename(const std::string& id, const std::string& name) {
    // Only a flight still listed can be renamed. names_ is updated after the line is written, so
    // Flight shows the new name.
    if (!Row(id) || !Write(Renamed{id, name})) {
        return false;
    }
    names_[id] = name;
    return true;
}

bool Logbook::Delete(const std::string& id) {
    const auto row = Row(id);
    // The deletion line carries both the id and the line's offset, which Open checks with
    // IsFlightLineOf when the logbook is next read.
    if (!row || !Write(Deleted{id, rows_[*row]})) {
        return false;
    }
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(*row));
    return true;
}

}  // namespace quorvel::viewer::record
