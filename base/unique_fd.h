#pragma once
// UniqueFd: the one owner of a POSIX file descriptor.
//
// What it owns: one descriptor (any kind: file, folder, socket, shared
// memory, signalfd), or none (-1).
// What fails: nothing on taking ownership; Close() reports the close(2) of
// the descriptor, where a deferred write error of a file can surface.
// Destructor: closes the descriptor it still holds and ignores the outcome,
// since nothing can be done about it there and a destructor must not throw;
// call Close() first where the outcome matters. Never closes twice.
//
// Moving hands the descriptor over and leaves the source empty (-1). Move
// assignment closes the descriptor the target held first (a long-lived
// moved-from object would otherwise keep it open); self-move keeps it.
//
// POSIX only: built where the platform has close(2).

#include "base/result.h"

namespace quorvel::base {

class UniqueFd {
  public:
    // Holds nothing.
    UniqueFd() = default;
    // Takes ownership of fd; a negative fd (a failed open) holds nothing.
    explicit UniqueFd(int fd) : fd_(fd < 0 ? -1 : fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    // True while a descriptor is held.
    bool valid() const { return fd_ >= 0; }
    // The descriptor, or -1.
    int get() const { return fd_; }

    // Gives up ownership without closing: returns the descriptor (or -1) and
    // holds nothing afterwards.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

    // Closes now. Ok when the close succeeded; Error{errno} when it failed
    // (the descriptor is gone either way) and Error{EBADF} when nothing was
    // held. Holds nothing afterwards.
    Result<void> Close();

    // Closes what it holds (ignoring the outcome) and takes fd instead.
    void reset(int fd = -1);

  private:
    int fd_ = -1;
};

}  // namespace quorvel::base
