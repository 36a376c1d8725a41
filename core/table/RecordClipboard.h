#pragma once

#include "table/Value.h"

#include <string>
#include <utility>
#include <vector>

namespace tvx {

class RecordTable;

// One record copied from a table and pasted into another, value by field
// name: the tables of one kind may order their fields differently (the
// default and user fixture catalogues swap their two DIP-switch flags).
// Calculated fields are not kept; the target table computes its own.
class RecordClipboard {
public:
    // Keeps the current record of `table`; with no current record the
    // clipboard is left as it was. Returns whether something was copied.
    bool copy(const RecordTable& table);
    bool empty() const { return values_.empty(); }
    void clear() { values_.clear(); }

    // Sets every stored field of `table`'s edit buffer that the clipboard
    // holds a value for (the table must be editing or inserting). A value the
    // field refuses throws tvx::Error like RecordTable::setField.
    void fill(RecordTable& table) const;

    // The kept value of a field, nullptr when the clipboard holds none.
    const Value* valueOf(const std::string& fieldName) const;

private:
    std::vector<std::pair<std::string, Value>> values_;
};

} // namespace tvx
