/*
 * Runs each transfer through one loop that retries EINTR via RetryOnInterrupt and goes on past
 * short transfers. A negative return becomes Error{errno} and a zero becomes kEndOfFile; ReadToEnd
 * instead reads until a zero and treats that zero as success.
 */
#include "base/retry_io.h"

#include <sys/socket.h>
#include <unistd.h>

namespace quorvel::base {
namespace {

// Transfers size bytes by calling step(at, left) until done.
template <typename Byte, typename Step>
Result<void> Loop(Byte* at, std::size_t size, Step step) {
    while (size > 0) {
        // The lambda captures at and size by reference, so a retry after EINTR starts again from
        // the current position with what is still left.
        const ssize_t done = RetryOnInterrupt([&] { return step(at, size); });
        if (done < 0) {
            return Error{errno};
        }
        // From write or send a zero means no progress, and from read it means the end; either way
        // size would stay the same and the loop would never end.
        if (done == 0) {
            return Error{kEndOfFile, "end of file"};
        }
        at += done;
        size -= static_cast<std::size_t>(done);
    }
    return {};
}

}  // namespace

Result<void> WriteAll(int fd, std::string_view bytes) {
    return Loop(bytes.data(), bytes.size(),
                [fd](const char* at, std::size_t left) { return ::write(fd, at, left); });
}

Result<void> SendAll(int fd, const void* data, std::size_t size) {
    return Loop(static_cast<const char*>(data), size, [fd](const char* at, std::size_t left) {
        return ::send(fd, at, left, MSG_NOSIGNAL);
    });
}

Result<void> ReadExactly(int fd, void* data, std::size_t size) {
    return Loop(static_cast<char*>(data), size,
                [fd](char* at, std::size_t left) { return ::read(fd, at, left); });
}

Result<std::string> ReadToEnd(int fd) {
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = RetryOnInterrupt([&] { return ::read(fd, chunk, sizeof chunk); });
        if (got < 0) {
            return Error{errno};
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace quorvel::base
