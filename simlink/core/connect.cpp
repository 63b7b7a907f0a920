// Opening the link from the viewer's window.

#include "simlink/core/connect.h"

namespace quorvel::simlink {

bool OpenLinkAtStart(LinkState& link) {
    LinkResult result = LinkResult::Ok;
    ResetLink(link);
    return OpenLink(link, 0, result);
}

bool ConnectToSimulator(LinkState& link) {
    if (!LinkOpen(link)) {
        ResetLink(link);
    }
    LinkResult result = LinkResult::Ok;
    return OpenLink(link, 0, result);
}

}  // namespace quorvel::simlink
