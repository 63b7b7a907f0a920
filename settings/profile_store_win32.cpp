#include "settings/profile_store.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "base/utf16.h"
#include "settings/profile_text.h"

namespace quorvel::settings {
namespace {

// The profile functions take the file name in the ANSI code page; a name
// that is not valid UTF-8 has none.
base::Result<std::string> AnsiPath(const std::string& utf8) {
    const auto wide = base::Utf8ToWide(utf8);
    if (!wide.ok()) {
        return wide.error();
    }
    const std::wstring& text = wide.value();
    const int length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, ansi.data(), size, nullptr, nullptr);
    return ansi;
}

}  // namespace

std::string ReadProfileEntry(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& file) {
    const auto path = AnsiPath(file);
    if (!path.ok()) {
        // No file has that name: every key is missing, as in an empty file.
        return LookUpProfileValue({}, section, key, defaultValue, kReadBufferSize);
    }
    std::array<char, kReadBufferSize + 1> buffer{};
    const DWORD count = GetPrivateProfileStringA(
        std::string(section).c_str(), std::string(key).c_str(), std::string(defaultValue).c_str(),
        buffer.data(), kReadBufferSize, path.value().c_str());
    return std::string(buffer.data(), count);
}

base::Result<void> WriteProfileEntry(std::string_view section, std::string_view key,
                                     std::string_view value, const std::string& file) {
    const auto path = AnsiPath(file);
    if (!path.ok()) {
        return base::Error{static_cast<int>(ERROR_INVALID_NAME), path.error().message};
    }
    if (WritePrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(),
                                   std::string(value).c_str(), path.value().c_str()) == 0) {
        return base::Error{static_cast<int>(GetLastError()), "WritePrivateProfileStringA"};
    }
    return {};
}

std::vector<std::string> ReadProfileKeys(std::string_view section, const std::string& file) {
    const auto path = AnsiPath(file);
    if (!path.ok()) {
        return {};
    }
    // The platform cuts a list that doesn't fit and then returns size - 2.
    for (DWORD size = 4096; size <= (1U << 24); size *= 4) {
        std::vector<char> buffer(size, '\0');
        const DWORD count = GetPrivateProfileStringA(std::string(section).c_str(), nullptr, "",
                                                     buffer.data(), size, path.value().c_str());
        if (count + 2 < size) {
            std::vector<std::string> keys;
            for (std::size_t at = 0; at < count && buffer[at] != '\0';) {
                keys.emplace_back(buffer.data() + at);
                at += keys.back().size() + 1;
            }
            return keys;
        }
    }
    return {};
}

base::Result<void> DeleteProfileEntry(std::string_view section, std::string_view key,
                                      const std::string& file) {
    const auto path = AnsiPath(file);
    if (!path.ok()) {
        return base::Error{static_cast<int>(ERROR_INVALID_NAME), path.error().message};
    }
    if (WritePrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(), nullptr,
                                   path.value().c_str()) == 0) {
        return base::Error{static_cast<int>(GetLastError()), "WritePrivateProfileStringA"};
    }
    return {};
}

SettingsFile ProbeProfileFile(const std::string& file) {
    const auto wide = base::Utf8ToWide(file);
    if (!wide.ok()) {
        return SettingsFile::kMissing;
    }
    const HANDLE handle =
        CreateFileW(wide.value().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? SettingsFile::kMissing
                   : SettingsFile::kUnreadable;
    }
    CloseHandle(handle);
    return SettingsFile::kReadable;
}

bool MayWriteProfile(const std::string& file) {
    const auto path = base::Utf8ToWide(file);
    if (!path) {
        return true;  // no such file can be asked about; the write will say why
    }
    // kernel32 rewrites an existing file in place: the file's own rights
    // decide. Opening it for writing changes nothing in it.
    const HANDLE existing = CreateFileW(path.value().c_str(), GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (existing != INVALID_HANDLE_VALUE) {
        CloseHandle(existing);
        return true;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) {
        return !IsAccessDenied(static_cast<int>(error));
    }
    // A missing file is made in its folder: asking for the right to add a
    // file to it is an access check of the folder alone.
    const std::wstring& wide = path.value();
    const std::wstring folder = wide.substr(0, wide.find_last_of(L"\\/") + 1);
    const HANDLE parent = CreateFileW(folder.c_str(), FILE_ADD_FILE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (parent != INVALID_HANDLE_VALUE) {
        CloseHandle(parent);
        return true;
    }
    return !IsAccessDenied(static_cast<int>(GetLastError()));
}

bool IsAccessDenied(int platformError) {
    switch (static_cast<DWORD>(platformError)) {
        case ERROR_ACCESS_DENIED:  // no right, or the read-only attribute
        case ERROR_WRITE_PROTECT:
        case ERROR_NETWORK_ACCESS_DENIED:
            return true;
        default:
            return false;
    }
}

}  // namespace quorvel::settings
