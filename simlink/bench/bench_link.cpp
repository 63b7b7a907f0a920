// What the request area costs on top of the transport: the viewer's tick,
// one exchange of the aircraft's six reads (latitude, longitude, heading,
// altitude, ground speed, on the ground) turned into a sane reading, against a bare round
// trip of the same transport to the same window (a message that carries no
// records) after which the same six values, already at hand, are turned
// into a reading (and the position's texts) the same way.
//
// Last line: "link ratio: X (target: 2)".

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "simlink/core/aircraft.h"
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
    AircraftReading reading;
    PositionTexts texts;
    bool allGood = true;
    auto exchange = [&] { allGood = ReadAircraft(link, reading, texts).ok() && allGood; };
    AircraftReading bareReading;
    PositionTexts bareTexts;
    const AircraftValues atHand{1, 1, 1, 1, 1, 1};
    auto bare = [&] {
        const SendOutcome sent =
            link.transport->Send(link.windowHandle, kNoOpMessage, 0, 0, link.timing.sendTimeoutMs);
        bareReading = SaneReading(atHand);
        const char separator = RunningDecimalSeparator();
        bareTexts.LatitudeText = GeneralNumberText(bareReading.Position->Latitude, separator);
        bareTexts.LongitudeText = GeneralNumberText(bareReading.Position->Longitude, separator);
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
    if (!allGood || !reading.Position || !reading.AltitudeMetres ||
        !reading.GroundSpeedMetresPerSecond || !bareReading.Position) {
        std::fprintf(stderr, "bench_link: an exchange failed\n");
        return 1;
    }
    const double exchangeUs = Median(exchanges);
    const double bareUs = Median(bares);
    std::printf("%s transport: exchange of the tick's six reads %.2f us, bare round trip %.2f us\n",
                QUORVEL_LINK_TRANSPORT, exchangeUs, bareUs);
    std::printf("link ratio: %.2f (target: 2)\n", exchangeUs / bareUs);
    return 0;
}
