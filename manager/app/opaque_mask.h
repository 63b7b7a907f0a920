#pragma once
// A picture's outline for click routing: its pixels that are at least half
// opaque, so that a soft edge belongs to the state it fades out of.

#include "manager/core/outline_hit.h"

class QImage;

namespace quorvel::manager::app {

OpaqueMask OpaqueMaskOf(const QImage& picture);

}  // namespace quorvel::manager::app
