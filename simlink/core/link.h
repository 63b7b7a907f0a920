#pragma once
// The client of the simulator's inter-process interface. The caller owns one
// LinkState for the whole run and hands it to these functions; requests are
// queued in the shared request area and travel to the simulator together in
// one message.
//
// Calling order: ResetLink once, OpenLink, then cycles of QueueRead/QueueWrite
// followed by one ExchangeRequests. A read's bytes reach its target only
// during a successful ExchangeRequests.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/result.h"
#include "simlink/core/records.h"
#include "simlink/core/transport.h"

namespace quorvel::simlink {

enum class LinkResult : int {
    Ok = 0,
    AlreadyOpen = 1,
    NoWindow = 2,
    MessageNotRegistered = 3,
    AtomFailed = 4,
    MappingFailed = 5,  // also: the name was already taken
    ViewFailed = 6,
    BadVersionPrimary = 7,
    WrongSimulatorVersion = 8,
    NotOpen = 9,
    NothingQueued = 10,
    SendFailedNoError = 11,
    SendFailed = 12,
    BadAnswer = 13,
    BadVersionFallback = 14,
    DoesNotFit = 15,
};

// How long the client waits for the simulator. The defaults are the ones the
// programs use; tests shorten them.
struct LinkTiming {
    std::uint32_t sendTimeoutMs = 2000;
    int sendTries = 10;
    std::uint32_t pauseMs = 100;
    int versionAttempts = 5;
};

// The smallest read record is a bare header, so no more reads than this fit.
inline constexpr std::size_t kMaxQueuedReads = (kAreaLimit - kTerminatorSize) / kReadHeaderSize;

// Where a queued read's answer goes. Addresses are wider than the record's
// 32-bit target field, so the field carries the entry's number (1-based, 0
// for no target) and the real address stays here.
struct ReadTarget {
    void* address = nullptr;
    std::uint32_t size = 0;
};

// LinkState: the link of one program for its whole run.
// What it owns: the transport, and while the link is open the atom, the
// mapping and the view of the request area.
// What fails: nothing on construction; OpenLink and the rest report by their
// results.
// Destructor: CloseLink — the view before the mapping it was made from, then
// the atom; never throws.
struct LinkState {
    LinkState();
    explicit LinkState(std::unique_ptr<Transport> transport, LinkTiming timing = {});
    ~LinkState();
    LinkState(const LinkState&) = delete;
    LinkState& operator=(const LinkState&) = delete;

    std::unique_ptr<Transport> transport;
    LinkTiming timing;

    // The link fields. A link is open exactly when view is set.
    WindowHandle windowHandle = 0;
    std::uint32_t messageId = 0;
    std::unique_ptr<Atom> atom;
    std::unique_ptr<Mapping> mapping;
    std::unique_ptr<View> view;
    std::byte* cursor = nullptr;

    std::int32_t InterfaceVersion = 0;
    std::uint32_t SimulatorVersion = 0;
    std::uint16_t ClientVersionWord = 0;

    std::array<ReadTarget, kMaxQueuedReads> readTargets{};
    std::size_t readTargetCount = 0;
};

inline bool LinkOpen(const LinkState& link) {
    return link.view != nullptr;
}

// The name of the request area, its atom and its shared memory for a process:
// "FSASMLIB:IPC:<pid in upper-case hex>:1".
std::string RequestAreaName(std::uint32_t processId);

// Clears the link fields. Only called while no link is open; handles still
// held are released rather than lost (a lost mapping would keep its name
// taken and every later open would fail).
void ResetLink(LinkState& link);

// The result form of the link's functions: Ok, or Error{LinkResult, message}.
// The classic functions below (true/false and a LinkResult) are thin wrappers
// that write result on every path, with one exception in
// ExchangeRequests (a malformed answer leaves result as it was).
using LinkOutcome = base::Result<void, LinkResult>;

LinkOutcome TryOpenLink(LinkState& link, std::uint32_t requiredVersion);
LinkOutcome TryQueueRead(LinkState& link, std::uint32_t offset, std::uint32_t size, void* target);
LinkOutcome TryQueueWrite(LinkState& link, std::uint32_t offset, std::uint32_t size,
                          const void* source);
LinkOutcome TryExchangeRequests(LinkState& link);

// Opens the link and checks the simulator's versions; requiredVersion 0
// accepts any. True when the link is open.
bool OpenLink(LinkState& link, std::uint32_t requiredVersion, LinkResult& result);

// Releases what the link holds; fine in any state. Versions stay as they are.
void CloseLink(LinkState& link);

bool QueueRead(LinkState& link, std::uint32_t offset, std::uint32_t size, void* target,
               LinkResult& result);
bool QueueWrite(LinkState& link, std::uint32_t offset, std::uint32_t size, const void* source,
                LinkResult& result);

// Sends the queued requests and copies the answers. A malformed answer ends
// the walk and returns false without touching result; reads before it have
// been copied.
bool ExchangeRequests(LinkState& link, LinkResult& result);

}  // namespace quorvel::simlink
