// Names and framing of the POSIX stand-in session.

#include "simlink/core/posix_session.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/retry_io.h"
#include "base/unique_fd.h"
#include "simlink/core/private_entry.h"

namespace quorvel::simlink::posix {

std::optional<std::string> SessionDir(const std::string& dir) {
    std::string session = dir;
    // Without a dir, uid 1000 and no XDG_RUNTIME_DIR give "/tmp/quorvel-session-1000"; a given dir
    // is checked the same way.
    if (session.empty()) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        // An empty XDG_RUNTIME_DIR counts as unset.
        const std::string base = runtime != nullptr && runtime[0] != '\0' ? runtime : "/tmp";
        session = base + "/quorvel-session-" + std::to_string(getuid());
    }
    if (!PrivateFolder(session)) {
        return std::nullopt;
    }
    return session;
}

std::string WindowPath(const std::string& sessionDir, const std::string& windowClass) {
    // The window class is appended as is, e.g. "<dir>/window.UIPCMAIN".
    return sessionDir + "/window." + windowClass;
}

std::string AtomPath(const std::string& sessionDir, std::uint16_t atom) {
    char name[16];
    // Four upper-case hex digits, zero-padded: atom 0x00AB gives "/atom.00AB", well inside the 16
    // bytes.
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
    // hash % 0x4000 keeps the id within 0xC000 to 0xFFFF, so it is never 0.
    return 0xC000u + hash % 0x4000u;
}

std::optional<std::string> AtomName(const std::string& sessionDir, std::uint16_t atom) {
    const base::UniqueFd fd(
        open(AtomPath(sessionDir, atom).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat info {};
    if (!fd.valid() || fstat(fd.get(), &info) != 0 || !PrivateEntry(info, S_IFREG)) {
        return std::nullopt;
    }
    auto name = base::ReadToEnd(fd.get());
    // An empty atom file counts as no atom.
    if (!name.ok() || name.value().empty()) {
        return std::nullopt;
    }
    return std::move(name).value();
}

}  // namespace quorvel::simlink::posix
