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

// Atom: a reference to a global atom.
// What it owns: one reference (GlobalAddAtomA on Windows; the atom's file in
// the session folder on POSIX).
// What fails: adding it, in Transport::AddGlobalAtom, which then returns
// nullptr; an Atom that exists holds its reference.
// Destructor: deletes the reference (GlobalDeleteAtom; unlink of the file);
// a failure there is ignored, as nothing can act on it; never throws.
class Atom {
  public:
    virtual ~Atom() = default;
    virtual std::uint16_t value() const = 0;
};

// View: the whole shared-memory object mapped into this process.
// What it owns: one mapping of memory (MapViewOfFile; mmap).
// What fails: mapping, in Mapping::MapWhole, which then returns nullptr.
// Destructor: unmaps (UnmapViewOfFile; munmap), ignoring a failure; never
// throws. Release it before the Mapping it was made from.
class View {
  public:
    virtual ~View() = default;
    virtual std::byte* data() const = 0;
};

// Mapping: a named shared-memory object.
// What it owns: the object's handle (CreateFileMappingA; the shm_open
// descriptor, held by base::UniqueFd, and on POSIX the name itself and a lock
// on the object that tells a live creator from one that was killed).
// What fails: creating it, in Transport::CreateMapping (nullptr, or
// alreadyExisted for a name that a live mapping holds; on POSIX an object of
// this user's that nobody holds is a killed creator's and is made anew).
// Destructor: closes the handle (CloseHandle; close and shm_unlink), so the
// name is free again once the last handle goes; never throws.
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

// Transport: the link's way to the system's services.
// What it owns: on Windows nothing (window handles are the system's); on
// POSIX the session folder's name and one connection per window found, which
// is the window's handle until the window goes.
// What fails: each call, as its comment says; none throws. A POSIX session
// folder that isn't this user's alone is refused once, at construction: no
// window is found in it, ever.
// Destructor: closes the connections; never throws. Atoms and mappings made
// through it own themselves and may outlive it.
class Transport {
  public:
    virtual ~Transport() = default;

    // A top-level window of this class, or 0.
    virtual WindowHandle FindTopWindow(const std::string& windowClass) = 0;
    // Whether a window found earlier is still there; asks nothing of it, so
    // it answers at once also when the window's owner hangs.
    virtual bool WindowExists(WindowHandle window) = 0;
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
