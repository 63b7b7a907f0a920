#pragma once
// The logbook's exports as files: a flight's track as GPX or KML, the
// logbook as CSV. A file is written whole or not at all (QSaveFile), so an
// export that fails leaves the file the user had there.

#include <QString>
#include <optional>
#include <string>

#include "viewer/core/record/logged_flight.h"
#include "viewer/core/record/recorder.h"

namespace quorvel::viewer::app {

enum class ExportFormat { Gpx, Kml, Csv };

// The document of format: the flight's track (GPX, KML) read from the
// record's folder, or the whole logbook (CSV, flight unused). Nothing where
// the track can't be read.
std::optional<std::string> ExportDocument(const record::Recorder& recorder,
                                          const record::LoggedFlight& flight, ExportFormat format,
                                          bool german);

// The file name offered for an export ("track-20261214-211955.gpx",
// "logbook.csv").
QString ExportFileName(const record::LoggedFlight& flight, ExportFormat format);
// The file dialog's filter for format.
QString ExportFilter(ExportFormat format);

// Writes text (UTF-8) to file, replacing it only once it is whole.
bool SaveText(const QString& file, const std::string& text);

}  // namespace quorvel::viewer::app
