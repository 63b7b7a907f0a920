#include "settings/program_folder.h"

#include <windows.h>

#include <string>

#include "base/utf16.h"
#include "settings/config_path.h"

namespace quorvel::settings {
namespace {

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::string ProgramPath() {
    // A module path with an unpaired surrogate has no UTF-8 form: no path.
    return base::WideToUtf8(ModulePath()).value_or(std::string());
}

std::string ProgramFolder() {
    return FolderOfExecutable(ProgramPath(), '\\');
}

char PathSeparator() {
    return '\\';
}

}  // namespace quorvel::settings
