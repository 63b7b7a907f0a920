/*
 * Reads and writes whole files as raw bytes, and lists folder names, for tests that check what is
 * left on disk. Each std::string overload converts its UTF-8 path with base::Utf8ToPath and
 * forwards to the path overload. Reading reports failure as nullopt, while writing throws on
 * failure.
 */
#include "testkit/file_bytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "base/utf8_path.h"

namespace quorvel::testkit {

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Binary mode plus istreambuf_iterator copies every byte as stored, including NULs and
    // carriage returns, with no newline translation or whitespace skipping.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> ReadBytes(const std::string& file) {
    return ReadBytes(base::Utf8ToPath(file));
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check makes a failed final flush show up in the stream state, not only a
    // failed open or write.
    out.close();
    // A test whose starting files are not what it believes proves nothing.
    if (!out) {
        throw std::runtime_error("cannot write " + base::PathToUtf8(file));
    }
}

void WriteBytes(const std::string& file, std::string_view bytes) {
    WriteBytes(base::Utf8ToPath(file), bytes);
}

std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    // With no error_code given, a missing or unreadable folder throws
    // std::filesystem::filesystem_error. The set returns the names sorted and without duplicates.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(base::PathToUtf8(entry.path().filename()));
    }
    return names;
}

}  // namespace quorvel::testkit
