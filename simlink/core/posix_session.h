#pragma once
// The POSIX stand-in of the Windows desktop session that the link needs:
// a "window" is a Unix domain socket named after its class, a global atom is a
// small file holding its name, a registered message id is derived from the
// name, and the shared memory is a POSIX shared-memory object. The client's
// transport and the stand-in simulator both go through these definitions.

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel::simlink::posix {

// Where windows and atoms live: dir when given, else a folder in the user's
// runtime directory (or /tmp). The folder is made when missing; nothing when
// it isn't the user's alone (private_entry.h).
std::optional<std::string> SessionDir(const std::string& dir);

std::string WindowPath(const std::string& sessionDir, const std::string& windowClass);
std::string AtomPath(const std::string& sessionDir, std::uint16_t atom);
// The shared-memory object's name for an area name.
std::string SharedMemoryName(const std::string& areaName);

// The same id in every process, in the range Windows uses for registered
// messages.
std::uint32_t MessageIdFor(const std::string& name);

// The name an atom stands for, or nothing when there is no such atom or its
// file isn't the user's alone.
std::optional<std::string> AtomName(const std::string& sessionDir, std::uint16_t atom);

// What travels over a window's socket: a message, and the window's answer
// carrying the same sequence number.
struct MessageFrame {
    std::uint32_t sequence;
    std::uint32_t message;
    std::uint64_t wParam;
    std::int64_t lParam;
};

struct AnswerFrame {
    std::uint32_t sequence;
    std::uint32_t unused;
    std::int64_t answer;
};

// Descriptors are held by base::UniqueFd; frames travel with base::SendAll
// (never SIGPIPE) and base::ReadExactly.

}  // namespace quorvel::simlink::posix
