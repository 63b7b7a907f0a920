#pragma once
// Where the manager finds its picture files: the folder "Images" beside the
// program.

#include <string>
#include <string_view>

namespace quorvel::manager::app {

// programFolder as the platform reports it, which ends in a separator only at
// a drive root; the result always ends in one.
std::string ImagesFolderFor(std::string_view programFolder, char sep);

}  // namespace quorvel::manager::app
