#pragma once
// Text is UTF-8 std::string in the cores and QString in the windows; it
// changes form here and nowhere else.

#include <QString>
#include <string>
#include <string_view>

namespace quorvel {

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace quorvel
