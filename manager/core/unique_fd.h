#pragma once
// Owns a POSIX file descriptor and closes it once.

#include <unistd.h>

#include <utility>

namespace quorvel::manager {

class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // The descriptor held so far is closed now, not handed to other: a
    // long-lived moved-from object would keep it open.
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    // A failed close can't be acted on here; the descriptor is gone either way.
    ~UniqueFd() { Close(); }

    bool valid() const { return fd_ >= 0; }
    int get() const { return fd_; }

  private:
    void Close() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int fd_ = -1;
};

}  // namespace quorvel::manager
