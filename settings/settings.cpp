#include "settings/settings.h"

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

struct EntryBytes {
    std::string section;
    std::string key;
    std::string value;
};

// The entry in the file's code page, or the refusal of a text the file can't hold.
base::Result<EntryBytes> StorableEntry(std::string_view section, std::string_view key,
                                       std::string_view value) {
    const auto sectionBytes = Utf8ToWindows1252(section);
    const auto keyBytes = Utf8ToWindows1252(key);
    const auto valueBytes = Utf8ToWindows1252(value);
    for (const auto* bytes : {&sectionBytes, &keyBytes, &valueBytes}) {
        if (!*bytes) {
            return base::Error{WriteResult::kRefused, bytes->error().message};
        }
    }
    if (!IsWritableEntry(sectionBytes.value(), keyBytes.value(), valueBytes.value())) {
        return base::Error{WriteResult::kRefused, "an entry that would break the file"};
    }
    return EntryBytes{sectionBytes.value(), keyBytes.value(), valueBytes.value()};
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
    return WriteProfileEntry(entry.value().section, entry.value().key, entry.value().value,
                             TargetFile(file));
}

WriteResult WriteSetting(std::string_view section, std::string_view key, std::string_view value,
                         std::string_view file) {
    // Every failure is the one refusal callers know. The text is checked
    // apart from the platform's write: on Windows the platform's "access
    // denied" is 5 as well, the same number as a refused text.
    const auto entry = StorableEntry(section, key, value);
    if (!entry) {
        return WriteResult::Refused();
    }
    const auto written = WriteProfileEntry(entry.value().section, entry.value().key,
                                           entry.value().value, TargetFile(file));
    if (written) {
        return WriteResult::Ok();
    }
    return IsAccessDenied(written.error().code) ? WriteResult::AccessDenied()
                                                : WriteResult::Refused();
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
