#pragma once
// Reading the columns of the layer tables row by row.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "viewer/core/database/field_value.h"
#include "viewer/core/database/object_database.h"
#include "viewer/core/layers/layer_table.h"

namespace quorvel::viewer {

// A column of the open recordset, found once by name; reading it on a row
// gives nothing when the table lacks the column.
class Column {
  public:
    Column(const Recordset& recordset, std::string_view name)
        : recordset_(recordset), index_(recordset.FieldIndex(name)) {}

    std::optional<FieldValue> Read() const {
        if (!index_) {
            return std::nullopt;
        }
        return recordset_.Value(*index_);
    }

    // The row's value, read as null when the table lacks the column.
    FieldValue ValueOrNull() const { return Read().value_or(FieldValue{}); }

    // The same without copying a text: valid until the recordset moves.
    std::optional<FieldView> ReadView() const {
        if (!index_) {
            return std::nullopt;
        }
        return recordset_.View(*index_);
    }
    FieldView ViewOrNull() const { return ReadView().value_or(FieldView{}); }

  private:
    const Recordset& recordset_;
    std::optional<int> index_;
};

// A row's Typ: null matches no kind; a text that isn't a number can't be read.
struct TypValue {
    enum class Kind { Null, Number, Unreadable } kind = Kind::Null;
    double number = 0;

    // True for a whole number from first to last.
    bool IsOneOf(int first, int last) const {
        return kind == Kind::Number && number >= first && number <= last &&
               number == static_cast<double>(static_cast<int>(number));
    }
    bool IsOneOf(TypRange typs) const { return IsOneOf(typs.First, typs.Last); }
};

inline TypValue ReadTyp(const Column& column, std::string_view decimalSeparator) {
    const auto value = column.ReadView();
    if (!value) {
        return {TypValue::Kind::Unreadable};
    }
    if (std::holds_alternative<std::monostate>(*value)) {
        return {TypValue::Kind::Null};
    }
    const auto number = ValueNumber(*value, decimalSeparator);
    if (!number) {
        return {TypValue::Kind::Unreadable};
    }
    return {TypValue::Kind::Number, *number};
}

}  // namespace quorvel::viewer
