#pragma once
// The file names of the map pictures, overlays and marker pictures.

#include <cstdint>
#include <string>

namespace quorvel::viewer {

enum class MapPicture { Plain, PlainLowerCase, Terrain };

// programFolder + "/data/Normal_25.jpg" and so on for ZoomLevel 1 to 3 (25, 50,
// 100); "" for any other ZoomLevel. PlainLowerCase is the form "normal_25.jpg".
std::string MapPicturePath(const std::string& programFolder, std::int16_t zoomLevel,
                           MapPicture kind);

// "data/water_25.gif" and so on; "" for a ZoomLevel other than 1 to 3.
std::string WaterPicturePath(std::int16_t zoomLevel);

inline constexpr const char* kGridLatitudePicture = "data/spacer.gif";
inline constexpr const char* kGridLongitudePicture = "data/spacer2.gif";

// "data/Object_" + Typ in two digits + ".gif".
std::string ObjectPicturePath(int typ);

// The existing file whose path equals path without regard to letter case
// (each part of the path compared on its own); path itself when none does.
std::string FindFileIgnoringCase(const std::string& path);

}  // namespace quorvel::viewer
