// Opening and closing the link to the simulator.

#include <cstdio>

#include "simlink/core/link.h"

namespace quorvel::simlink {

// Hands a platform transport, made with the default session folder, to the constructor below.
LinkState::LinkState() : LinkState(MakePlatformTransport()) {}

LinkState::LinkState(std::unique_ptr<Transport> t, LinkTiming linkTiming)
    : transport(std::move(t)), timing(linkTiming) {}

// The view goes before the mapping it was made from.
LinkState::~LinkState() {
    // CloseLink resets the view before the mapping, as the comment above asks.
    CloseLink(*this);
}

std::string RequestAreaName(std::uint32_t processId) {
    char name[24];  // the longest name, with its terminating zero
    // Process id 0x1A2B gives "FSASMLIB:IPC:1A2B:1"; the longest id, eight hex digits, fills the
    // 24 bytes exactly.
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
    link.atom.reset();
    link.view.reset();
    link.mapping.reset();
}

namespace {

// Closes the link, stores code in result and returns false, so each failure below is a single
// return.
bool Fail(LinkState& link, LinkResult code, LinkResult& result) {
    CloseLink(link);
    result = code;
    return false;
}

// One round of the version query; false (link closed, result set) when a
// step fails.
bool QueryVersions(LinkState& link, int attempt, LinkResult& result) {
    // The second read is queued only when the first succeeds; either way result already holds the
    // failing step's code, which Fail keeps while closing.
    if (!QueueRead(link, kInterfaceVersionOffset, 4, &link.InterfaceVersion, result) ||
        !QueueRead(link, kSimulatorVersionOffset, 4, &link.SimulatorVersion, result)) {
        return Fail(link, result, result);
    }
    // A failed write ends the round only on attempt 1; later rounds exchange the queued reads
    // without it.
    if (!QueueWrite(link, kClientVersionOffset, 2, &link.ClientVersionWord, result) &&
        attempt == 1) {
        return Fail(link, result, result);
    }
    // A malformed answer leaves the result alone; it must not read as success.
    result = LinkResult::BadAnswer;
    if (!ExchangeRequests(link, result)) {
        return Fail(link, result, result);
    }
    link.transport->Pause(link.timing.pauseMs);
    return true;
}

}  // namespace

bool OpenLink(LinkState& link, std::uint32_t requiredVersion, LinkResult& result) {
    link.InterfaceVersion = 0;
    link.SimulatorVersion = 0;
    if (LinkOpen(link)) {
        result = LinkResult::AlreadyOpen;
        return false;
    }
    Transport& os = *link.transport;
    bool foundByFallback = false;
    link.windowHandle = os.FindTopWindow(kPrimaryWindowClass);
    if (link.windowHandle == 0) {
        link.windowHandle = os.FindTopWindow(kFallbackWindowClass);
        foundByFallback = true;
    }
    if (link.windowHandle == 0) {
        result = LinkResult::NoWindow;
        return false;
    }
    link.messageId = os.RegisterMessage(kMessageName);
    if (link.messageId == 0) {
        result = LinkResult::MessageNotRegistered;
        return false;
    }
    const std::string name = RequestAreaName(os.CurrentProcessId());
    link.atom = os.AddGlobalAtom(name);
    if (!link.atom) {
        return Fail(link, LinkResult::AtomFailed, result);
    }
    CreatedMapping created = os.CreateMapping(name, kAreaSize);
    link.mapping = std::move(created.mapping);
    // A name taken before this call fails like a failed creation.
    if (!link.mapping || created.alreadyExisted) {
        return Fail(link, LinkResult::MappingFailed, result);
    }
    link.view = link.mapping->MapWhole();
    if (!link.view) {
        return Fail(link, LinkResult::ViewFailed, result);
    }
    link.cursor = link.view->data();
    link.readTargetCount = 0;

    // At most versionAttempts rounds, stopping once both versions are non-zero.
    for (int attempt = 1; attempt <= link.timing.versionAttempts &&
                          (link.InterfaceVersion == 0 || link.SimulatorVersion == 0);
         ++attempt) {
        // QueryVersions has already closed the link and set result.
        if (!QueryVersions(link, attempt, result)) {
            return false;
        }
    }
    // For an answer of 0xFADE0007 the high word matches the mark and the masking below leaves 7.
    if (link.InterfaceVersion < kLowestInterfaceVersion ||
        (link.SimulatorVersion >> 16) != kVersionMark) {
        return Fail(
            link, foundByFallback ? LinkResult::BadVersionFallback : LinkResult::BadVersionPrimary,
            result);
    }
    link.SimulatorVersion &= 0xFFFF;
    // 0 as the required version accepts any.
    if (requiredVersion != 0 && requiredVersion != link.SimulatorVersion) {
        return Fail(link, LinkResult::WrongSimulatorVersion, result);
    }
    result = LinkResult::Ok;
    return true;
}

}  // namespace quorvel::simlink
