#pragma once
// The platform's profile functions, one call per read or write: kernel32 on
// Windows, a reader and writer of our own elsewhere. Section, key and values
// are bytes in the file's code page; the file is a UTF-8 path.

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "settings/settings.h"

namespace quorvel::settings {

// Bytes of a read's buffer, terminating zero included: 256 offered, 255
// declared, so a value reads as at most 254 characters.
inline constexpr std::size_t kReadBufferSize = 255;

// GetPrivateProfileStringA(section, key, defaultValue, buffer, kReadBufferSize, file).
std::string ReadProfileEntry(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& file);

// WritePrivateProfileStringA(section, key, value, file): Ok when it returned
// non-zero; else Error{code, message} with the platform's error (GetLastError
// on Windows, errno elsewhere), the file left as it was.
base::Result<void> WriteProfileEntry(std::string_view section, std::string_view key,
                                     std::string_view value, const std::string& file);

// Whether WriteProfileEntry would be let through file for the rights it
// needs; see MayWriteSettings.
bool MayWriteProfile(const std::string& file);

// Whether an error of WriteProfileEntry means the user may not write there:
// no permission for the file or its folder, a read-only file or medium.
bool IsAccessDenied(int platformError);
// GetPrivateProfileStringA(section, NULL, ...): the keys of section, with a
// buffer large enough for all of them.
std::vector<std::string> ReadProfileKeys(std::string_view section, const std::string& file);

// WritePrivateProfileStringA(section, key, NULL, file): removes the entry;
// Ok, or Error as WriteProfileEntry gives it.
base::Result<void> DeleteProfileEntry(std::string_view section, std::string_view key,
                                      const std::string& file);

// Whether file can be read, which the profile functions don't tell: a file
// that can't be read reads as a missing one.
SettingsFile ProbeProfileFile(const std::string& file);

}  // namespace quorvel::settings
