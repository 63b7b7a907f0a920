/*
 * Reads a plan file whole into memory and parses it with plan::ReadPlan, turning either failure
 * into one refusal line for the caller. Writes go through QSaveFile, which replaces the target
 * only on commit.
 */
#include "viewer/app/plan_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "qtshared/qt_text.h"
#include "viewer/core/plan/plan_error.h"
#include "viewer/core/plan/pln_reader.h"

namespace quorvel::viewer::app {

PlanFileRead ReadPlanFile(const QString& path, Language language) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt,
                name + (language == Language::German ? ": nicht lesbar" : ": can't be read")};
    }
    const QByteArray bytes = file.readAll();
    auto read = plan::ReadPlan(std::string_view(bytes.constData(), bytes.size()));
    if (!read) {
        // The refusal is built from the parse error's code and the file's bare name, not its full
        // path.
        return {std::nullopt,
                ToQString(plan::PlanErrorText(read.error().code, ToUtf8(name), language))};
    }
    return {std::move(read).value(), {}};
}

bool WriteWhole(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    // A short write skips commit, and the uncommitted QSaveFile discards its temporary file when
    // destroyed.
    return file.write(bytes.data(), size) == size && file.commit();
}

}  // namespace quorvel::viewer::app
