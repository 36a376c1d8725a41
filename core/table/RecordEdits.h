#pragma once

#include "table/RecordTable.h"

#include <cstddef>
#include <functional>
#include <vector>

// Edit runs over many records of a table, for the list commands (a value for
// the selected rows, a voltage for every record, balancing).
namespace tvx {

// Called with (position, count) while a long operation runs, for a progress bar.
using ProgressCallback = std::function<void(std::size_t position, std::size_t count)>;

// Visits the records `order` names one by one inside one bulk update (so the
// table is neither re-sorted nor notified per record) and posts each one
// `change` accepts. `change` receives the table with the record in its edit
// buffer and returns false to leave the record as it was; `posted`, when
// given, then sees the stored record. Records are visited in the order given
// whatever a post does to the table's order; the sort is kept.
using RecordChange = std::function<bool(RecordTable& table)>;
using AfterPost = std::function<void(const Record& record)>;
void editRecords(RecordTable& table, const std::vector<RecordId>& order, const RecordChange& change,
                 const AfterPost& posted = {}, const ProgressCallback& progress = {});

// A list's header values ride on its first record (in the list's order):
// stores `value` there (with onlyWhenDifferent, only when it differs) and
// keeps the current record. Nothing happens on an empty table.
void setFirstRecordValue(RecordTable& table, std::size_t field, Value value, bool onlyWhenDifferent = true);

// The ids of the table's records in their current order.
std::vector<RecordId> recordOrder(const RecordTable& table);

} // namespace tvx
