#include "table/RecordEdits.h"

#include <optional>
#include <unordered_map>

namespace tvx {

std::vector<RecordId> recordOrder(const RecordTable& table)
{
    std::vector<RecordId> ids;
    const auto records = table.recordsInOrder();
    ids.reserve(records.size());
    for (const Record* r : records)
        ids.push_back(r->id);
    return ids;
}

namespace {

// Puts a table's sort index back when an edit run ends, however it ends.
class SortKeeper {
public:
    explicit SortKeeper(RecordTable& table)
        : table_(table), field_(table.sortField()), direction_(table.sortDirection())
    {
        if (field_)
            table_.clearSort();
    }
    ~SortKeeper()
    {
        if (table_.state() != TableState::Browse)
            table_.cancel();
        if (field_)
            table_.setSort(*field_, direction_);
    }
    SortKeeper(const SortKeeper&) = delete;
    SortKeeper& operator=(const SortKeeper&) = delete;

private:
    RecordTable& table_;
    std::optional<std::size_t> field_;
    SortDirection direction_;
};

} // namespace

void editRecords(RecordTable& table, const std::vector<RecordId>& order, const RecordChange& change,
                 const AfterPost& posted, const ProgressCallback& progress)
{
    if (table.state() != TableState::Browse)
        table.post();
    BulkUpdate bulk(table);
    // Without a sort index and a filter the rows are the physical records,
    // so each record is reached by its physical position (which a post does
    // not change) instead of a search and a re-sort per record.
    SortKeeper sort(table);
    const bool direct = !table.isFiltered();
    std::unordered_map<RecordId, std::size_t> physical;
    physical.reserve(table.totalCount());
    const auto& records = table.physicalRecords();
    for (std::size_t i = 0; i < records.size(); ++i)
        physical.emplace(records[i].id, i);

    const std::size_t count = order.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (progress)
            progress(k + 1, count);
        const auto it = physical.find(order[k]);
        if (it == physical.end())
            continue;
        const bool there = direct ? table.moveTo(it->second) : table.moveToId(order[k]);
        if (!there)
            continue;
        table.edit();
        if (!change(table)) {
            table.cancel();
            continue;
        }
        table.post();
        if (posted)
            posted(table.physicalRecords()[it->second]);
    }
}

void setFirstRecordValue(RecordTable& table, std::size_t field, Value value, bool onlyWhenDifferent)
{
    if (table.state() != TableState::Browse)
        table.post();
    if (table.recordCount() == 0)
        return;
    const RecordId current = table.currentId();
    const RecordId firstId = table.recordAt(0).id;
    if (onlyWhenDifferent && table.recordAt(0)[field] == value)
        return;
    table.moveToId(firstId);
    table.edit();
    table.setField(field, std::move(value));
    table.post();
    table.moveToId(current);
}

} // namespace tvx
