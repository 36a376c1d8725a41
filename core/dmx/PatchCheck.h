#pragma once

#include "table/RecordTable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The patch checks itself: a fixture whose channels share a channel with
// another fixture on the same port, or whose channels run past 512, will
// misbehave on the night. Nothing is changed; rows are only marked.
namespace tvx::dmx {

// The channels a row occupies on its port.
struct PatchSpan {
    int port = 1;
    int address = 1;
    int channelCount = 1;
};

struct RowCheck {
    bool overlaps = false; // shares a channel (1..512) with another row on its port
    bool pastEnd = false;  // its last channel lies past 512
    bool any() const { return overlaps || pastEnd; }
    friend bool operator==(const RowCheck&, const RowCheck&) = default;
};

// One result per span; nullopt (a row without a fixture) is never marked.
// Adjacent ranges (1 to 10 and 11 to 20) do not overlap; channels past 512
// do not exist on the port, so they are not counted as shared.
std::vector<RowCheck> checkSpans(const std::vector<std::optional<PatchSpan>>& spans);

// The span of a list row: nullopt when its port, address or channel count is
// empty (a row holding only the description).
std::optional<PatchSpan> spanOfRow(const Record& row);

struct PatchCheck {
    std::unordered_map<RecordId, RowCheck> rows; // only rows with a mark
    std::size_t overlapping = 0;                 // rows that overlap another
    std::size_t pastEnd = 0;                     // rows past channel 512
    RowCheck of(RecordId id) const
    {
        const auto it = rows.find(id);
        return it == rows.end() ? RowCheck{} : it->second;
    }
};

// Every row of the list, filter ignored.
PatchCheck checkPatch(const RecordTable& table);

// The mark shown in a row ("" when the row is fine).
std::string rowCheckText(const RowCheck& check);
// The counts shown under the list.
std::string overlapCountText(std::size_t rows);
std::string pastEndCountText(std::size_t rows);

} // namespace tvx::dmx
