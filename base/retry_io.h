#pragma once
// Reads and writes of a POSIX descriptor that go on after an interrupting
// signal (EINTR) and after short transfers, so a caller sees only "all of it"
// or a real error. The one place where a transfer knows about EINTR; a wait
// with a deadline (the polls of simlink's POSIX transport and of the stand-in
// simulator) takes EINTR itself, since going on must shorten the wait.
//
// Every function returns Ok or Error{code}: code is the errno value of the
// failing call, or kEndOfFile when the other end was closed before all bytes
// were read (or a write made no progress). After an error, how many bytes were
// transferred is unspecified.
//
// POSIX only.

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/result.h"

namespace quorvel::base {

// The code of a read that met the end before all bytes came, or a write that
// wrote nothing: no errno value is negative.
inline constexpr int kEndOfFile = -1;

// Calls call() again for as long as it fails with EINTR (returns a negative
// number with errno == EINTR); returns its last result. For the calls that
// have no wrapper below (poll, flock, accept...).
template <typename Call>
auto RetryOnInterrupt(Call call) {
    for (;;) {
        const auto result = call();
        if (!(result < 0 && errno == EINTR)) {
            return result;
        }
    }
}

// write(2) until every byte is written.
Result<void> WriteAll(int fd, std::string_view bytes);

// send(2) with MSG_NOSIGNAL until every byte is sent: a peer that went away
// gives Error{EPIPE}, never SIGPIPE. fd must be a socket.
Result<void> SendAll(int fd, const void* data, std::size_t size);

// read(2) until exactly size bytes are read; Error{kEndOfFile} when the end
// comes first. Works on sockets too.
Result<void> ReadExactly(int fd, void* data, std::size_t size);

// read(2) until the end: every byte the descriptor gives.
Result<std::string> ReadToEnd(int fd);

}  // namespace quorvel::base
