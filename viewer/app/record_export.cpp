/*
 * Turns a logged flight, or the whole logbook, into export text and writes it out. ExportDocument
 * chooses the source by format. CSV is built from the recorder's flight list and ignores flight.
 * GPX and KML read that flight's track file from the record folder and give nothing if the read
 * fails. ExportFileName and ExportFilter map the same format to the offered file name and the
 * dialog's filter. SaveText then writes the chosen document.
 */
#include "viewer/app/record_export.h"

#include <QSaveFile>

#include "qtshared/qt_text.h"
#include "viewer/core/record/logbook_csv.h"
#include "viewer/core/record/track_export.h"
#include "viewer/core/record/track_file.h"

namespace quorvel::viewer::app {
namespace {

// The track's title in other programs: the user's name, else its route.
std::string Title(const record::LoggedFlight& flight, bool german) {
    if (!flight.Name.empty()) {
        return flight.Name;
    }
    // For example, an unnamed flight gets EndText(From), then " - ", then EndText(To), each in the
    // chosen language.
    return record::EndText(flight.From, german) + " - " + record::EndText(flight.To, german);
}

}  // namespace

std::optional<std::string> ExportDocument(const record::Recorder& recorder,
                                          const record::LoggedFlight& flight, ExportFormat format,
                                          bool german) {
    if (format == ExportFormat::Csv) {
        return record::LogbookCsv(recorder.Flights().Flights(), german);
    }
    auto track = record::ReadTrack(record::TrackFile(recorder.Folder(), flight.Id));
    if (!track) {
        return std::nullopt;
    }
    const auto& entries = track.value().Entries;
    return format == ExportFormat::Gpx ? record::GpxDocument(entries, Title(flight, german))
                                       : record::KmlDocument(entries, Title(flight, german));
}

QString ExportFileName(const record::LoggedFlight& flight, ExportFormat format) {
    switch (format) {
        case ExportFormat::Gpx:
            return ToQString(flight.Id) + ".gpx";
        case ExportFormat::Kml:
            return ToQString(flight.Id) + ".kml";
        case ExportFormat::Csv:
            break;
    }
    return "logbook.csv";
}

QString ExportFilter(ExportFormat format) {
    switch (format) {
        case ExportFormat::Gpx:
            return "GPX (*.gpx)";
        case ExportFormat::Kml:
            return "KML (*.kml)";
        case ExportFormat::Csv:
            break;
    }
    return "CSV (*.csv)";
}

bool SaveText(const QString& file, const std::string& text) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto size = static_cast<qint64>(text.size());
    // Both the full byte count and commit must succeed. If write falls short, commit is never
    // called, QSaveFile drops its temporary file when out is destroyed, and the target stays as it
    // was.
    return out.write(text.data(), size) == size && out.commit();
}

}  // namespace quorvel::viewer::app
