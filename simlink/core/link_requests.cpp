// Queueing requests in the request area and exchanging them with the simulator.

#include <cstring>
#include <string>

#include "simlink/core/link.h"

namespace quorvel::simlink {

namespace {

std::size_t Used(const LinkState& link) {
    return static_cast<std::size_t>(link.cursor - link.view->data());
}

bool Fits(const LinkState& link, std::uint32_t kind, std::uint32_t size) {
    return Used(link) + kTerminatorSize + RecordBytes(kind, size) <= kAreaLimit;
}

std::byte* PutHeader(LinkState& link, const RecordHeader& header) {
    StoreHeader(link.cursor, header);
    link.cursor += HeaderSize(header.kind);
    return link.cursor;
}

void EmptyQueue(LinkState& link) {
    link.cursor = link.view->data();
    link.readTargetCount = 0;
}

// Copies one read's answer; false when the record is not the one queued
// next. Targets were numbered in queueing order, so a record that carries
// another number was moved, doubled or made up by the simulator.
bool DeliverRead(LinkState& link, const RecordHeader& header, const std::byte* data,
                 std::uint32_t& delivered) {
    if (header.target == 0) {
        return true;
    }
    if (header.target != delivered + 1 || header.target > link.readTargetCount) {
        return false;
    }
    const ReadTarget& target = link.readTargets[header.target - 1];
    if (target.size != header.size) {
        return false;
    }
    if (header.size != 0) {
        std::memcpy(target.address, data, header.size);
    }
    ++delivered;
    return true;
}

// Walks the answered records. Every record must lie inside the part of the
// area that requests may use, and the list must end only after every read
// with a target: an answer cut short would leave a target as it was and
// pass that off as the simulator's value. Anything else is malformed.
LinkOutcome WalkAnswers(LinkState& link) {
    const std::byte* const start = link.view->data();
    std::size_t at = 0;
    std::uint32_t delivered = 0;
    while (at + kTerminatorSize <= kAreaLimit) {
        const std::uint16_t kind = LoadU16(start + at);
        if (kind == kKindEnd) {
            if (delivered != link.readTargetCount) {
                break;
            }
            EmptyQueue(link);
            return {};
        }
        if (kind != kKindRead && kind != kKindWrite) {
            break;
        }
        if (at + HeaderSize(kind) > kAreaLimit) {
            break;
        }
        const std::byte* fields = start + at;
        const RecordHeader header{kind, LoadU32(fields + kOffsetAt), LoadU32(fields + kSizeAt),
                                  kind == kKindRead ? LoadU32(fields + kTargetAt) : 0};
        if (at + RecordBytes(kind, header.size) > kAreaLimit) {
            break;
        }
        at += HeaderSize(kind);
        if (kind == kKindRead && !DeliverRead(link, header, start + at, delivered)) {
            break;
        }
        at += header.size;
    }
    EmptyQueue(link);
    return base::Error{LinkResult::BadAnswer, "malformed answer"};
}

// Sends what is queued; Ok once the simulator has answered the area.
LinkOutcome SendQueued(LinkState& link) {
    if (!LinkOpen(link)) {
        return base::Error{LinkResult::NotOpen, "the link is not open"};
    }
    if (link.cursor == link.view->data()) {
        return base::Error{LinkResult::NothingQueued, "nothing queued"};
    }
    StoreU32(link.cursor, kKindEnd);
    link.cursor = link.view->data();

    Transport& os = *link.transport;
    SendOutcome sent;
    for (int attempt = 0; attempt < link.timing.sendTries; ++attempt) {
        sent = os.Send(link.windowHandle, link.messageId, link.atom->value(), 0,
                       link.timing.sendTimeoutMs);
        if (sent.handled) {
            break;
        }
        os.Pause(link.timing.pauseMs);
    }
    if (!sent.handled) {
        link.readTargetCount = 0;
        return base::Error{
            sent.lastError == 0 ? LinkResult::SendFailedNoError : LinkResult::SendFailed,
            "send failed, system error " + std::to_string(sent.lastError)};
    }
    if (sent.answer != 1) {
        link.readTargetCount = 0;
        return base::Error{LinkResult::BadAnswer, "the answer is not 1"};
    }
    return {};
}

}  // namespace

LinkOutcome TryQueueRead(LinkState& link, std::uint32_t offset, std::uint32_t size, void* target) {
    if (!LinkOpen(link)) {
        return base::Error{LinkResult::NotOpen, "the link is not open"};
    }
    if (!Fits(link, kKindRead, size)) {
        return base::Error{LinkResult::DoesNotFit, "the request does not fit"};
    }
    std::uint32_t targetNumber = 0;
    if (target != nullptr) {
        link.readTargets[link.readTargetCount] = ReadTarget{target, size};
        targetNumber = static_cast<std::uint32_t>(++link.readTargetCount);
    }
    std::byte* data = PutHeader(link, RecordHeader{kKindRead, offset, size, targetNumber});
    std::memset(data, 0, size);
    link.cursor += size;
    return {};
}

LinkOutcome TryQueueWrite(LinkState& link, std::uint32_t offset, std::uint32_t size,
                          const void* source) {
    if (!LinkOpen(link)) {
        return base::Error{LinkResult::NotOpen, "the link is not open"};
    }
    if (!Fits(link, kKindWrite, size)) {
        return base::Error{LinkResult::DoesNotFit, "the request does not fit"};
    }
    std::byte* data = PutHeader(link, RecordHeader{kKindWrite, offset, size, 0});
    if (size != 0) {
        std::memcpy(data, source, size);
    }
    link.cursor += size;
    return {};
}

LinkOutcome TryExchangeRequests(LinkState& link) {
    if (LinkOutcome sent = SendQueued(link); !sent) {
        return sent;
    }
    return WalkAnswers(link);
}

bool QueueRead(LinkState& link, std::uint32_t offset, std::uint32_t size, void* target,
               LinkResult& result) {
    return base::ReportTo(TryQueueRead(link, offset, size, target), result, LinkResult::Ok);
}

bool QueueWrite(LinkState& link, std::uint32_t offset, std::uint32_t size, const void* source,
                LinkResult& result) {
    return base::ReportTo(TryQueueWrite(link, offset, size, source), result, LinkResult::Ok);
}

bool ExchangeRequests(LinkState& link, LinkResult& result) {
    if (const LinkOutcome sent = SendQueued(link); !sent) {
        return base::ReportTo(sent, result, LinkResult::Ok);
    }
    // The one exception callers rely on: a malformed answer leaves result as it was.
    if (!WalkAnswers(link)) {
        return false;
    }
    result = LinkResult::Ok;
    return true;
}

}  // namespace quorvel::simlink
