#include "settings/settings.h"

#include <array>
#include <utility>

#include "settings/codepage.h"
#include "settings/config_path.h"
#include "settings/profile_store.h"
#include "settings/profile_text.h"
#include "settings/program_folder.h"

namespace quorvel::settings {
namespace {

std::string TargetFile(std::string_view file) {
    return file.empty() ? ConfigFilePath() : std::string(file);
}

// The Windows-1252 bytes of each text, or the refusal of the first that has
// none.
template <std::size_t N>
base::Result<std::array<std::string, N>> CodePageBytes(
    const std::array<std::string_view, N>& texts) {
    std::array<std::string, N> bytes;
    for (std::size_t i = 0; i < N; ++i) {
        auto converted = Utf8ToWindows1252(texts[i]);
        if (!converted) {
            return base::Error{WriteResult::kRefused, converted.error().message};
        }
        bytes[i] = std::move(converted).value();
    }
    return bytes;
}

WriteResult Classic(const base::Result<void>& result) {
    // Every failure of the result form is the one refusal callers know.
    return result.ok() ? WriteResult::Ok() : WriteResult::Refused();
}

// The entry in the file's code page, or the refusal of a text the file
// can't hold.
base::Result<std::array<std::string, 3>> StorableEntry(std::string_view section,
                                                       std::string_view key,
                                                       std::string_view value) {
    auto bytes = CodePageBytes<3>({section, key, value});
    if (!bytes) {
        return bytes.error();
    }
    const auto& [sectionBytes, keyBytes, valueBytes] = bytes.value();
    if (!IsWritableEntry(sectionBytes, keyBytes, valueBytes)) {
        return base::Error{WriteResult::kRefused, "an entry that would break the file"};
    }
    return bytes;
}

base::Result<void> WriteEntry(const std::array<std::string, 3>& entry, std::string_view file) {
    return WriteProfileEntry(entry[0], entry[1], entry[2], TargetFile(file));
}

}  // namespace

std::string ConfigFilePath() {
    // The one program-wide value: set once, read-only afterwards.
    static ConfigPathCache cache(&ProgramFolder, PathSeparator());
    return cache.Path();
}

base::Result<void> TryWriteSetting(std::string_view section, std::string_view key,
                                   std::string_view value, std::string_view file) {
    const auto entry = StorableEntry(section, key, value);
    if (!entry) {
        return entry.error();
    }
    return WriteEntry(entry.value(), file);
}

WriteResult WriteSetting(std::string_view section, std::string_view key, std::string_view value,
                         std::string_view file) {
    // The text is checked apart from the platform's write: on Windows the
    // platform's "access denied" is 5 as well, the number of a refused text.
    const auto entry = StorableEntry(section, key, value);
    if (!entry) {
        return WriteResult::Refused();
    }
    const auto written = WriteEntry(entry.value(), file);
    if (!written && IsAccessDenied(written.error().code)) {
        return WriteResult::AccessDenied();
    }
    return Classic(written);
}

base::Result<void> TryDeleteSetting(std::string_view section, std::string_view key,
                                    std::string_view file) {
    const auto bytes = CodePageBytes<2>({section, key});
    if (!bytes) {
        return bytes.error();
    }
    const auto& [sectionBytes, keyBytes] = bytes.value();
    if (!IsWritableEntry(sectionBytes, keyBytes, {})) {
        return base::Error{WriteResult::kRefused, "a name that would break the file"};
    }
    return DeleteProfileEntry(sectionBytes, keyBytes, TargetFile(file));
}

WriteResult DeleteSetting(std::string_view section, std::string_view key, std::string_view file) {
    return Classic(TryDeleteSetting(section, key, file));
}

std::vector<std::string> ReadSettingKeys(std::string_view section, std::string_view file) {
    std::vector<std::string> keys =
        ReadProfileKeys(Utf8ToWindows1252Replacing(section), TargetFile(file));
    for (std::string& key : keys) {
        key = Windows1252ToUtf8(key);
    }
    return keys;
}

SettingsFile ProbeSettingsFile(std::string_view file) {
    return ProbeProfileFile(TargetFile(file));
}

bool MayWriteSettings(std::string_view file) {
    return MayWriteProfile(TargetFile(file));
}

std::string ReadSetting(std::string_view section, std::string_view key,
                        std::string_view defaultValue, std::string_view file) {
    // A read refuses nothing: what the code page lacks is asked for as '?',
    // as the platform's own conversion would.
    return Windows1252ToUtf8(
        ReadProfileEntry(Utf8ToWindows1252Replacing(section), Utf8ToWindows1252Replacing(key),
                         Utf8ToWindows1252Replacing(defaultValue), TargetFile(file)));
}

}  // namespace quorvel::settings
