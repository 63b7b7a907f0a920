#pragma once
// A click on an obstacle, airfield or city (its picture or its name): a small
// panel in the view's corner with what the database holds of it (name, kind,
// identifier, state, position, place_facts.h) and, while the simulator gives
// the aircraft's position, its distance and bearing from the aircraft, kept
// up to date as the aircraft moves. Not modal: the map stays in use; a click
// on another marker shows that one, a click beside every marker or the
// panel's close button hides it. A drag is no click.

#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <optional>

#include "viewer/core/geometry/map_point.h"
#include "viewer/core/language.h"
#include "viewer/core/search/place_facts.h"

namespace quorvel::viewer {
struct ViewerState;
struct MovingMapState;
}  // namespace quorvel::viewer

namespace quorvel::viewer::app {

class MapCanvas;

// The panel's lines below the name, in language: kind, identifier (an
// airfield's), state (an obstacle's, where known), position; then the way
// from the aircraft, or how to get it.
QStringList PlaceFactLines(const PlaceFacts& facts, Language language,
                           const std::optional<GeoPoint>& aircraft);

class PlacePanel final : public QObject {
  public:
    // The panel lies in the top right corner of viewport (Picture1), over
    // canvas; clicks on the canvas open it.
    PlacePanel(ViewerState& state, const MovingMapState& moving, MapCanvas& canvas,
               QWidget* viewport);

    // Shows the facts of the row behind source; hides the panel when the
    // row holds no place (the grid, the water) or can't be read.
    void Show(const MarkerSource& source);
    void Hide();
    // The window's language changed: the lines in the new one.
    void LanguageChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Clicked(QPoint at);
    void ShowLines();
    void KeepInCorner();

    ViewerState& state_;
    const MovingMapState& moving_;
    MapCanvas& canvas_;
    QWidget* viewport_;
    QFrame* panel_;
    QLabel* name_;
    QLabel* facts_;
    QToolButton* close_;
    QTimer refresh_;  // the way from the aircraft, while shown
    std::optional<PlaceFacts> shown_;
    std::optional<QPoint> pressedAt_;  // global: the canvas moves under a drag
};

}  // namespace quorvel::viewer::app
