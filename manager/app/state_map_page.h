#pragma once
// The state map page (Frame1): the 16 stacked map pictures, the list of state
// names and the 16 indicators. A click on the map goes to the topmost picture
// whose outline holds the pointer; outside every outline, to a small state
// whose pad holds it, else to none. The list's rows (state_name_row.h) switch
// their state by name.

#include <QFrame>
#include <array>
#include <cstddef>
#include <optional>

#include "manager/app/window_controls.h"
#include "manager/app/window_layout.h"
#include "manager/core/catalogue.h"
#include "manager/core/hit_pads.h"
#include "manager/core/outline_hit.h"

class QLabel;

namespace quorvel::manager::app {

class StateNameRow;

class StateMapPage : public QFrame {
    Q_OBJECT
  public:
    // Keeps each state's map picture and indicator in its row of areas.
    StateMapPage(QWidget* parent, AreaWidgetTable& areas);

    // The state (catalogue row) whose map picture takes a click at point, a
    // position on this page in pixels.
    std::optional<std::size_t> StateAt(QPoint point) const;

    // The list's row of a state (catalogue row), named lblName + key.
    StateNameRow& NameRow(std::size_t area) const { return *rows_[area]; }

  signals:
    void stateClicked(std::size_t area);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The outlines as last shown, each with the cache key of the picture its
    // mask was made from: a mask is made again only for a new picture.
    void RefreshOutlines() const;

    std::array<QLabel*, kStateCount> maps_{};
    std::array<StateNameRow*, kStateCount> rows_{};
    mutable std::array<StackedOutline, kStateCount> outlines_{};
    mutable std::array<qint64, kStateCount> maskKeys_{};
    mutable std::array<HitPad, kSmallStates.size()> pads_{};
    std::optional<std::size_t> pressedOn_;
};

}  // namespace quorvel::manager::app
