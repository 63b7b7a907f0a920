#pragma once
// Whole files as bytes, for tests that look at what the code under test
// leaves on the disk. A file given as std::string is a UTF-8 path.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace quorvel::testkit {

// The bytes of a file, or nothing when it can't be read.
std::optional<std::string> ReadBytes(const std::filesystem::path& file);
std::optional<std::string> ReadBytes(const std::string& file);

// Throws std::runtime_error when the file can't be written.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
void WriteBytes(const std::string& file, std::string_view bytes);

// The names in a folder, in UTF-8, exactly as on disk.
std::set<std::string> NamesIn(const std::filesystem::path& folder);

}  // namespace quorvel::testkit
