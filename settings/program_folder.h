#pragma once
// Where the running executable lies, as the platform reports it.

#include <string>

namespace quorvel::settings {

// The full path of the running executable.
std::string ProgramPath();

// The folder of the running executable; it ends in the path separator only
// when it is the root of a drive or of the file system.
std::string ProgramFolder();

// The platform's path separator: '\' on Windows, '/' elsewhere.
char PathSeparator();

}  // namespace quorvel::settings
