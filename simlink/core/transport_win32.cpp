// The link's transport on Windows: user32 and kernel32, ANSI forms.

#include "simlink/core/transport.h"

#include <windows.h>

namespace quorvel::simlink {

namespace {

// Owns one reference to a global atom: GlobalAddAtomA in AddGlobalAtom takes it and the
// destructor's GlobalDeleteAtom gives it back, so each live Win32Atom keeps the name registered.
class Win32Atom final : public Atom {
  public:
    explicit Win32Atom(ATOM atom) : atom_(atom) {}
    ~Win32Atom() override { GlobalDeleteAtom(atom_); }
    std::uint16_t value() const override { return atom_; }

  private:
    ATOM atom_;
};

class Win32View final : public View {
  public:
    explicit Win32View(void* start) : start_(start) {}
    ~Win32View() override { UnmapViewOfFile(start_); }
    std::byte* data() const override { return static_cast<std::byte*>(start_); }

  private:
    void* start_;
};

class Win32Mapping final : public Mapping {
  public:
    explicit Win32Mapping(HANDLE handle) : handle_(handle) {}
    ~Win32Mapping() override { CloseHandle(handle_); }

    // A length of zero maps from offset 0 to the end of the mapping object, so the view covers the
    // whole size given to CreateMapping; a failed map returns null and no view is made.
    std::unique_ptr<View> MapWhole() override {
        void* start = MapViewOfFile(handle_, FILE_MAP_WRITE, 0, 0, 0);
        if (start == nullptr) {
            return nullptr;
        }
        return std::make_unique<Win32View>(start);
    }

  private:
    HANDLE handle_;
};

class Win32Transport final : public Transport {
  public:
    // With no parent and no child-after, FindWindowExA searches top-level windows only; the null
    // title matches any title, so only the class decides, and no match gives 0.
    WindowHandle FindTopWindow(const std::string& windowClass) override {
        return reinterpret_cast<WindowHandle>(
            FindWindowExA(nullptr, nullptr, windowClass.c_str(), nullptr));
    }

    bool WindowExists(WindowHandle window) override {
        return IsWindow(reinterpret_cast<HWND>(window)) != 0;
    }

    std::uint32_t RegisterMessage(const std::string& name) override {
        return RegisterWindowMessageA(name.c_str());
    }

    std::uint32_t CurrentProcessId() override { return GetCurrentProcessId(); }

    // For a name already in the global table, GlobalAddAtomA returns the same atom with its
    // reference count raised, so two links asking for one name both get that value.
    std::unique_ptr<Atom> AddGlobalAtom(const std::string& name) override {
        const ATOM atom = GlobalAddAtomA(name.c_str());
        if (atom == 0) {
            return nullptr;
        }
        return std::make_unique<Win32Atom>(atom);
    }

    CreatedMapping CreateMapping(const std::string& name, std::uint32_t size) override {
        HANDLE handle = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size,
                                           name.c_str());
        // Read before anything else can reset the thread's last error; ERROR_ALREADY_EXISTS means
        // the handle opened a mapping someone else made, which is still returned, marked as
        // existing.
        const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
        if (handle == nullptr) {
            return CreatedMapping{};
        }
        return CreatedMapping{std::make_unique<Win32Mapping>(handle), existed};
    }

    SendOutcome Send(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                     std::intptr_t lParam, std::uint32_t timeoutMs) override {
        DWORD_PTR answer = 0;
        // SMTO_BLOCK keeps this thread from handling other messages while it waits; a result of 0
        // covers both failure and timeout, and GetLastError tells them apart for the caller.
        const LRESULT handled = SendMessageTimeoutA(reinterpret_cast<HWND>(window), message, wParam,
                                                    lParam, SMTO_BLOCK, timeoutMs, &answer);
        if (handled == 0) {
            return SendOutcome{false, 0, GetLastError()};
        }
        return SendOutcome{true, static_cast<std::intptr_t>(answer), 0};
    }

    void Pause(std::uint32_t milliseconds) override { Sleep(milliseconds); }
};

}  // namespace

// The session directory has no use here: windows, atoms and mappings live in the user's desktop
// session.
std::unique_ptr<Transport> MakePlatformTransport(const std::string&) {
    return std::make_unique<Win32Transport>();
}

}  // namespace quorvel::simlink
