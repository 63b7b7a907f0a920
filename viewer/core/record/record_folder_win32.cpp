// The documents folder on Windows: the known folder Documents, wherever the
// user has moved it.

#include "viewer/core/record/record_folder.h"

#include <shlobj.h>
#include <windows.h>

#include <utility>

#include "base/utf16.h"

namespace quorvel::viewer::record {

std::optional<std::string> DocumentsFolder() {
    PWSTR folder = nullptr;
    const HRESULT found =
        SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &folder);
    std::optional<std::string> documents;
    if (SUCCEEDED(found) && folder != nullptr) {
        if (auto text = base::WideToUtf8(folder)) {
            documents = std::move(text.value());
        }
    }
    CoTaskMemFree(folder);
    return documents;
}

}  // namespace quorvel::viewer::record
