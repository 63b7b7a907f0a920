#pragma once
// The canvas paints its layers through painters, one for each step of its
// stack (Stack, layer_table.h), bottom first; map_painters.h makes them. A
// painter paints from the window's state, rebuilt into a context for each
// paint, and keeps nothing of it but what it needs to say where it changed.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <vector>

#include "viewer/app/decoded_picture.h"
#include "viewer/app/halo_text.h"

namespace quorvel::viewer {
struct ViewerState;
struct MovingMapState;
}  // namespace quorvel::viewer

namespace quorvel::viewer::app {

class PlanRoom;

// A city's name is drawn on one line with its halo (halo_text.h) around its
// letters; its box, as the canvas measures it, holds the halo.
inline constexpr int kLabelRim = kHaloPixels;

// What the painters show: the viewer's state, the aircraft with its trail,
// the part of the canvas that the viewport shows (pixels), and the canvas's
// font, that of every text on the map.
struct MapScene {
    const ViewerState& State;
    const MovingMapState& Moving;
    QRect View;
    QFont Font;
    const PlanRoom* Plan = nullptr;  // the flight plan open, if the window has one
};

// The canvas's decoded pictures.
class MapPictures {
  public:
    virtual ~MapPictures() = default;
    virtual const DecodedPicture& Map() = 0;
    // A marker picture by its id in the pool (MarkerPoolModel::PictureId).
    virtual const DecodedPicture& Marker(std::uint16_t id) = 0;
};

struct PaintContext {
    QPainter& Painter;  // the canvas's font, clipped to what is painted
    QRect Area;         // the part of the canvas to paint, pixels
    const MapScene& Scene;
    MapPictures& Pictures;
    const std::vector<int>& Markers;  // the pool's markers in Area, in drawing order
    QColor Paper;                     // the map's background
    QColor Ink;                       // the canvas's text colour
};

// For a painter that covers one box: what it changes when the box moves,
// the box it painted and the one it paints now; nothing while it stays.
class ShownBox {
  public:
    QRegion MoveTo(const QRect& now) {
        if (now == shown_) {
            return {};
        }
        const QRegion changed = QRegion(shown_) + now;
        shown_ = now;
        return changed;
    }

  private:
    QRect shown_;
};

class MapPainter {
  public:
    virtual ~MapPainter() = default;

    // True when what it paints changes only with the map picture or the
    // markers: the canvas keeps it painted until they change. Such painters
    // lie at the bottom of the stack.
    virtual bool Kept() const { return false; }

    // For a painter that isn't kept: the part of the canvas (pixels) whose
    // paint it changed since it was last asked, where it painted before and
    // where it paints now.
    virtual QRegion Changed(const MapScene& /*scene*/) { return {}; }

    virtual void Paint(const PaintContext& context) = 0;
};

}  // namespace quorvel::viewer::app
