#include <windows.h>

#include <array>
#include <string>

#include "settings/profile_store.h"

namespace quorvel::settings {
namespace {

// The profile functions take the file name in the ANSI code page.
std::string AnsiPath(const std::string& utf8) {
    const int wideSize =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideSize > 0 ? wideSize : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        wideSize);
    const int size =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), wideSize, ansi.data(), size, nullptr, nullptr);
    return ansi;
}

}  // namespace

std::string ReadProfileEntry(std::string_view section, std::string_view key,
                             std::string_view defaultValue, const std::string& file) {
    std::array<char, kReadBufferSize + 1> buffer{};
    const DWORD count = GetPrivateProfileStringA(
        std::string(section).c_str(), std::string(key).c_str(), std::string(defaultValue).c_str(),
        buffer.data(), kReadBufferSize, AnsiPath(file).c_str());
    return std::string(buffer.data(), count);
}

bool WriteProfileEntry(std::string_view section, std::string_view key, std::string_view value,
                       const std::string& file) {
    return WritePrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(),
                                      std::string(value).c_str(), AnsiPath(file).c_str()) != 0;
}

}  // namespace quorvel::settings
