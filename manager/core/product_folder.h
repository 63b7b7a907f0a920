#pragma once
// The package's own scenery folder as config.ini gives it ([PATH] Quorvel). A
// relative folder lies in the program's folder, so that an unpacked zip, whose
// config.ini names "Scenery\" beside the programs, works wherever it lies; an
// absolute one is used as it is.

#include <string>
#include <string_view>

namespace quorvel::manager {

// With separator '\': a drive ("D:\x", "D:x"), a root ("\x") or a network
// path ("\\server\x") is absolute, '/' counting as '\'. With '/': a path
// beginning with '/'.
bool IsAbsoluteFolder(std::string_view folder, char separator);

// stored taken relative to programFolder where it is relative, each '\' or
// '/' in it written as separator, so that "Scenery\" and "Scenery/" name the
// same folder on every platform; leading "." steps are dropped ("." is the
// program's folder itself). Empty text stays empty: no folder was set.
std::string ResolveProductFolder(std::string_view stored, std::string_view programFolder,
                                 char separator);

}  // namespace quorvel::manager
