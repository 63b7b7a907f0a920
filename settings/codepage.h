#pragma once
// Conversion between the program's UTF-8 text and the Windows-1252 bytes of
// config.ini.

#include <string>
#include <string_view>

#include "base/result.h"

namespace quorvel::settings {

// Why a text has no Windows-1252 bytes.
enum class Unconvertible {
    NotUtf8,        // a byte that is not part of valid UTF-8
    NotInCodePage,  // a character that the code page lacks
};

// The Windows-1252 bytes of utf8, or an error naming the first byte that
// is not UTF-8 or the first character that the code page lacks, with its
// offset in utf8. The five bytes that the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 and so on, as Windows' own
// conversion has them, so every byte of a file reads back and writes again
// unchanged.
base::Result<std::string, Unconvertible> Utf8ToWindows1252(std::string_view utf8);

// The same, with '?' for every character the code page lacks and every byte
// that is not UTF-8, as Windows' own conversion of text for a call does.
std::string Utf8ToWindows1252Replacing(std::string_view utf8);

// The UTF-8 text of Windows-1252 bytes; every byte has a character.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace quorvel::settings
