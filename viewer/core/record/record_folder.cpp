// The record's folder, and the XDG documents folder of a user-dirs.dirs text.

#include "viewer/core/record/record_folder.h"

#include "base/utf8_path.h"

namespace quorvel::viewer::record {

namespace {

constexpr std::string_view kDocumentsKey = "XDG_DOCUMENTS_DIR=";
constexpr std::string_view kHomeVariable = "$HOME";

// Spaces and tabs are trimmed at both ends and a trailing CR too, so a file with CR LF line ends
// still matches the key and the closing quote.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// The value must be in double quotes, and only a leading $HOME is replaced. Example: "$HOME/Docs/"
// with home "/home/a" gives "/home/a/Docs". Trailing slashes are cut from both before comparing
// (but a lone "/" stays), so "$HOME/" is refused as home itself; an empty or relative path is
// refused too.
std::optional<std::string> Expanded(std::string_view value, std::string_view home) {
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return std::nullopt;
    }
    value = value.substr(1, value.size() - 2);
    std::string folder;
    if (value.substr(0, kHomeVariable.size()) == kHomeVariable) {
        folder = std::string(home) + std::string(value.substr(kHomeVariable.size()));
    } else {
        folder = std::string(value);
    }
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    std::string bareHome(home);
    while (bareHome.size() > 1 && bareHome.back() == '/') {
        bareHome.pop_back();
    }
    if (folder.empty() || folder.front() != '/' || folder == bareHome) {
        return std::nullopt;
    }
    return folder;
}

}  // namespace

// Every line is read and the last XDG_DOCUMENTS_DIR line decides, even when it names no usable
// folder and so clears an earlier match.
std::optional<std::string> XdgDocumentsFolder(std::string_view userDirs, std::string_view home) {
    std::optional<std::string> found;
    while (!userDirs.empty()) {
        const std::size_t end = userDirs.find('\n');
        const std::string_view line = Trimmed(userDirs.substr(0, end));
        userDirs = end == std::string_view::npos ? std::string_view() : userDirs.substr(end + 1);
        if (line.substr(0, kDocumentsKey.size()) == kDocumentsKey) {
            found = Expanded(line.substr(kDocumentsKey.size()), home);
        }
    }
    return found;
}

// Joining as paths puts in the platform's separator and converts from and to UTF-8.
std::string RecordFolder(const std::string& documents) {
    return base::PathToUtf8(base::Utf8ToPath(documents) / base::Utf8ToPath(kRecordFolderName));
}

}  // namespace quorvel::viewer::record
