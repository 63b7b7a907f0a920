#pragma once
// Conversion between the program's UTF-8 text and the Windows-1252 bytes of
// config.ini.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::settings {

// The Windows-1252 bytes of utf8, or nothing when utf8 is not valid UTF-8 or
// holds a character that the code page lacks. The five bytes that the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 and
// so on, as Windows' own conversion has them, so every byte of a file reads
// back and writes again unchanged.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

// The same, with '?' for every character the code page lacks and every byte
// that is not UTF-8, as Windows' own conversion of text for a call does.
std::string Utf8ToWindows1252Replacing(std::string_view utf8);

// The UTF-8 text of Windows-1252 bytes; every byte has a character.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace quorvel::settings
