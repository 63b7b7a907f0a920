// The retry loops met by real signals: a handler installed without
// SA_RESTART makes a blocked read or write fail with EINTR, which the
// functions must pass over.
#include "base/retry_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "base/unique_fd.h"

namespace quorvel::base {
namespace {

// Atomic, since the signal handler and the signalling thread both touch it.
std::atomic<int> g_signals{0};

void CountSignal(int) {
    g_signals.fetch_add(1);
}

// SIGUSR1 interrupts system calls while it lives.
class InterruptingSignal {
  public:
    InterruptingSignal() {
        struct sigaction action {};
        action.sa_handler = CountSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;  // no SA_RESTART
        // The old action is saved so the destructor can restore it and later tests see SIGUSR1 as
        // before.
        sigaction(SIGUSR1, &action, &old_);
    }
    ~InterruptingSignal() { sigaction(SIGUSR1, &old_, nullptr); }

  private:
    struct sigaction old_ {};
};

struct Pipe {
    UniqueFd read;
    UniqueFd write;
};

Pipe MakePipe() {
    int fds[2];
    EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    return {UniqueFd(fds[0]), UniqueFd(fds[1])};
}

// Signals thread until done is set, then writes what the reader waits for.
void SignalWhileBlocked(pthread_t thread, const std::function<void()>& unblock) {
    // Counts from the current total, so signals from an earlier test don't count toward the three
    // wanted here.
    const int before = g_signals.load();
    // Up to 200 tries 5 ms apart, about a second in all, until three signals have arrived.
    for (int i = 0; i < 200 && g_signals.load() < before + 3; ++i) {
        pthread_kill(thread, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The data comes only after the signals, so they reach the read while it waits with nothing to
    // return.
    unblock();
}

TEST(RetryIo, ReadExactlyGoesOnAfterInterruptions) {
    const InterruptingSignal signal;
    Pipe pipe = MakePipe();
    const pthread_t reader = pthread_self();
    std::thread writer([&] {
        SignalWhileBlocked(reader, [&] { ASSERT_TRUE(WriteAll(pipe.write.get(), "abc").ok()); });
        // The pause between "abc" and "def" makes the first read return short, so the loop must go
        // on for the rest.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(WriteAll(pipe.write.get(), "def").ok());
    });
    char got[6] = {};
    const auto result = ReadExactly(pipe.read.get(), got, sizeof got);
    writer.join();
    ASSERT_TRUE(result.ok()) << result.error().code;
    EXPECT_EQ(std::string(got, 6), "abcdef");
    EXPECT_GE(g_signals.load(), 1);
}

TEST(RetryIo, WriteAllGoesOnAfterInterruptionsOfAFullPipe) {
    const InterruptingSignal signal;
    Pipe pipe = MakePipe();
    const std::string bytes(1 << 20, 'q');  // more than a pipe holds
    const pthread_t writerThread = pthread_self();
    std::string received;
    std::thread reader([&] {
        // This thread only signals and has no data to give; the writer blocks once the pipe is
        // full, and the signals can interrupt it there.
        SignalWhileBlocked(writerThread, [] {});
        const auto all = ReadToEnd(pipe.read.get());
        ASSERT_TRUE(all.ok());
        received = all.value();
    });
    const auto written = WriteAll(pipe.write.get(), bytes);
    // Closing the write end gives ReadToEnd its zero read; without it, the reader would wait
    // forever.
    pipe.write.reset();
    reader.join();
    EXPECT_TRUE(written.ok());
    EXPECT_EQ(received, bytes);
}

TEST(RetryIo, TheEndBeforeAllBytesIsAnError) {
    Pipe pipe = MakePipe();
    ASSERT_TRUE(WriteAll(pipe.write.get(), "ab").ok());
    // Two bytes and then the end: after the short read, the next read returns zero, which
    // ReadExactly reports as kEndOfFile.
    pipe.write.reset();
    char got[4];
    const auto result = ReadExactly(pipe.read.get(), got, sizeof got);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, kEndOfFile);
}

TEST(RetryIo, SendingToAClosedPeerIsEpipeNotSigpipe) {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    UniqueFd mine(fds[0]);
    UniqueFd peer(fds[1]);
    // With the peer closed, send fails with EPIPE, and MSG_NOSIGNAL keeps SIGPIPE from ending the
    // test process.
    peer.reset();
    const auto result = SendAll(mine.get(), "x", 1);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, EPIPE);
}

TEST(RetryIo, ABadDescriptorIsItsErrno) {
    EXPECT_EQ(WriteAll(-1, "x").error().code, EBADF);
    EXPECT_EQ(ReadToEnd(-1).error().code, EBADF);
}

TEST(RetryIo, RetryOnInterruptRepeatsOnlyEintr) {
    int calls = 0;
    const int result = RetryOnInterrupt([&] {
        ++calls;
        // Fails twice with EINTR and then with EAGAIN, which must end the retries after the third
        // call.
        errno = calls < 3 ? EINTR : EAGAIN;
        return -1;
    });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace quorvel::base
