#pragma once
// The operating-system services the simulator link runs on: finding the
// simulator's window, a registered message, a global atom, a named block of
// shared memory and a blocking message send with a timeout. The Win32
// implementation calls the Windows API; the POSIX one is a stand-in of our own
// with the same behaviour, so the client above it is the same on both.

#include <cstdint>
#include <memory>
#include <string>

namespace quorvel::simlink {

using WindowHandle = std::uintptr_t;  // 0: no window

// A reference to a global atom; releasing the object deletes the reference.
class Atom {
  public:
    virtual ~Atom() = default;
    virtual std::uint16_t value() const = 0;
};

// A view of a shared-memory object, unmapped when released.
class View {
  public:
    virtual ~View() = default;
    virtual std::byte* data() const = 0;
};

// A named shared-memory object, closed when released.
class Mapping {
  public:
    virtual ~Mapping() = default;
    // The whole object mapped for writing, or nullptr.
    virtual std::unique_ptr<View> MapWhole() = 0;
};

struct CreatedMapping {
    std::unique_ptr<Mapping> mapping;  // nullptr when creation failed
    bool alreadyExisted = false;       // the name was taken before this call
};

struct SendOutcome {
    bool handled = false;         // the window handled the message in time
    std::intptr_t answer = 0;     // its answer, when handled
    std::uint32_t lastError = 0;  // the system's error for a failed send
};

class Transport {
  public:
    virtual ~Transport() = default;

    // A top-level window of this class, or 0.
    virtual WindowHandle FindTopWindow(const std::string& windowClass) = 0;
    // The same non-zero id in every process for the same name; 0 on failure.
    virtual std::uint32_t RegisterMessage(const std::string& name) = 0;
    virtual std::uint32_t CurrentProcessId() = 0;
    // nullptr when the atom could not be added.
    virtual std::unique_ptr<Atom> AddGlobalAtom(const std::string& name) = 0;
    virtual CreatedMapping CreateMapping(const std::string& name, std::uint32_t size) = 0;
    // Blocks until the window has handled the message or timeoutMs has passed.
    virtual SendOutcome Send(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam, std::uint32_t timeoutMs) = 0;
    virtual void Pause(std::uint32_t milliseconds) = 0;
};

// The transport of the platform the program is built for. sessionDir is where
// the POSIX stand-in keeps its windows and atoms (empty: the user's runtime
// folder); Windows has one namespace per desktop session and ignores it.
std::unique_ptr<Transport> MakePlatformTransport(const std::string& sessionDir = {});

}  // namespace quorvel::simlink
