/*
 * Builds the status labels on the client and gives each a fixed width that fits its longest
 * possible text in either language. Each Show method keeps its values in members and writes a
 * label's text only when it changes. ShowLanguage replays the stored link, aircraft and pointer
 * values through ShowAll, so every readout is redone in the new language. ShowNotSaved swaps the
 * upper row for a red line, and a single-shot timer brings the row back.
 */
#include "viewer/app/status_line.h"

#include <QFontMetrics>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "qtshared/qt_text.h"
#include "qtshared/twips.h"
#include "simlink/core/link_status_text.h"
#include "viewer/app/window_controls.h"
#include "viewer/core/aircraft/aircraft_readouts.h"

namespace quorvel::viewer::app {
namespace {

using simlink::LinkStatus;

constexpr double kRowLeft = 120;        // twips, as far in as the design's labels go
constexpr double kGap = 240;            // twips between two readouts of a row
constexpr double kPointerRight = 2640;  // the room left of Label3, less a gap
constexpr double kBarWidth = 27000;     // MenuLeiste's, the bottom bar's
// The upper row's designed top: as far above the design's row (9000) as the
// layout puts it; the position's row as far below it.
constexpr double kUpperRowTop = 8800;
constexpr double kPositionRowTop = 9200;

// Each width is measured in both languages, and the larger one is used.
constexpr Language kLanguages[] = {Language::German, Language::English};

// What the link's state says at a glance: green connected, amber searching,
// red not running, dark enough to read on the bar.
QColor StatusColour(LinkStatus status) {
    // NotRunning leaves the switch and, like any value not handled, ends in red.
    switch (status) {
        case LinkStatus::Connected:
            return QColor(20, 110, 30);
        case LinkStatus::Searching:
            return QColor(150, 90, 0);
        case LinkStatus::NotRunning:
            break;
    }
    return QColor(160, 20, 20);
}

// The width (twips) of the longest of texts in label's font.
double WidestOf(const QLabel* label, std::initializer_list<std::string> texts) {
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const std::string& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(ToQString(text)));
    }
    // Two pixels of slack are added before the width is turned into twips, so the longest text is
    // not clipped at the edge.
    return Twips(widest + 2);
}

// The longest text each readout can show in a language: the most digits
// that a sane value has, and "---".
double HeadingWidth(const QLabel* label, Language l) {
    // 360 stands for the most digits a heading has, and nullopt for the text shown when there is
    // no value.
    return WidestOf(label, {HeadingReadout(360, l), HeadingReadout(std::nullopt, l)});
}

double AltitudeWidth(const QLabel* label, Language l) {
    // The lowest altitude is measured too, since it may be written with a sign.
    return WidestOf(label, {AltitudeReadout(simlink::kHighestAltitudeMetres, l),
                            AltitudeReadout(simlink::kLowestAltitudeMetres, l)});
}

double GroundSpeedWidth(const QLabel* label, Language l) {
    return WidestOf(label, {GroundSpeedReadout(simlink::kFastestMetresPerSecond, l),
                            GroundSpeedReadout(std::nullopt, l)});
}

// Three digits of degrees and both hemispheres' widest letters.
double PositionWidth(const QLabel* label, Language l) {
    return WidestOf(label, {PositionReadout(GeoPoint{-88.8888, -178.8888}, l),
                            PositionReadout(GeoPoint{88.8888, 178.8888}, l)});
}

double LinkWidth(const QLabel* label, Language l) {
    const bool german = l == Language::German;
    // The connected text is measured with version 65535 and the other states with 0.
    return WidestOf(label, {simlink::LinkStatusText(LinkStatus::Connected, 65535, german),
                            simlink::LinkStatusText(LinkStatus::Searching, 0, german),
                            simlink::LinkStatusText(LinkStatus::NotRunning, 0, german)});
}

void SetText(QLabel* label, const std::string& text) {
    const QString shown = ToQString(text);
    // An equal text leaves the label alone, so repeated readings of the same value do not touch
    // it.
    if (label->text() != shown) {
        label->setText(shown);
    }
}

}  // namespace

// Labels built with zero width get their places from the loops below.
StatusLine::StatusLine(QWidget* client)
    : lblLinkStatus_(StatusLabel(client, "lblLinkStatus", kRowLeft, 0, "", true)),
      lblHeading_(StatusLabel(client, "lblHeading", 0, 0, "", false)),
      lblAltitude_(StatusLabel(client, "lblAltitude", 0, 0, "", false)),
      lblGroundSpeed_(StatusLabel(client, "lblGroundSpeed", 0, 0, "", false)),
      lblToPointer_(
          StatusLabel(client, "lblToPointer", kRowLeft, kPointerRight - kRowLeft, "", false)),
      lblPosition_(StatusLabel(client, "lblPosition", kRowLeft, 0, "", false)),
      // As wide as the bar: the window's edge clips it.
      lblNotSaved_(StatusLabel(client, "lblNotSaved", kRowLeft, kBarWidth - kRowLeft, "", false)),
      lblPlan_(StatusLabel(client, "lblPlan", 0, 0, "", false)),
      notSavedShown_(new QTimer(client)) {
    // The upper row left to right, each label as wide as its longest text
    // in either language, so that nothing moves when a value or the
    // language changes.
    const struct {
        QLabel* label;
        double (*width)(const QLabel*, Language);
    } row[] = {{lblLinkStatus_, &LinkWidth},
               {lblHeading_, &HeadingWidth},
               {lblAltitude_, &AltitudeWidth},
               {lblGroundSpeed_, &GroundSpeedWidth}};
    double left = kRowLeft;
    // Worked example: left starts at 120; if the link label measures 2000 twips, the heading label
    // starts at 120 + 2000 + 240 = 2360.
    for (const auto& [label, width] : row) {
        double widest = 0;
        for (const Language language : kLanguages) {
            widest = std::max(widest, width(label, language));
        }
        label->setGeometry(PxRect(left, kUpperRowTop, widest, 255));
        left += widest + kGap;
    }
    lblPosition_->setGeometry(PxRect(kRowLeft, kPositionRowTop,
                                     std::max(PositionWidth(lblPosition_, Language::German),
                                              PositionWidth(lblPosition_, Language::English)),
                                     255));
    // The plan label starts one gap right of the position label and takes the rest of the bar's
    // width.
    const double planLeft = Twips(lblPosition_->geometry().right()) + kGap;
    lblPlan_->setGeometry(PxRect(planLeft, kPositionRowTop, kBarWidth - planLeft, 255));
    // Only the top is changed here: the not-saved line stands exactly where the upper row is,
    // because it takes that row's place.
    lblNotSaved_->move(lblNotSaved_->x(), Px(kUpperRowTop));
    QPalette palette = lblNotSaved_->palette();
    palette.setColor(QPalette::WindowText, QColor(160, 20, 20));
    lblNotSaved_->setPalette(palette);
    // Stays hidden until ShowNotSaved.
    lblNotSaved_->hide();
    notSavedShown_->setObjectName("tmrNotSaved");
    notSavedShown_->setSingleShot(true);
    notSavedShown_->setInterval(kNotSavedShownMs);
    // The timeout brings the upper row back, which also hides the not-saved line.
    QObject::connect(notSavedShown_, &QTimer::timeout, client, [this] { ShowUpperRow(true); });
    // The labels start with texts for the defaults: not running, an empty reading and no aircraft.
    ShowAll();
}

void StatusLine::PlaceRows(std::optional<double> upperTop, std::optional<double> designedTop,
                           std::optional<double> positionTop) {
    // A row given no top keeps its place; only the vertical position moves, and x is kept.
    const auto place = [](QLabel* label, const std::optional<double>& top) {
        if (top) {
            label->move(label->x(), Px(*top));
        }
    };
    for (QLabel* label :
         {lblLinkStatus_, lblHeading_, lblAltitude_, lblGroundSpeed_, lblNotSaved_}) {
        place(label, upperTop);
    }
    place(lblToPointer_, designedTop);
    place(lblPosition_, positionTop);
    place(lblPlan_, positionTop);
}

void StatusLine::Raise() {
    for (QLabel* label : {lblLinkStatus_, lblHeading_, lblAltitude_, lblGroundSpeed_, lblToPointer_,
                          lblPosition_, lblNotSaved_, lblPlan_}) {
        label->raise();
    }
}

void StatusLine::ShowNotSaved(const std::string& line, const std::string& detail) {
    lblNotSaved_->setText(ToQString(line));
    lblNotSaved_->setToolTip(ToQString(detail));
    ShowUpperRow(false);
    notSavedShown_->start();
}

void StatusLine::ShowPlan(const std::string& line) {
    SetText(lblPlan_, line);
}

void StatusLine::ShowUpperRow(bool shown) {
    for (QLabel* label : {lblLinkStatus_, lblHeading_, lblAltitude_, lblGroundSpeed_}) {
        label->setVisible(shown);
    }
    // Exactly one of the two is visible at a time: the upper row or the not-saved line.
    lblNotSaved_->setVisible(!shown);
}

void StatusLine::ShowLanguage(Language language) {
    // The language is stored before ShowAll so that the readouts are rewritten in it; the plan and
    // not-saved lines are not rewritten here.
    language_ = language;
    ShowAll();
}

void StatusLine::ShowLink(LinkStatus status, std::uint32_t simulatorVersion) {
    status_ = status;
    // Kept so that ShowAll can repeat the call after a change of language.
    simulatorVersion_ = simulatorVersion;
    SetText(lblLinkStatus_,
            simlink::LinkStatusText(status, simulatorVersion, language_ == Language::German));
    QPalette palette = lblLinkStatus_->palette();
    // The text's colour follows the state each time, not only when the text changes.
    palette.setColor(QPalette::WindowText, StatusColour(status));
    lblLinkStatus_->setPalette(palette);
}

void StatusLine::ShowAircraft(const simlink::AircraftReading& reading) {
    reading_ = reading;
    SetText(lblHeading_, HeadingReadout(reading.HeadingDegrees, language_));
    SetText(lblAltitude_, AltitudeReadout(reading.AltitudeMetres, language_));
    SetText(lblGroundSpeed_, GroundSpeedReadout(reading.GroundSpeedMetresPerSecond, language_));
    std::optional<GeoPoint> position;
    // A reading without a position gives nullopt, and the position readout shows its empty form.
    if (reading.Position) {
        position = GeoPoint{reading.Position->Latitude, reading.Position->Longitude};
    }
    SetText(lblPosition_, PositionReadout(position, language_));
}

void StatusLine::ShowPointer(std::optional<GeoPoint> aircraft, GeoPoint pointer) {
    // Both are kept for ShowAll to replay.
    aircraft_ = aircraft;
    pointer_ = pointer;
    SetText(lblToPointer_, PointerReadout(aircraft, pointer, language_));
}

void StatusLine::ShowAll() {
    ShowLink(status_, simulatorVersion_);
    ShowAircraft(reading_);
    ShowPointer(aircraft_, pointer_);
}

}  // namespace quorvel::viewer::app
