#pragma once
// The stand-in simulator's handling of one message: it works through the
// records in the request area, serving reads from its table of offsets and
// taking writes into it.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "simlink/sim/flight_route.h"
#include "simlink/sim/sim_options.h"

namespace quorvel::simlink::sim {

inline constexpr std::size_t kTableSize = 0x10000;

struct SimState {
    // Flies route; the round trip where none is given.
    explicit SimState(SimOptions simOptions, FlightRoute flightRoute = RoundTrip());

    SimOptions options;
    FlightRoute route;
    std::array<std::byte, kTableSize> table{};
    std::chrono::steady_clock::time_point started;
    std::uint16_t clientVersionWord = 0;  // what the last client wrote to 0x330A
};

// Handles one message on the area; the result is the window's answer.
std::int64_t ServeMessage(SimState& state, std::byte* area);

}  // namespace quorvel::simlink::sim
