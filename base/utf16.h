#pragma once
// UTF-8 <-> UTF-16, for the Win32 files that hand paths and names to the
// wide ("W") functions. Plain C++, so the same rules are tested on every
// platform; <windows.h> is not needed.
//
// Invalid input is refused, never replaced: a caller passing a refused path
// to the platform would name another file.
//
// Utf8ToUtf16 refuses (Error{kInvalidUtf8}) text that is not well-formed
// UTF-8: a stray continuation byte, a lead byte without enough continuation
// bytes, an overlong form (C0 80, E0 80 80 ...), a surrogate code point
// encoded in UTF-8 (ED A0 80 .. ED BF BF), a code point above U+10FFFF, and
// the bytes F5..FF. The empty text converts to the empty text.
//
// Utf16ToUtf8 refuses (Error{kInvalidUtf16}) a high surrogate not followed by
// a low one and a low surrogate not preceded by a high one.
//
// The error's message names the offset (in code units) of the first bad unit.

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace quorvel::base {

inline constexpr int kInvalidUtf8 = 1;
inline constexpr int kInvalidUtf16 = 2;

// One code point at a time, for converters to other encodings: DecodeUtf8
// reads the sequence at utf8[pos] and moves pos past it, or gives nothing
// (pos unchanged) for a sequence Utf8ToUtf16 refuses. AppendUtf8 writes
// codePoint (at most U+10FFFF, no surrogate) as UTF-8.
std::optional<char32_t> DecodeUtf8(std::string_view utf8, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

Result<std::u16string> Utf8ToUtf16(std::string_view utf8);
Result<std::string> Utf16ToUtf8(std::u16string_view utf16);

// The same for wchar_t text where wchar_t is UTF-16 (Windows); only these
// convert to and from the Win32 types. On a platform with a 32-bit wchar_t
// they still hold UTF-16 code units, one in each wchar_t.
Result<std::wstring> Utf8ToWide(std::string_view utf8);
Result<std::string> WideToUtf8(std::wstring_view wide);

}  // namespace quorvel::base
