/*
 * Copies the current record's stored, non-calculated values together with their field names, and
 * writes them by name into another table's edit buffer. A target field is skipped when it is
 * missing, calculated, or of a type the value does not fit.
 */
#include "table/RecordClipboard.h"

#include "table/RecordTable.h"

namespace tvx {

namespace {

// A field of the same name but another type in the target table is left
// alone rather than given a value it cannot hold.
bool fits(FieldType type, const Value& value)
{
    switch (type) {
    case FieldType::Text:
        return isEmpty(value) || std::holds_alternative<std::string>(value);
    case FieldType::Int:
        return isEmpty(value) || std::holds_alternative<std::int32_t>(value);
    case FieldType::Float:
        // An integer fits a Float field because RecordTable::validate turns it into a double. An
        // empty value fits every type.
        return isEmpty(value) || std::holds_alternative<double>(value) || std::holds_alternative<std::int32_t>(value);
    case FieldType::Bool:
        return isEmpty(value) || std::holds_alternative<bool>(value);
    }
    return false;
}

} // namespace

bool RecordClipboard::copy(const RecordTable& table)
{
    if (!table.hasCurrent())
        return false;
    const Record& record = table.currentRecord();
    // The old contents are cleared only after a current record was found, so a failed copy leaves
    // them as they were.
    values_.clear();
    for (std::size_t i = 0; i < table.fieldCount(); ++i) {
        const Field& field = table.field(i);
        if (!field.isCalculated())
            values_.emplace_back(field.name, record.values.at(i));
    }
    return true;
}

void RecordClipboard::fill(RecordTable& table) const
{
    for (const auto& [name, value] : values_) {
        const auto index = table.indexOf(name);
        // setField may throw part way through, and the fields set before it keep their new values.
        if (index && !table.field(*index).isCalculated() && fits(table.field(*index).type, value))
            table.setField(*index, value);
    }
}

const Value* RecordClipboard::valueOf(const std::string& fieldName) const
{
    for (const auto& [name, value] : values_) {
        if (name == fieldName)
            return &value;
    }
    return nullptr;
}

} // namespace tvx
