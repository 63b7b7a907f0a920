// The connection indicator's text.

#include "simlink/core/link_status_text.h"

namespace quorvel::simlink {

// The flag alone picks German or English for every string.
std::string LinkStatusText(LinkStatus status, std::uint32_t simulatorVersion, bool german) {
    switch (status) {
        case LinkStatus::Connected: {
            std::string text = german ? "Simulator verbunden" : "Simulator connected";
            // A version of 0 means the link gave none, so the bracketed part is left out.
            if (simulatorVersion != 0) {
                text +=
                    (german ? " (Version " : " (version ") + std::to_string(simulatorVersion) + ")";
            }
            return text;
        }
        case LinkStatus::Searching:
            return german ? "Simulator wird gesucht" : "Searching for the simulator";
        case LinkStatus::NotRunning:
            break;
    }
    // Reached for NotRunning and for any status value outside the three cases above.
    return german ? "Simulator läuft nicht" : "Simulator not running";
}

}  // namespace quorvel::simlink
