#pragma once
// Where the record lies: the folder "Quorvel" in the user's documents
// folder, never beside the programs (which may lie where the user can't
// write). DocumentsFolder is the platform's (record_folder_posix.cpp:
// the XDG documents folder, else $HOME/Documents; record_folder_win32.cpp:
// the known folder Documents).

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::viewer::record {

inline constexpr std::string_view kRecordFolderName = "Quorvel";

// The user's documents folder (UTF-8); nothing where the system names none.
std::optional<std::string> DocumentsFolder();

// The XDG documents folder that a user-dirs.dirs text names
// (XDG_DOCUMENTS_DIR="$HOME/Documents"), with $HOME replaced by home;
// nothing when the text names none, or names home itself (which is how a
// desktop says the folder is switched off), or a relative path.
std::optional<std::string> XdgDocumentsFolder(std::string_view userDirs, std::string_view home);

// The record's folder inside documents.
std::string RecordFolder(const std::string& documents);

}  // namespace quorvel::viewer::record
