#pragma once
// The settings store shared by both programs: config.ini in the Windows
// profile format, beside the running executable.
//
// Text is UTF-8 here and Windows-1252 in the file, or UTF-16 in a file saved
// as Unicode text (profile_encoding.h); a character that code page lacks
// cannot be stored. Section and key names match without regard to case.

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace quorvel::settings {

// The outcome of a write. A write the platform refused carries the error
// number 5 ("invalid procedure call or argument") that callers know it by,
// and says whether the refusal was for want of rights, which a user can
// mend (administrator rights, another folder), unlike a text the file
// can't hold.
class [[nodiscard]] WriteResult {
  public:
    static constexpr int kRefused = 5;

    static WriteResult Ok() { return WriteResult(0, false); }
    static WriteResult Refused() { return WriteResult(kRefused, false); }
    static WriteResult AccessDenied() { return WriteResult(kRefused, true); }

    bool ok() const { return error_ == 0; }
    int error() const { return error_; }
    // A read-only file or medium, or a folder the user may not write to.
    bool accessDenied() const { return accessDenied_; }

  private:
    WriteResult(int error, bool accessDenied) : error_(error), accessDenied_(accessDenied) {}
    int error_;
    bool accessDenied_;
};

// Full path of config.ini in the folder of the running executable; worked out
// on the first call and the same text on every later one.
std::string ConfigFilePath();

// Writes key=value in section of file (empty file: ConfigFilePath()), creating
// file, section and key where missing and replacing an existing value in place.
// Refused (error 5), with the file left as it was, when the file or its folder
// may not be written, when a text holds a character the code page lacks, and
// when the entry would break the file: a line break or NUL in any text, '=' in
// the key, or a key beginning with '['.
//
// TryWriteSetting's steps answered in the classic form: error 5 for every
// failure, and a refusal of the platform for want of rights AccessDenied().
// It takes the steps itself rather than wrapping TryWriteSetting, whose code 5
// on Windows can be a refused text or the platform's "access denied".
WriteResult WriteSetting(std::string_view section, std::string_view key, std::string_view value,
                         std::string_view file = {});

// The same write in the result form: Ok, or Error{code, message} where code
// is WriteResult::kRefused for a text the code page or the format refuses,
// and otherwise the platform's error (errno, or GetLastError on Windows) of
// the step that failed, which the message names.
base::Result<void> TryWriteSetting(std::string_view section, std::string_view key,
                                   std::string_view value, std::string_view file = {});

// Whether this program has the right to write file (empty file:
// ConfigFilePath()): the file, and where a write needs it the folder it lies
// in. It asks and changes nothing. False only for a refusal for want of
// rights (a read-only file or medium, a folder the user may not write to); a
// write can still fail for other reasons, such as a full disk.
bool MayWriteSettings(std::string_view file = {});

// The value of key in section of file (empty file: ConfigFilePath()), at most
// 254 characters, or defaultValue when file, section or key is missing.
std::string ReadSetting(std::string_view section, std::string_view key,
                        std::string_view defaultValue, std::string_view file = {});

// The keys of section in file (empty file: ConfigFilePath()), in the file's
// order: those of the first section of that name, duplicates included, less
// lines without '=' and keys beginning with ';' (profile_text.h). None when
// file or section is missing.
std::vector<std::string> ReadSettingKeys(std::string_view section, std::string_view file = {});

// Removes key from section of file, leaving every other entry and the
// section's header as they are; nothing to remove is no failure. Refused as
// WriteSetting is refused.
WriteResult DeleteSetting(std::string_view section, std::string_view key,
                          std::string_view file = {});
base::Result<void> TryDeleteSetting(std::string_view section, std::string_view key,
                                    std::string_view file = {});

// Whether file (empty file: ConfigFilePath()) can be read at all; a read of a
// file that can't be read gives the default, as for a missing one.
enum class SettingsFile { kMissing, kUnreadable, kReadable };
SettingsFile ProbeSettingsFile(std::string_view file = {});

}  // namespace quorvel::settings
