#pragma once
// Paths as the window shows them: the way the system writes them.

#include <string>
#include <string_view>

namespace quorvel::manager {

// path with each run of separators ('\' or '/') as one, as the file system
// reads it; only a leading pair, which opens a network path (\\server\share),
// stays two.
std::string DisplayPath(std::string_view path);

}  // namespace quorvel::manager
