// Reading the logbook's lines into its list, and appending to it.

#include "viewer/core/record/logbook.h"

#include <filesystem>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "base/utf8_path.h"

namespace quorvel::viewer::record {

namespace {

std::optional<std::string> FileBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return std::string();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The size of the part kept: whole lines (a header cut short counts as
// nothing, to be written anew); nothing for another format.
std::optional<std::size_t> WholeSize(std::string_view bytes) {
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

base::Result<Logbook, LogbookError> Logbook::Open(const std::string& file) {
    const std::filesystem::path path = base::Utf8ToPath(file);
    const auto bytes = FileBytes(path);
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
    if (*whole == 0) {
        logbook.stream_ << kLogbookHeaderLine << std::flush;
    }
    if (!logbook.stream_) {
        return base::Error(LogbookError::CannotWrite, "the logbook can't be written");
    }
    logbook.cutBytes_ = bytes->size() - *whole;
    const std::string_view lines = std::string_view(*bytes).substr(0, *whole);
    for (std::size_t at = std::min(kLogbookHeaderLine.size(), lines.size()); at < lines.size();) {
        const std::size_t end = lines.find('\n', at);
        if (auto record = ParseRecordLine(lines.substr(at, end - at))) {
            logbook.Apply(std::move(*record));
        } else {
            ++logbook.unreadable_;
        }
        at = end + 1;
    }
    return logbook;
}

const LoggedFlight* Logbook::Find(const std::string& id) const {
    const auto found = listed_.find(id);
    return found == listed_.end() ? nullptr : &flights_[found->second];
}

void Logbook::Apply(LogbookRecord record) {
    if (auto* flight = std::get_if<LoggedFlight>(&record)) {
        if (known_.emplace(flight->Id, false).second) {
            listed_.emplace(flight->Id, flights_.size());
            flights_.push_back(std::move(*flight));
        }
    } else if (auto* renamed = std::get_if<Renamed>(&record)) {
        if (const auto found = listed_.find(renamed->Id); found != listed_.end()) {
            flights_[found->second].Name = std::move(renamed->Name);
        }
    } else if (const auto found = listed_.find(std::get<Deleted>(record).Id);
               found != listed_.end()) {
        const std::size_t place = found->second;
        known_[found->first] = true;
        listed_.erase(found);
        flights_.erase(flights_.begin() + static_cast<std::ptrdiff_t>(place));
        for (auto& [id, at] : listed_) {
            at -= at > place ? 1 : 0;
        }
    }
}

bool Logbook::Write(const LogbookRecord& record) {
    stream_ << RecordLine(record) << std::flush;
    return static_cast<bool>(stream_);
}

bool Logbook::Add(const LoggedFlight& flight) {
    if (flight.Id.empty() || Knows(flight.Id) || !Write(flight)) {
        return false;
    }
    Apply(flight);
    return true;
}

bool Logbook::Rename(const std::string& id, const std::string& name) {
    if (!Find(id) || !Write(Renamed{id, name})) {
        return false;
    }
    Apply(Renamed{id, name});
    return true;
}

bool Logbook::Delete(const std::string& id) {
    if (!Find(id) || !Write(Deleted{id})) {
        return false;
    }
    Apply(Deleted{id});
    return true;
}

}  // namespace quorvel::viewer::record
