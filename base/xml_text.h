#pragma once
// Text for XML files (the GPX and KML the viewer writes): the five
// characters XML gives a meaning escaped, and the control characters XML 1.0
// can't hold at all (all below 0x20 but tab, line feed and carriage return)
// written as spaces. Bytes from 0x80 up pass unchanged: UTF-8 stays UTF-8.

#include <string>
#include <string_view>

namespace quorvel::base {

std::string XmlText(std::string_view text);

}  // namespace quorvel::base
