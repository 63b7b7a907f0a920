#pragma once
// The logbook as a table for a QTableView: a row per flight, oldest first,
// the columns of the logbook's CSV table (date, name, from, to, takeoff,
// landing, time in the air, distance, highest altitude) in the window's
// language. A row's flight is read from the logbook only when the view asks
// for it, so that a logbook of thousands opens at once.

#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <vector>

#include "viewer/core/language.h"
#include "viewer/core/record/logbook.h"

namespace quorvel::viewer::app {

class LogbookModel final : public QAbstractTableModel {
  public:
    LogbookModel(const record::Logbook& logbook, Language language, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The flight in row; nothing where its line can't be read.
    std::optional<record::LoggedFlight> Flight(int row) const;

    // The logbook changed (a flight added, renamed or deleted) or the
    // language did: every row is shown anew.
    void Reload(Language language);

  private:
    // The fields of row, read once for all its cells.
    const std::vector<std::string>& Fields(int row) const;

    const record::Logbook& logbook_;
    Language language_;
    std::vector<std::string> columns_;
    mutable int cachedRow_ = -1;
    mutable std::vector<std::string> cachedFields_;
};

}  // namespace quorvel::viewer::app
