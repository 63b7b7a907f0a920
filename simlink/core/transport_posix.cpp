// The link's transport on POSIX systems, over the stand-in session of
// posix_session.h.

#include "simlink/core/transport.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <thread>

#include "base/retry_io.h"
#include "base/unique_fd.h"
#include "simlink/core/posix_session.h"
#include "simlink/core/private_entry.h"

namespace quorvel::simlink {

namespace {

using base::UniqueFd;

class PosixAtom final : public Atom {
  public:
    PosixAtom(std::string path, std::uint16_t value) : path_(std::move(path)), value_(value) {}
    ~PosixAtom() override { unlink(path_.c_str()); }
    std::uint16_t value() const override { return value_; }

  private:
    std::string path_;
    std::uint16_t value_;
};

class PosixView final : public View {
  public:
    PosixView(void* start, std::size_t size) : start_(start), size_(size) {}
    ~PosixView() override { munmap(start_, size_); }
    std::byte* data() const override { return static_cast<std::byte*>(start_); }

  private:
    void* start_;
    std::size_t size_;
};

// The creator owns the name: releasing the mapping removes it, as Windows
// forgets a name once its last handle is closed.
class PosixMapping final : public Mapping {
  public:
    PosixMapping(UniqueFd fd, std::string name, std::size_t size)
        : fd_(std::move(fd)), name_(std::move(name)), size_(size) {}
    ~PosixMapping() override { shm_unlink(name_.c_str()); }

    std::unique_ptr<View> MapWhole() override {
        void* start = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd_.get(), 0);
        if (start == MAP_FAILED) {
            return nullptr;
        }
        return std::make_unique<PosixView>(start, size_);
    }

  private:
    UniqueFd fd_;
    std::string name_;
    std::size_t size_;
};

// A request area is named after its creator's process id, and a killed
// creator leaves it behind: a later process given the same id would find its
// name taken and never open a link again. The creator holds a lock on its
// area for as long as it lives, so an area of this user's that nobody holds
// is such a leftover, and goes. One that a live link holds stays, as on
// Windows, where the name lives as long as its creator.
bool RemoveLeftover(const std::string& shmName) {
    const UniqueFd fd(shm_open(shmName.c_str(), O_RDWR, 0));
    struct stat info {};
    return fd.valid() && fstat(fd.get(), &info) == 0 && info.st_uid == geteuid() &&
           flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && shm_unlink(shmName.c_str()) == 0;
}

UniqueFd CreateHeldArea(const std::string& shmName) {
    UniqueFd fd(shm_open(shmName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600));
    if (fd.valid() && flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        shm_unlink(shmName.c_str());
        return UniqueFd();
    }
    return fd;
}

UniqueFd ConnectTo(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return UniqueFd();
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    UniqueFd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid() ||
        connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return UniqueFd();
    }
    return fd;
}

// A connection whose peer has closed reads as end of file at once.
bool PeerGone(int fd) {
    pollfd probe{fd, POLLIN, 0};
    if (poll(&probe, 1, 0) <= 0) {
        return false;
    }
    if ((probe.revents & (POLLHUP | POLLERR)) != 0) {
        return true;
    }
    char byte;
    return recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// Another user's socket, or one others may reach, is nobody's window.
UniqueFd ConnectToPrivate(const std::string& path) {
    if (!posix::PrivateEntry(path, S_IFSOCK)) {
        return UniqueFd();
    }
    return ConnectTo(path);
}

// A found window is the connection to it: a window that goes away leaves its
// handle dead, and every later send to it fails.
struct WindowConnection {
    std::string path;
    UniqueFd fd;
};

class PosixTransport final : public Transport {
  public:
    explicit PosixTransport(const std::string& sessionDir)
        : session_(posix::SessionDir(sessionDir)) {}

    WindowHandle FindTopWindow(const std::string& windowClass) override {
        if (!session_) {
            return 0;
        }
        const std::string path = posix::WindowPath(*session_, windowClass);
        for (auto it = windows_.begin(); it != windows_.end();) {
            if (it->second.path != path) {
                ++it;
            } else if (PeerGone(it->second.fd.get())) {
                it = windows_.erase(it);
            } else {
                return it->first;
            }
        }
        UniqueFd fd = ConnectToPrivate(path);
        if (!fd.valid()) {
            return 0;
        }
        const WindowHandle handle = ++lastHandle_;
        windows_.emplace(handle, WindowConnection{path, std::move(fd)});
        return handle;
    }

    bool WindowExists(WindowHandle window) override {
        const auto found = windows_.find(window);
        return found != windows_.end() && !PeerGone(found->second.fd.get());
    }

    std::uint32_t RegisterMessage(const std::string& name) override {
        return posix::MessageIdFor(name);
    }

    std::uint32_t CurrentProcessId() override { return static_cast<std::uint32_t>(getpid()); }

    std::unique_ptr<Atom> AddGlobalAtom(const std::string& name) override {
        if (!session_) {
            return nullptr;
        }
        // String atoms live in 0xC000-0xFFFF; start where the name hashes to
        // and take the first free number, or the one already holding the name.
        const std::uint32_t start = posix::MessageIdFor(name) - 0xC000u;
        for (std::uint32_t probe = 0; probe < 0x4000u; ++probe) {
            const auto atom = static_cast<std::uint16_t>(0xC000u + (start + probe) % 0x4000u);
            const std::string path = posix::AtomPath(*session_, atom);
            UniqueFd fd(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
            if (fd.valid()) {
                if (!base::WriteAll(fd.get(), name)) {
                    unlink(path.c_str());
                    return nullptr;
                }
                return std::make_unique<PosixAtom>(path, atom);
            }
            if (errno != EEXIST) {
                return nullptr;
            }
            if (posix::AtomName(*session_, atom) == name) {
                return std::make_unique<PosixAtom>(path, atom);
            }
        }
        return nullptr;
    }

    CreatedMapping CreateMapping(const std::string& name, std::uint32_t size) override {
        const std::string shmName = posix::SharedMemoryName(name);
        UniqueFd fd = CreateHeldArea(shmName);
        bool taken = !fd.valid() && errno == EEXIST;
        if (taken && RemoveLeftover(shmName)) {
            fd = CreateHeldArea(shmName);
            taken = !fd.valid() && errno == EEXIST;
        }
        if (!fd.valid()) {
            return CreatedMapping{nullptr, taken};
        }
        if (ftruncate(fd.get(), size) != 0) {
            shm_unlink(shmName.c_str());
            return CreatedMapping{};
        }
        auto mapping = std::make_unique<PosixMapping>(std::move(fd), shmName, size);
        return CreatedMapping{std::move(mapping), false};
    }

    SendOutcome Send(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                     std::intptr_t lParam, std::uint32_t timeoutMs) override {
        const auto found = windows_.find(window);
        if (found == windows_.end()) {
            return SendOutcome{false, 0, kInvalidWindowHandle};
        }
        const int fd = found->second.fd.get();
        const posix::MessageFrame frame{++sequence_, message, wParam, lParam};
        if (const auto sent = base::SendAll(fd, &frame, sizeof frame); !sent) {
            const int code = sent.error().code;
            return SendOutcome{false, 0, static_cast<std::uint32_t>(code > 0 ? code : EPIPE)};
        }
        return AwaitAnswer(fd, frame.sequence, timeoutMs);
    }

    void Pause(std::uint32_t milliseconds) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

  private:
    // The error Windows gives for a handle that names no window.
    static constexpr std::uint32_t kInvalidWindowHandle = 1400;

    // Answers to earlier sends that timed out arrive late; they are dropped.
    static SendOutcome AwaitAnswer(int fd, std::uint32_t sequence, std::uint32_t timeoutMs) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd ready{fd, POLLIN, 0};
            const int polled =
                poll(&ready, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
            if (polled < 0 && errno == EINTR) {
                continue;
            }
            if (polled <= 0) {
                return SendOutcome{false, 0, static_cast<std::uint32_t>(ETIMEDOUT)};
            }
            posix::AnswerFrame answer{};
            if (!base::ReadExactly(fd, &answer, sizeof answer)) {
                return SendOutcome{false, 0, static_cast<std::uint32_t>(ECONNRESET)};
            }
            if (answer.sequence == sequence) {
                return SendOutcome{true, static_cast<std::intptr_t>(answer.answer), 0};
            }
        }
    }

    std::optional<std::string> session_;  // nothing: refused, no window is found
    std::map<WindowHandle, WindowConnection> windows_;
    WindowHandle lastHandle_ = 0;
    std::uint32_t sequence_ = 0;
};

}  // namespace

std::unique_ptr<Transport> MakePlatformTransport(const std::string& sessionDir) {
    return std::make_unique<PosixTransport>(sessionDir);
}

}  // namespace quorvel::simlink
