#pragma once
// The Windows profile (INI) format as the platform's profile functions read
// and write it, apart from any file access. Text here is the file's bytes.
//
// How the platform reads a file:
// - Lines end at CR LF, CR or LF; the last line needs no end. Blank lines
//   count for nothing.
// - White space is TAB, LF, VT, FF, CR, space and the old end-of-file mark
//   0x1A. Names and values are trimmed of it, and so are the section and key
//   that a caller asks for.
// - A line whose first non-white character is '[' and that holds a ']'
//   opens a section: its name is what lies between the '[' and the last ']',
//   trimmed; whatever follows that ']' is ignored. The lines before the first
//   section belong to a section with the empty name.
// - Every other line is an entry: its key is the text up to the first '=',
//   its value the text after it. A line without '=' is an entry without a
//   value: it reads as missing, yet a write of its key replaces it. There are
//   no comments: ";x=1" is the entry ";x".
// - Section and key names match without regard to the case of ASCII letters;
//   other letters (Ä, ä) match only in their own case. Of two sections or two
//   entries of the same name the first wins, for reads and for writes alike.
// - Names and values end at a NUL byte.
// - A value that begins and ends with the same quote, " or ', reads without
//   that pair.
// - Nothing else is special: a byte-order mark is three bytes of text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::settings {

// What GetPrivateProfileStringA places in a buffer of bufferSize characters
// (bufferSize >= 1, one place kept for the terminating zero): the value of key
// in section, or defaultValue without its trailing spaces when the section,
// the key or its value is missing; cut to bufferSize - 1 characters.
std::string LookUpProfileValue(std::string_view text, std::string_view section,
                               std::string_view key, std::string_view defaultValue,
                               std::size_t bufferSize);

// An entry of a section as reads see it: its key, its value as
// LookUpProfileValue gives it (quotes taken off, not cut to a buffer;
// nothing for an entry without '=', which reads as missing) and its line.
struct ProfileEntry {
    std::string Key;
    std::optional<std::string> Value;
    std::size_t Line = 0;
};

// Every entry of the first section named section, in the order of the file,
// duplicates included (a read takes the first of a name): the whole section
// in one pass, for readers of many keys.
std::vector<ProfileEntry> ProfileEntries(std::string_view text, std::string_view section);

// Whether key=value can be written to section without breaking the file: no
// line break or NUL in any of them, no '=' in the key, and no key that would
// read as a section.
bool IsWritableEntry(std::string_view section, std::string_view key, std::string_view value);

// text after WritePrivateProfileStringA(section, key, value): the value of the
// first matching entry replaced in its line, or a new entry at the end of its
// section, or a new section at the end of the text; every other byte stays.
// New lines end in CR LF. The value loses its leading white space, as the
// platform stores it. Requires IsWritableEntry(section, key, value).
std::string WithProfileValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value);

// The keys of section, as GetPrivateProfileStringA(section, NULL, ...) lists
// them: the name of every entry of the first section of that name, in the
// order of the file, duplicates included. Left out are entries without a name,
// without '=' (which read as missing too) and those whose name begins with
// ';': the listing alone takes them for comments, while a read of ";k" finds
// its value.
std::vector<std::string> ProfileKeys(std::string_view text, std::string_view section);

// text after WritePrivateProfileStringA(section, key, NULL): the line of the
// first matching entry removed with its line end, every other byte kept; the
// text unchanged where there is no such entry. The section's header stays.
// Unlike a read or a write, the removal finds the key in a later section of
// the same name when the first lacks it; the listing of keys, unlike a read,
// doesn't trim the section's name it is given.
std::string WithoutProfileEntry(std::string_view text, std::string_view section,
                                std::string_view key);

}  // namespace quorvel::settings
