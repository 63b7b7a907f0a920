#pragma once
// Places and sizes are twips in the cores and in the windows' designs; the
// windows place and paint in pixels at 96 dpi, and convert only here.

#include <QRect>
#include <QtGlobal>

namespace quorvel {

inline constexpr double kTwipsPerPixel = 15;

inline int Px(double twips) {
    return qRound(twips / kTwipsPerPixel);
}

inline double Twips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// A control's place and size given in twips.
inline QRect PxRect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace quorvel
