#pragma once
// The live aircraft in the status line, added to the design's pointer
// read-out (Label3 to Label6, which keep their places):
// - an upper row, where the design puts Label2: the simulator link's state
//   (lblLinkStatus: connected with the simulator's version, searching, not
//   running) and the aircraft's heading, altitude and ground speed
//   (lblHeading, lblAltitude, lblGroundSpeed);
// - on the design's row, left of "Latitude:", the distance and bearing from
//   the aircraft to the pointer (lblToPointer);
// - on a row below it, the aircraft's own position (lblPosition) and the
//   flight plan's line (lblPlan).
// Each in the window's language; "---" for what the link did not give. For a
// while the upper row gives way to a line that a choice was not saved
// (lblNotSaved), the way a status bar shows a message.

#include <QLabel>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>

#include "simlink/core/aircraft.h"
#include "simlink/core/link_keeper.h"
#include "viewer/core/geometry/map_point.h"
#include "viewer/core/language.h"

namespace quorvel::viewer::app {

class StatusLine final {
  public:
    // Builds the labels on client, each wide enough for its longest text in
    // either language.
    explicit StatusLine(QWidget* client);

    // The rows' tops (twips) from the window's layout; nothing keeps a row
    // where it is.
    void PlaceRows(std::optional<double> upperTop, std::optional<double> designedTop,
                   std::optional<double> positionTop);
    // Over the bottom bar.
    void Raise();

    void ShowLanguage(Language language);
    void ShowLink(simlink::LinkStatus status, std::uint32_t simulatorVersion);
    void ShowAircraft(const simlink::AircraftReading& reading);
    // aircraft: its position while it is read; nothing while stale.
    void ShowPointer(std::optional<GeoPoint> aircraft, GeoPoint pointer);
    // line in place of the upper row for kNotSavedShownMs (tmrNotSaved),
    // detail as its tooltip; a later one takes its place and its time.
    void ShowNotSaved(const std::string& line, const std::string& detail);
    // The flight plan's line (plan_room.h) right of the position (lblPlan).
    void ShowPlan(const std::string& line);

    static constexpr int kNotSavedShownMs = 15000;

  private:
    void ShowAll();
    void ShowUpperRow(bool shown);

    QLabel* lblLinkStatus_;
    QLabel* lblHeading_;
    QLabel* lblAltitude_;
    QLabel* lblGroundSpeed_;
    QLabel* lblToPointer_;
    QLabel* lblPosition_;
    QLabel* lblNotSaved_;
    QLabel* lblPlan_;
    QTimer* notSavedShown_;

    Language language_ = Language::English;
    simlink::LinkStatus status_ = simlink::LinkStatus::NotRunning;
    std::uint32_t simulatorVersion_ = 0;
    simlink::AircraftReading reading_;
    std::optional<GeoPoint> aircraft_;
    GeoPoint pointer_;
};

}  // namespace quorvel::viewer::app
