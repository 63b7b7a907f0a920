#pragma once
// Text is UTF-8 in the core and QString in the window; it changes form here.

#include <QString>
#include <string>
#include <string_view>

namespace quorvel::manager::app {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace quorvel::manager::app
