#include "base/unique_fd.h"

#include <unistd.h>

#include <cerrno>

namespace quorvel::base {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        reset(other.release());
    }
    return *this;
}

// A failed close can't be acted on here; the descriptor is gone either way.
UniqueFd::~UniqueFd() {
    reset();
}

Result<void> UniqueFd::Close() {
    const int fd = release();
    if (fd < 0) {
        return Error{EBADF, "no descriptor held"};
    }
    if (::close(fd) != 0) {
        return Error{errno, "close failed"};
    }
    return {};
}

void UniqueFd::reset(int fd) {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = fd < 0 ? -1 : fd;
}

}  // namespace quorvel::base
