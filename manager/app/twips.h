#pragma once
// Twips become pixels only here, where controls are placed (15 twips a pixel).

#include <QRect>

#include "manager/app/window_layout.h"

namespace quorvel::manager {

inline int ToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect ToPixels(const TwipsRect& r) {
    return {ToPixels(r.left), ToPixels(r.top), ToPixels(r.width), ToPixels(r.height)};
}

}  // namespace quorvel::manager
