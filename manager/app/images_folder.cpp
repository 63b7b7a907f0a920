/*
 * Appends "Images" and sep after ensuring one final separator; "C:" style roots keep their
 * existing one.
 */
#include "manager/app/images_folder.h"

#include "settings/config_path.h"

namespace quorvel::manager::app {

std::string ImagesFolderFor(std::string_view programFolder, char sep) {
    return settings::WithFinalSeparator(programFolder, sep) + "Images" + sep;
}

}  // namespace quorvel::manager::app
