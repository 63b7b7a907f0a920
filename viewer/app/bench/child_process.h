#pragma once
// The memory and start-up benchmarks measure whole processes: this program
// runs itself again in a child role and reads what the child prints.

#include <functional>
#include <string>
#include <vector>

namespace quorvel::viewer::app::bench {

// Starts this program with arguments, hands every line it prints to onLine
// (with the seconds since the start) and waits for its end. onLine returns
// false once it has what it wanted; the rest is read and dropped.
void RunSelf(const std::vector<std::string>& arguments,
             const std::function<bool(const std::string& line, double seconds)>& onLine);

}  // namespace quorvel::viewer::app::bench
