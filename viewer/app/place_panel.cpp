/*
 * Shows a floating info panel for the marker under a click. An event filter on the canvas turns a
 * left press and release a few pixels apart at most into a click. MarkerAt then picks the marker,
 * and Show fills the panel from the database facts of its source. While the panel is shown, a
 * timer rebuilds the fact lines so the distance and bearing follow the aircraft. A filter on the
 * viewport keeps the panel in its top right corner as the viewport resizes.
 */
#include "viewer/app/place_panel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <cmath>

#include "qtshared/design_fonts.h"
#include "qtshared/qt_text.h"
#include "viewer/app/map_canvas.h"
#include "viewer/core/aircraft/moving_map.h"
#include "viewer/core/aircraft/position_text.h"
#include "viewer/core/viewer_state.h"

namespace quorvel::viewer::app {
namespace {

// A press and release this close (pixels, either way) are a click, not a drag.
constexpr int kClickSlack = 3;
constexpr int kMargin = 6;       // from the view's edges
constexpr int kRefreshMs = 500;  // as often as the aircraft is read

bool German(Language language) {
    return language == Language::German;
}

// Without a valid aircraft position, the line says when distance and bearing will be given
// instead.
QString WayText(const std::optional<GeoPoint>& aircraft, GeoPoint place, Language language) {
    if (!aircraft || !IsPosition(*aircraft)) {
        return German(language) ? QString::fromUtf8(
                                      "Entfernung und Peilung: mit Verbindung zum "
                                      "Simulator")
                                : "Distance and bearing: when connected to the simulator";
    }
    const FromAircraft way = FromAircraftTo(*aircraft, place);
    // 359.6 degrees reads as 000, not 360.
    const int bearing = static_cast<int>(std::lround(way.BearingDegrees)) % 360;
    const QString degrees = QString("%1").arg(bearing, 3, 10, QChar('0')) + QString::fromUtf8("°");
    // The distance has one decimal place, written in the language's number format.
    const QString miles = ToQString(LanguageNumberText(way.DistanceNm, 1, language)) + " NM";
    return German(language) ? "Vom Flugzeug: " + miles + ", Peilung " + degrees + " rechtweisend"
                            : "From the aircraft: " + miles + ", bearing " + degrees + " true";
}

}  // namespace

QStringList PlaceFactLines(const PlaceFacts& facts, Language language,
                           const std::optional<GeoPoint>& aircraft) {
    const bool german = German(language);
    QStringList lines;
    lines << (german ? "Art: " : "Kind: ") + ToQString(std::string(KindName(facts.Typ, language)));
    // Kind and position are always listed; identifier and state only when the facts hold text for
    // them.
    if (!facts.Identifier.empty()) {
        lines << (german ? "Kennung: " : "Identifier: ") + ToQString(facts.Identifier);
    }
    if (!facts.StateName.empty()) {
        lines << (german ? "Bundesland: " : "State: ") + ToQString(facts.StateName);
    }
    lines << "Position: " + ToQString(PositionText(facts.Position, language));
    lines << WayText(aircraft, facts.Position, language);
    return lines;
}

PlacePanel::PlacePanel(ViewerState& state, const MovingMapState& moving, MapCanvas& canvas,
                       QWidget* viewport)
    : QObject(viewport),
      state_(state),
      moving_(moving),
      canvas_(canvas),
      viewport_(viewport),
      panel_(new QFrame(viewport)),
      name_(new QLabel(panel_)),
      facts_(new QLabel(panel_)),
      close_(new QToolButton(panel_)) {
    panel_->setObjectName("PicPlace");
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setAutoFillBackground(true);
    // Paper and ink of its own: the view's grey would show through.
    QPalette paper = panel_->palette();
    paper.setColor(QPalette::Window, QColor(255, 255, 240));
    paper.setColor(QPalette::WindowText, Qt::black);
    panel_->setPalette(paper);
    // An arrow cursor over the panel, whatever cursor the view shows beneath it.
    panel_->setCursor(Qt::ArrowCursor);
    name_->setObjectName("lblPlaceName");
    name_->setFont(qtshared::DesignFont("Arial", 9.75, true));
    // Plain text, so names read from the database are never taken as markup.
    name_->setTextFormat(Qt::PlainText);
    facts_->setObjectName("lblPlaceFacts");
    facts_->setFont(qtshared::DesignFont("Arial", 8.25, false));
    facts_->setTextFormat(Qt::PlainText);
    close_->setObjectName("cmd_PlaceClose");
    close_->setText(QString::fromUtf8("×"));
    close_->setAutoRaise(true);
    auto* head = new QHBoxLayout;
    head->addWidget(name_, 1);
    head->addWidget(close_, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(8, 4, 4, 8);
    layout->setSpacing(2);
    layout->addLayout(head);
    layout->addWidget(facts_);
    // Starts hidden; only Show makes it visible.
    panel_->hide();
    connect(close_, &QToolButton::clicked, this, &PlacePanel::Hide);
    refresh_.setInterval(kRefreshMs);
    connect(&refresh_, &QTimer::timeout, this, &PlacePanel::ShowLines);
    // Watches the canvas for clicks and the viewport for resizes; both arrive at eventFilter,
    // which tells them apart by the watched object.
    canvas_.installEventFilter(this);
    viewport_->installEventFilter(this);
}

void PlacePanel::Show(const MarkerSource& source) {
    // FactsOf gives nothing for a source with no place behind it, and the panel then hides rather
    // than keep the last place's facts.
    shown_ = FactsOf(state_, source);
    if (!shown_) {
        Hide();
        return;
    }
    name_->setText(ToQString(shown_->Name));
    ShowLines();
    // Sized to the new text before KeepInCorner, which places the panel by its width.
    panel_->adjustSize();
    KeepInCorner();
    panel_->show();
    panel_->raise();
    // The timer keeps the aircraft line current for as long as the panel is shown.
    refresh_.start();
}

void PlacePanel::Hide() {
    shown_.reset();
    refresh_.stop();
    panel_->hide();
}

void PlacePanel::LanguageChanged() {
    if (shown_) {
        ShowLines();
        panel_->adjustSize();
        KeepInCorner();
    }
}

void PlacePanel::ShowLines() {
    if (shown_) {
        facts_->setText(PlaceFactLines(*shown_, state_.Language, moving_.Aircraft).join('\n'));
    }
}

void PlacePanel::KeepInCorner() {
    // The right edge sits kMargin inside the viewport and the top kMargin down; e.g. an 800-pixel
    // viewport and a 200-pixel panel give x = 594.
    panel_->move(viewport_->width() - panel_->width() - kMargin, kMargin);
}

void PlacePanel::Clicked(QPoint at) {
    const int n = canvas_.MarkerAt(at);
    // 0 means no marker at that point, so a click on empty map closes the panel.
    if (n == 0) {
        Hide();
        return;
    }
    Show(state_.MarkerPool.At(n).Source);
}

bool PlacePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport_) {
        // A resize matters only while the panel is shown; returning false lets the viewport handle
        // every one of its events itself.
        if (event->type() == QEvent::Resize && shown_) {
            KeepInCorner();
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Only a left press is remembered, to be matched against its release.
            pressedAt_ = mouse->globalPosition().toPoint();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && pressedAt_ &&
            (mouse->globalPosition().toPoint() - *pressedAt_).manhattanLength() <= kClickSlack) {
            // The release position relative to the watched canvas, which MarkerAt takes.
            Clicked(mouse->position().toPoint());
        }
        // Cleared on every release, so a later release with no press before it is never taken as a
        // click.
        pressedAt_.reset();
    }
    // The event is never consumed, so the canvas's own drag handling still sees every press and
    // release.
    return false;
}

}  // namespace quorvel::viewer::app
