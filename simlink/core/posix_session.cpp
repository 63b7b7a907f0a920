// Names and framing of the POSIX stand-in session.

#include "simlink/core/posix_session.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "simlink/core/private_entry.h"

namespace quorvel::simlink::posix {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            close(fd_);
        }
        fd_ = other.release();
    }
    return *this;
}

// Closing can only fail for a descriptor already gone; nothing to do then.
UniqueFd::~UniqueFd() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

std::optional<std::string> SessionDir(const std::string& dir) {
    std::string session = dir;
    if (session.empty()) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        const std::string base = runtime != nullptr && runtime[0] != '\0' ? runtime : "/tmp";
        session = base + "/quorvel-session-" + std::to_string(getuid());
    }
    if (!PrivateFolder(session)) {
        return std::nullopt;
    }
    return session;
}

std::string WindowPath(const std::string& sessionDir, const std::string& windowClass) {
    return sessionDir + "/window." + windowClass;
}

std::string AtomPath(const std::string& sessionDir, std::uint16_t atom) {
    char name[16];
    std::snprintf(name, sizeof name, "/atom.%04X", static_cast<unsigned>(atom));
    return sessionDir + name;
}

std::string SharedMemoryName(const std::string& areaName) {
    return "/" + areaName;
}

std::uint32_t MessageIdFor(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    return 0xC000u + hash % 0x4000u;
}

std::optional<std::string> AtomName(const std::string& sessionDir, std::uint16_t atom) {
    const UniqueFd fd(open(AtomPath(sessionDir, atom).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat info {};
    if (!fd.valid() || fstat(fd.get(), &info) != 0 || !PrivateEntry(info, S_IFREG)) {
        return std::nullopt;
    }
    char buffer[256];
    const ssize_t got = read(fd.get(), buffer, sizeof buffer);
    if (got <= 0) {
        return std::nullopt;
    }
    return std::string(buffer, static_cast<std::size_t>(got));
}

bool SendAll(int fd, const void* data, std::size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t sent = send(fd, at, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        at += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool ReceiveAll(int fd, void* data, std::size_t size) {
    char* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = recv(fd, at, size, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace quorvel::simlink::posix
