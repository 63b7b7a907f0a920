/*
 * The Windows build of PathSeparator, which splits folders with a backslash.
 */
#include "manager/core/path_separator.h"

namespace quorvel::manager {

char PathSeparator() {
    return '\\';
}

}  // namespace quorvel::manager
