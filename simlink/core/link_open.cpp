// Opening and closing the link to the simulator.

#include <cstdio>

#include "simlink/core/link.h"

namespace quorvel::simlink {

// The default constructor hands a transport made for the platform, with the default session
// folder, to the constructor below.
LinkState::LinkState() : LinkState(MakePlatformTransport()) {}

// Only stores the transport and timing; opening the link is left to TryOpenLink or OpenLink.
LinkState::LinkState(std::unique_ptr<Transport> t, LinkTiming linkTiming)
    : transport(std::move(t)), timing(linkTiming) {}

// The view goes before the mapping it was made from.
LinkState::~LinkState() {
    // CloseLink resets the view before the mapping, which keeps the order asked for above.
    CloseLink(*this);
}

std::string RequestAreaName(std::uint32_t processId) {
    char name[24];  // the longest name, with its terminating zero
    // With kMessageName's 12 characters, a colon, at most 8 hex digits and ":1", a process id of
    // 0x1A2B gives "FSASMLIB:IPC:1A2B:1", and the longest id fills the 24 bytes exactly.
    std::snprintf(name, sizeof name, "%s:%X:1", kMessageName, static_cast<unsigned>(processId));
    return name;
}

void ResetLink(LinkState& link) {
    CloseLink(link);
}

void CloseLink(LinkState& link) {
    link.windowHandle = 0;
    link.messageId = 0;
    link.cursor = nullptr;
    link.readTargetCount = 0;
    // Resets the atom, then the view, then the mapping; a second call changes nothing, as
    // resetting an empty pointer does nothing.
    link.atom.reset();
    link.view.reset();
    link.mapping.reset();
}

namespace {

LinkOutcome Fail(LinkState& link, LinkResult code, const char* message) {
    // Closes whatever the open got so far, so a failed open leaves no atom, view or mapping
    // behind.
    CloseLink(link);
    return base::Error{code, message};
}

// One round of the version query; the error of the first step that fails.
LinkOutcome QueryVersions(LinkState& link, int attempt) {
    if (auto read = TryQueueRead(link, kInterfaceVersionOffset, 4, &link.InterfaceVersion); !read) {
        return read;
    }
    if (auto read = TryQueueRead(link, kSimulatorVersionOffset, 4, &link.SimulatorVersion); !read) {
        return read;
    }
    // A failed write ends the round only on attempt 1; on later attempts the two reads already
    // queued are still exchanged without it.
    if (auto write = TryQueueWrite(link, kClientVersionOffset, 2, &link.ClientVersionWord);
        !write && attempt == 1) {
        return write;
    }
    // A malformed answer is BadAnswer here; it must not read as success.
    if (auto exchanged = TryExchangeRequests(link); !exchanged) {
        return exchanged;
    }
    link.transport->Pause(link.timing.pauseMs);
    return {};
}

}  // namespace

LinkOutcome TryOpenLink(LinkState& link, std::uint32_t requiredVersion) {
    // Zeroed first, as the attempt loop below runs only while either is still 0.
    link.InterfaceVersion = 0;
    link.SimulatorVersion = 0;
    if (LinkOpen(link)) {
        return base::Error{LinkResult::AlreadyOpen, "the link is open"};
    }
    Transport& os = *link.transport;
    bool foundByFallback = false;
    link.windowHandle = os.FindTopWindow(kPrimaryWindowClass);
    if (link.windowHandle == 0) {
        link.windowHandle = os.FindTopWindow(kFallbackWindowClass);
        // The fallback class only changes which bad-version code is reported.
        foundByFallback = true;
    }
    if (link.windowHandle == 0) {
        return base::Error{LinkResult::NoWindow, "no simulator window"};
    }
    link.messageId = os.RegisterMessage(kMessageName);
    if (link.messageId == 0) {
        return base::Error{LinkResult::MessageNotRegistered, "message not registered"};
    }
    const std::string name = RequestAreaName(os.CurrentProcessId());
    link.atom = os.AddGlobalAtom(name);
    if (!link.atom) {
        return Fail(link, LinkResult::AtomFailed, "global atom");
    }
    CreatedMapping created = os.CreateMapping(name, kAreaSize);
    link.mapping = std::move(created.mapping);
    // A name taken before this call is refused like a failed creation.
    if (!link.mapping || created.alreadyExisted) {
        return Fail(link, LinkResult::MappingFailed, "shared memory");
    }
    link.view = link.mapping->MapWhole();
    if (!link.view) {
        return Fail(link, LinkResult::ViewFailed, "view of the shared memory");
    }
    link.cursor = link.view->data();
    link.readTargetCount = 0;

    // At most versionAttempts rounds, ending early once both versions are non-zero; with no round
    // at all both stay 0 and fail the check below.
    for (int attempt = 1; attempt <= link.timing.versionAttempts &&
                          (link.InterfaceVersion == 0 || link.SimulatorVersion == 0);
         ++attempt) {
        if (auto queried = QueryVersions(link, attempt); !queried) {
            // QueryVersions does not close the link, so it is closed here.
            CloseLink(link);
            return queried;
        }
    }
    // An answer such as 0xFADE0007 passes the mark check, and the masking below then keeps 7.
    if (link.InterfaceVersion < kLowestInterfaceVersion ||
        (link.SimulatorVersion >> 16) != kVersionMark) {
        return Fail(
            link, foundByFallback ? LinkResult::BadVersionFallback : LinkResult::BadVersionPrimary,
            "interface version");
    }
    link.SimulatorVersion &= 0xFFFF;
    // A required version of 0 accepts any simulator version.
    if (requiredVersion != 0 && requiredVersion != link.SimulatorVersion) {
        return Fail(link, LinkResult::WrongSimulatorVersion, "simulator version");
    }
    return {};
}

bool OpenLink(LinkState& link, std::uint32_t requiredVersion, LinkResult& result) {
    return base::ReportTo(TryOpenLink(link, requiredVersion), result, LinkResult::Ok);
}

}  // namespace quorvel::simlink
