/*
 * Implements the test transport over a FakeSystem that every fake object holds by reference, so
 * each call reads the switches a test has set and bumps its counters. Atoms, mappings and views
 * count themselves up in their constructors and down in their destructors, which lets a test check
 * that the client released everything. A view also publishes its bytes as system.area, and Send
 * refuses to serve while that pointer is null. For the registered message carrying the fake atom's
 * value, Send runs the simulator's handler on the area and then calls the afterServe hook.
 */
#include "simlink/tests/fake_transport.h"

#include <vector>

#include "simlink/core/records.h"

namespace quorvel::simlink::testing {

namespace {

constexpr std::uint16_t kFakeAtom = 0xC123;

class FakeAtom final : public Atom {
  public:
    explicit FakeAtom(int& live) : live_(live) { ++live_; }
    ~FakeAtom() override { --live_; }
    std::uint16_t value() const override { return kFakeAtom; }

  private:
    int& live_;
};

class FakeView final : public View {
  public:
    FakeView(FakeSystem& system, std::byte* start) : system_(system), start_(start) {
        ++system_.liveViews;
        // area is the one pointer Send serves on. Destroying the view clears it, and from then on
        // Send fails with sendError.
        system_.area = start_;
    }
    ~FakeView() override {
        --system_.liveViews;
        system_.area = nullptr;
    }
    std::byte* data() const override { return start_; }

  private:
    FakeSystem& system_;
    std::byte* start_;
};

class FakeMapping final : public Mapping {
  public:
    // The mapping owns kAreaSize bytes, so a view's pointer stays valid for as long as the mapping
    // lives.
    explicit FakeMapping(FakeSystem& system) : system_(system), bytes_(kAreaSize) {
        ++system_.liveMappings;
    }
    ~FakeMapping() override { --system_.liveMappings; }
    std::unique_ptr<View> MapWhole() override {
        if (system_.viewFails) {
            return nullptr;
        }
        return std::make_unique<FakeView>(system_, bytes_.data());
    }

  private:
    FakeSystem& system_;
    std::vector<std::byte> bytes_;
};

class FakeTransport final : public Transport {
  public:
    explicit FakeTransport(FakeSystem& system) : system_(system) {}

    WindowHandle FindTopWindow(const std::string& windowClass) override {
        // The handle is returned for any class found in the set, so a test picks the fallback
        // class just by replacing the set's contents. Zero means no window was found.
        return system_.windowClasses.count(windowClass) != 0 ? system_.windowHandle : 0;
    }
    bool WindowExists(WindowHandle window) override {
        return !system_.windowClasses.empty() && window == system_.windowHandle;
    }
    std::uint32_t RegisterMessage(const std::string&) override {
        return system_.registerFails ? 0 : 0xC0DE;
    }
    std::uint32_t CurrentProcessId() override { return 0x1A2B; }
    std::unique_ptr<Atom> AddGlobalAtom(const std::string&) override {
        return system_.atomFails ? nullptr : std::make_unique<FakeAtom>(system_.liveAtoms);
    }
    CreatedMapping CreateMapping(const std::string&, std::uint32_t) override {
        if (system_.mappingFails) {
            return CreatedMapping{};
        }
        return CreatedMapping{std::make_unique<FakeMapping>(system_), system_.mappingExists};
    }
    SendOutcome Send(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                     std::intptr_t, std::uint32_t timeoutMs) override {
        ++system_.sends;
        // The order of these checks fixes which error wins: a missing window beats a hang, and a
        // hang beats a plain failure.
        if (!WindowExists(window)) {
            return SendOutcome{false, 0, kInvalidWindowHandle};
        }
        if (system_.sendHangs) {
            system_.waited += std::chrono::milliseconds(timeoutMs);
            return SendOutcome{false, 0, kTimeout};
        }
        if (system_.sendFails || system_.area == nullptr) {
            return SendOutcome{false, 0, system_.sendError};
        }
        // Any other message or wParam counts as delivered, with a zero answer, and leaves the area
        // untouched.
        if (message != 0xC0DE || wParam != kFakeAtom) {
            return SendOutcome{true, 0, 0};
        }
        const std::int64_t answer = sim::ServeMessage(system_.simulator, system_.area);
        if (system_.afterServe) {
            system_.afterServe(system_.area);
        }
        return SendOutcome{true, static_cast<std::intptr_t>(answer), 0};
    }
    void Pause(std::uint32_t milliseconds) override {
        ++system_.pauses;
        system_.waited += std::chrono::milliseconds(milliseconds);
    }

  private:
    static constexpr std::uint32_t kInvalidWindowHandle = 1400;
    static constexpr std::uint32_t kTimeout = 1460;

    FakeSystem& system_;
};

}  // namespace

std::unique_ptr<Transport> MakeFakeTransport(FakeSystem& system) {
    return std::make_unique<FakeTransport>(system);
}

}  // namespace quorvel::simlink::testing
