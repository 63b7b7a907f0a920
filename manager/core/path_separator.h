#pragma once
// The platform's folder separator: "\" on Windows, "/" elsewhere.

namespace quorvel::manager {

char PathSeparator();

}  // namespace quorvel::manager
