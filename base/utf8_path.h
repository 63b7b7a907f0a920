#pragma once
// Paths are UTF-8 text inside the programs; the file system takes them as
// std::filesystem::path. A path built from a plain std::string is read in
// the platform's narrow encoding, which on Windows is the ANSI code page, not
// UTF-8: a program folder such as "C:\Flüge\Quorvel" would name another
// folder. These two are the one crossing, right on every platform.

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvel::base {

// The path that the UTF-8 text names.
std::filesystem::path Utf8ToPath(std::string_view utf8);

// The path as UTF-8 text; Utf8ToPath gives it back.
std::string PathToUtf8(const std::filesystem::path& path);

}  // namespace quorvel::base
