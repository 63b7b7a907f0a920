#pragma once
// config.ini's bytes as the platform's profile functions take them: ANSI text
// (Windows-1252), or UTF-16 after its byte-order mark, as Windows' editor
// saves "Unicode" text. The platform reads a UTF-16 file in UTF-16 and writes
// it back in UTF-16 of the same byte order, mark first; its ANSI callers'
// texts are converted on the way, and a character of the file that the code
// page lacks reads as '?'. A file without a mark is ANSI. A last odd byte is
// one more UTF-16 unit, its other byte zero, as the platform reads it.
//
// The format's rules (profile_text.h) hold for the characters of either.
// Section, key, value and default are Windows-1252 bytes here, as the
// results are.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace quorvel::settings {

// LookUpProfileValue over a file's bytes; text that isn't UTF-16 after a
// UTF-16 mark (a lone surrogate) reads as an empty file.
std::string LookUpProfileFileValue(std::string_view file, std::string_view section,
                                   std::string_view key, std::string_view defaultValue,
                                   std::size_t bufferSize);

// The file's bytes after WithProfileValue, in the file's own encoding; an
// error (base::kInvalidUtf16) for text that isn't UTF-16 after a UTF-16 mark,
// which a write would spoil. Requires IsWritableEntry(section, key, value).
base::Result<std::string> WithProfileFileValue(std::string_view file, std::string_view section,
                                               std::string_view key, std::string_view value);

// ProfileKeys over a file's bytes, each key in Windows-1252 ('?' for what
// the code page lacks); text that isn't UTF-16 after a UTF-16 mark has none.
std::vector<std::string> ProfileFileKeys(std::string_view file, std::string_view section);

// The file's bytes after WithoutProfileEntry, in the file's own encoding; an
// error as WithProfileFileValue gives it.
base::Result<std::string> WithoutProfileFileEntry(std::string_view file, std::string_view section,
                                                  std::string_view key);

}  // namespace quorvel::settings
