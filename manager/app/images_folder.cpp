#include "manager/app/images_folder.h"

namespace quorvel::manager {

std::string ImagesFolderFor(std::string_view programFolder, char sep) {
    std::string folder(programFolder);
    if (folder.empty() || folder.back() != sep) {
        folder += sep;
    }
    return folder + "Images" + sep;
}

}  // namespace quorvel::manager
