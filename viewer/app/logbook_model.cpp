/*
 * Presents the logbook as a flat table model. The row count comes from the logbook, the columns
 * from the language's CSV headings, and each cell's text from the fields of its row's flight.
 * Fields keeps the last row read, so the cells of one row cost one read. Reload changes the
 * language and headings and drops that cache inside a model reset.
 */
#include "viewer/app/logbook_model.h"

#include "qtshared/qt_text.h"
#include "viewer/core/record/logbook_csv.h"

namespace quorvel::viewer::app {
namespace {

constexpr int kNameColumn = 1;
// Distance and altitude: numbers, read down their right edge.
constexpr int kFirstNumberColumn = 7;

}  // namespace

LogbookModel::LogbookModel(const record::Logbook& logbook, Language language, QObject* parent)
    : QAbstractTableModel(parent),
      logbook_(logbook),
      language_(language),
      columns_(record::LogbookColumns(language == Language::German)) {}

int LogbookModel::rowCount(const QModelIndex& parent) const {
    // A valid parent would be a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : static_cast<int>(logbook_.Count());
}

int LogbookModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant LogbookModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment horizontal =
            index.column() >= kFirstNumberColumn ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    // Text is given for display, and for editing only in the name column.
    if (role != Qt::DisplayRole && !(role == Qt::EditRole && index.column() == kNameColumn)) {
        return {};
    }
    const std::vector<std::string>& fields = Fields(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    // A flight that can't be read gives no fields, so all of its cells are empty.
    return column < fields.size() ? ToQString(fields[column]) : QString();
}

QVariant LogbookModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Row headings count from 1, so row 0 shows 1.
        return section + 1;
    }
    const auto column = static_cast<std::size_t>(section);
    return column < columns_.size() ? ToQString(columns_[column]) : QVariant();
}

std::optional<record::LoggedFlight> LogbookModel::Flight(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= logbook_.Count()) {
        return std::nullopt;
    }
    return logbook_.Flight(static_cast<std::size_t>(row));
}

const std::vector<std::string>& LogbookModel::Fields(int row) const {
    // Views ask for cells row by row, so one cached row saves most reads; -1 matches no row.
    if (row != cachedRow_) {
        const auto flight = Flight(row);
        cachedFields_ = flight ? record::LogbookFields(*flight, language_ == Language::German)
                               : std::vector<std::string>{};
        cachedRow_ = row;
    }
    return cachedFields_;
}

void LogbookModel::Reload(Language language) {
    beginResetModel();
    language_ = language;
    columns_ = record::LogbookColumns(language == Language::German);
    // Without this the cache could keep the fields of a flight renamed or deleted, or in the old
    // language.
    cachedRow_ = -1;
    endResetModel();
}

}  // namespace quorvel::viewer::app
