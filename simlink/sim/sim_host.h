#pragma once
// The stand-in simulator's window and message loop on this platform.

#include "simlink/sim/serve_requests.h"

namespace quorvel::simlink::sim {

// Makes the simulator's window (on Windows a window of the options' class;
// on POSIX a listening socket of that name in the session folder) and answers
// each request message in the client's request area through ServeMessage.
// What it owns while it runs: the window or socket, and the request areas it
// has mapped (on Windows for one answer; on POSIX while the area stays the
// same object, so that a message needs no new mapping).
// What fails: making the window, which ends the run at once with exit code
// 1; a message whose atom names no area of this user's is answered with 0
// and the loop goes on.
// Returns 0 when the time to quit has come, or on POSIX at SIGTERM or SIGINT,
// having destroyed the window or removed the socket; a socket left by a
// killed stand-in is replaced by the next one in that folder.
int RunSimulatorHost(SimState& state);

}  // namespace quorvel::simlink::sim
