// The stand-in simulator's "window" on POSIX: a Unix domain socket named
// after the window class, served by one thread like a window's message loop.

#include "simlink/sim/sim_host.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/retry_io.h"
#include "base/unique_fd.h"
#include "simlink/core/posix_session.h"
#include "simlink/core/private_entry.h"
#include "simlink/core/records.h"

namespace quorvel::simlink::sim {

namespace {

using base::UniqueFd;

// Tells one request area from a later one of the same name: a client given
// the process id of a killed one makes its area anew under the same atom.
// Device and inode suffice: while an old area is mapped here, its inode can't
// be given to a new one.
struct AreaIdentity {
    dev_t device;
    ino_t inode;

    static AreaIdentity Of(const struct stat& info) {
        return AreaIdentity{info.st_dev, info.st_ino};
    }
    bool operator==(const AreaIdentity&) const = default;
};

// A client's request area, kept mapped while it stays the same object, so
// that a message costs a look at the atom and the area rather than a new
// mapping.
class MappedArea {
  public:
    MappedArea(void* start, AreaIdentity area) : start_(start), area_(area) {}
    MappedArea(MappedArea&& other) noexcept
        : start_(std::exchange(other.start_, nullptr)), area_(other.area_) {}
    MappedArea(const MappedArea&) = delete;
    MappedArea& operator=(const MappedArea&) = delete;
    MappedArea& operator=(MappedArea&&) = delete;
    ~MappedArea() {
        if (start_ != nullptr) {
            munmap(start_, kAreaSize);
        }
    }

    bool Is(const AreaIdentity& area) const { return area_ == area; }
    std::byte* data() const { return static_cast<std::byte*>(start_); }

  private:
    void* start_;
    AreaIdentity area_;
};

// Removes the window's socket file when the window goes.
struct WindowFile {
    std::string path;
    ~WindowFile() {
        if (!path.empty()) {
            unlink(path.c_str());
        }
    }
};

class Host {
  public:
    explicit Host(SimState& state)
        : state_(state),
          session_(posix::SessionDir(state.options.sessionDir)),
          message_(posix::MessageIdFor(kMessageName)) {}

    bool Open() {
        if (!session_) {
            std::fprintf(stderr, "quorvel_sim: the session folder is not the user's alone\n");
            return false;
        }
        const std::string path = posix::WindowPath(*session_, state_.options.windowClass);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path) {
            std::fprintf(stderr, "quorvel_sim: window path too long: %s\n", path.c_str());
            return false;
        }
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        listener_ = UniqueFd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        const auto* raw = reinterpret_cast<const sockaddr*>(&address);
        if (connect(listener_.get(), raw, sizeof address) == 0) {
            std::fprintf(stderr, "quorvel_sim: a window of class %s exists already\n",
                         state_.options.windowClass.c_str());
            return false;
        }
        listener_ = UniqueFd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        unlink(path.c_str());  // left behind by a stand-in that was killed
        // Linux gives the socket file the mode of the unbound socket, so the
        // window is never open to others, not even for a moment.
        if (fchmod(listener_.get(), 0600) != 0 || bind(listener_.get(), raw, sizeof address) != 0 ||
            listen(listener_.get(), 16) != 0) {
            std::perror("quorvel_sim: window socket");
            return false;
        }
        windowFile_.path = path;
        return OpenSignals();
    }

    void Run() {
        using Clock = std::chrono::steady_clock;
        const double quitAfter = state_.options.quitAfterSeconds;
        const auto quitAt = state_.started + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(quitAfter));
        for (;;) {
            int timeout = -1;
            if (quitAfter > 0) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(quitAt - Clock::now());
                if (left.count() <= 0) {
                    return;
                }
                timeout = static_cast<int>(left.count());
            }
            std::vector<pollfd> fds{{signals_.get(), POLLIN, 0}, {listener_.get(), POLLIN, 0}};
            for (const UniqueFd& client : clients_) {
                fds.push_back(pollfd{client.get(), POLLIN, 0});
            }
            if (poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) {
                return;
            }
            if (fds[0].revents != 0) {
                return;
            }
            HandleClients(fds);
            if (fds[1].revents != 0) {
                UniqueFd client(accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
                if (client.valid()) {
                    clients_.push_back(std::move(client));
                }
            }
        }
    }

  private:
    bool OpenSignals() {
        sigset_t stop;
        sigemptyset(&stop);
        sigaddset(&stop, SIGTERM);
        sigaddset(&stop, SIGINT);
        sigprocmask(SIG_BLOCK, &stop, nullptr);
        signals_ = UniqueFd(signalfd(-1, &stop, SFD_CLOEXEC));
        return signals_.valid();
    }

    void HandleClients(const std::vector<pollfd>& fds) {
        std::vector<UniqueFd> alive;
        for (std::size_t i = 0; i < clients_.size(); ++i) {
            const pollfd& ready = fds[i + 2];
            if (ready.revents == 0 || HandleMessage(ready.fd)) {
                alive.push_back(std::move(clients_[i]));
            }
        }
        clients_ = std::move(alive);
    }

    // False when the client has gone.
    bool HandleMessage(int fd) {
        posix::MessageFrame frame{};
        if (!base::ReadExactly(fd, &frame, sizeof frame)) {
            return false;
        }
        if (frame.message == message_ && state_.options.hang) {
            return true;
        }
        posix::AnswerFrame answer{frame.sequence, 0, 0};
        if (frame.message == message_) {
            if (std::byte* area = FindArea(static_cast<std::uint16_t>(frame.wParam))) {
                answer.answer = ServeMessage(state_, area);
            }
        }
        return base::SendAll(fd, &answer, sizeof answer).ok();
    }

    std::byte* FindArea(std::uint16_t atom) {
        const auto name = posix::AtomName(*session_, atom);
        if (!name) {
            return nullptr;
        }
        UniqueFd fd(shm_open(posix::SharedMemoryName(*name).c_str(), O_RDWR, 0));
        struct stat info {};
        if (!fd.valid() || fstat(fd.get(), &info) != 0 || !posix::PrivateEntry(info, S_IFREG) ||
            info.st_size < static_cast<off_t>(kAreaSize)) {
            return nullptr;
        }
        const AreaIdentity identity = AreaIdentity::Of(info);
        const auto cached = areas_.find(atom);
        if (cached != areas_.end() && cached->second.Is(identity)) {
            return cached->second.data();
        }
        areas_.erase(atom);
        void* start = mmap(nullptr, kAreaSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd.get(), 0);
        if (start == MAP_FAILED) {
            return nullptr;
        }
        return areas_.emplace(atom, MappedArea(start, identity)).first->second.data();
    }

    SimState& state_;
    std::optional<std::string> session_;
    std::uint32_t message_;
    WindowFile windowFile_;
    UniqueFd listener_;
    UniqueFd signals_;
    std::vector<UniqueFd> clients_;
    std::map<std::uint16_t, MappedArea> areas_;
};

}  // namespace

int RunSimulatorHost(SimState& state) {
    Host host(state);
    if (!host.Open()) {
        return 1;
    }
    host.Run();
    return 0;
}

}  // namespace quorvel::simlink::sim
