// What the request area costs on top of the transport: one exchange of two
// 8-byte reads against a bare round trip of the same transport to the same
// window, a message that carries no records.
//
// Last line: "link ratio: X (target: 2)".

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "simlink/core/link.h"
#include "simlink/tests/stand_in.h"

namespace {

using namespace quorvel::simlink;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 15;
constexpr int kPerRound = 2000;
constexpr std::uint32_t kNoOpMessage = 0;  // the null message every window answers

template <class Step>
double MicrosecondsPerStep(Step step) {
    const auto started = Clock::now();
    for (int i = 0; i < kPerRound; ++i) {
        step();
    }
    const std::chrono::duration<double, std::micro> took = Clock::now() - started;
    return took.count() / kPerRound;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    testing::StandIn simulator({});
    if (!simulator.Ready()) {
        std::fprintf(stderr, "bench_link: the stand-in simulator did not start\n");
        return 1;
    }
    LinkState link(simulator.Connect());
    LinkResult result = LinkResult::Ok;
    ResetLink(link);
    if (!OpenLink(link, 0, result)) {
        std::fprintf(stderr, "bench_link: open failed with %d\n", static_cast<int>(result));
        return 1;
    }
    std::int64_t latitude = 0;
    std::int64_t longitude = 0;
    bool allGood = true;
    auto exchange = [&] {
        QueueRead(link, 0x0560, 8, &latitude, result);
        QueueRead(link, 0x0568, 8, &longitude, result);
        allGood = ExchangeRequests(link, result) && allGood;
    };
    auto bare = [&] {
        const SendOutcome sent =
            link.transport->Send(link.windowHandle, kNoOpMessage, 0, 0, link.timing.sendTimeoutMs);
        allGood = sent.handled && allGood;
    };
    MicrosecondsPerStep(exchange);  // warm-up
    MicrosecondsPerStep(bare);
    std::vector<double> exchanges;
    std::vector<double> bares;
    for (int round = 0; round < kRounds; ++round) {
        exchanges.push_back(MicrosecondsPerStep(exchange));
        bares.push_back(MicrosecondsPerStep(bare));
    }
    if (!allGood || latitude == 0 || longitude == 0) {
        std::fprintf(stderr, "bench_link: an exchange failed\n");
        return 1;
    }
    const double exchangeUs = Median(exchanges);
    const double bareUs = Median(bares);
    std::printf("%s transport: exchange of two reads %.2f us, bare round trip %.2f us\n",
                QUORVEL_LINK_TRANSPORT, exchangeUs, bareUs);
    std::printf("link ratio: %.2f (target: 2)\n", exchangeUs / bareUs);
    return 0;
}
