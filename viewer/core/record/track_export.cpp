// Writing GPX and KML.

#include "viewer/core/record/track_export.h"

#include "base/xml_text.h"
#include "viewer/core/record/fixed_text.h"
#include "viewer/core/record/utc_time.h"

namespace quorvel::viewer::record {

namespace {

std::string LatLon(GeoPoint at) {
    // Seven decimals match the 1e7 scale of the stored degrees.
    return "lat=\"" + FixedText(at.Latitude, 7) + "\" lon=\"" + FixedText(at.Longitude, 7) + "\"";
}

// KML's order: longitude, latitude, altitude.
std::string KmlCoordinates(const TrackEntry& fix, char between) {
    // Dereferences the altitude without a check: every caller passes fixes from TrackSegments,
    // which keeps only fixes that have one.
    return FixedText(fix.Position.Longitude, 7) + between + FixedText(fix.Position.Latitude, 7) +
           between + FixedText(*fix.AltitudeMetres, 2);
}

void AddGpxRoute(std::string& gpx, const std::vector<RoutePoint>& route) {
    // A plan with no points writes no rte element at all.
    if (route.empty()) {
        return;
    }
    gpx += "  <rte>\n";
    for (const RoutePoint& point : route) {
        gpx += "    <rtept " + LatLon(point.Position) + ">";
        gpx += "<name>" + base::XmlText(point.Name) + "</name></rtept>\n";
    }
    gpx += "  </rte>\n";
}

void AddGpxSegment(std::string& gpx, const std::vector<TrackEntry>& segment) {
    gpx += "    <trkseg>\n";
    for (const TrackEntry& fix : segment) {
        gpx += "      <trkpt " + LatLon(fix.Position) + "><ele>" +
               FixedText(*fix.AltitudeMetres, 2) + "</ele>";
        gpx += "<time>" + IsoUtcText(fix.UtcMilliseconds) + "</time></trkpt>\n";
    }
    gpx += "    </trkseg>\n";
}

void AddKmlTimedTrack(std::string& kml, const std::vector<TrackEntry>& segment) {
    // A timed track lists all its times first and then all its coordinates, paired by position, so
    // both loops must walk the segment in the same order.
    kml += "        <gx:Track>\n          <altitudeMode>absolute</altitudeMode>\n";
    for (const TrackEntry& fix : segment) {
        kml += "          <when>" + IsoUtcText(fix.UtcMilliseconds) + "</when>\n";
    }
    for (const TrackEntry& fix : segment) {
        kml += "          <gx:coord>" + KmlCoordinates(fix, ' ') + "</gx:coord>\n";
    }
    kml += "        </gx:Track>\n";
}

void AddKmlLine(std::string& kml, const std::vector<TrackEntry>& segment) {
    // Within a point, the coordinates are separated by commas; each point is on its own line.
    kml += "        <LineString>\n          <altitudeMode>absolute</altitudeMode>\n";
    kml += "          <coordinates>\n";
    for (const TrackEntry& fix : segment) {
        kml += "            " + KmlCoordinates(fix, ',') + "\n";
    }
    kml += "          </coordinates>\n        </LineString>\n";
}

}  // namespace

std::vector<std::vector<TrackEntry>> TrackSegments(const std::vector<TrackEntry>& entries) {
    // Starts with one empty segment. A mark opens a new segment only when the current one has
    // fixes, so leading or repeated marks make no empty segments. Example: fix, mark, mark, fix,
    // fix gives [[fix], [fix, fix]].
    std::vector<std::vector<TrackEntry>> segments(1);
    for (const TrackEntry& entry : entries) {
        if (!entry.IsFix()) {
            if (!segments.back().empty()) {
                segments.emplace_back();
            }
        } else if (entry.AltitudeMetres) {
            segments.back().push_back(entry);
        }
    }
    // Only the last segment can be empty, after a trailing mark or when there are no fixes at all;
    // in the second case the result is an empty list.
    if (segments.back().empty()) {
        segments.pop_back();
    }
    return segments;
}

std::string GpxDocument(const std::vector<TrackEntry>& entries, const std::string& name,
                        const std::vector<RoutePoint>& route) {
    std::string gpx =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<gpx version=\"1.1\" creator=\"Quorvel\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
    AddGpxRoute(gpx, route);
    gpx += "  <trk>\n    <name>" + base::XmlText(name) + "</name>\n";
    // Entries with no usable fixes give a named trk with no trkseg.
    for (const auto& segment : TrackSegments(entries)) {
        AddGpxSegment(gpx, segment);
    }
    gpx += "  </trk>\n</gpx>\n";
    return gpx;
}

std::string KmlDocument(const std::vector<TrackEntry>& entries, const std::string& name) {
    // Computed once and used for both placemarks.
    const auto segments = TrackSegments(entries);
    std::string kml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
        "xmlns:gx=\"http://www.google.com/kml/ext/2.2\">\n"
        "  <Document>\n    <name>" +
        base::XmlText(name) + "</name>\n";
    kml +=
        "    <Placemark>\n      <name>" + base::XmlText(name) + "</name>\n      <MultiGeometry>\n";
    for (const auto& segment : segments) {
        AddKmlLine(kml, segment);
    }
    kml += "      </MultiGeometry>\n    </Placemark>\n";
    // The second placemark holds the same segments with their times, and its name is the track's
    // name with " (time)" added.
    kml += "    <Placemark>\n      <name>" + base::XmlText(name) +
           " (time)</name>\n      <gx:MultiTrack>\n";
    for (const auto& segment : segments) {
        AddKmlTimedTrack(kml, segment);
    }
    kml += "      </gx:MultiTrack>\n    </Placemark>\n  </Document>\n</kml>\n";
    return kml;
}

}  // namespace quorvel::viewer::record
