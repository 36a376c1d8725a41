/*
 * Marks DMX list rows whose channel range shares a channel with another row on the same port, or
 * whose last channel runs past the port's end. checkPatch turns each row into an optional span
 * with spanOfRow, and checkSpans judges all spans together. The marked rows are then gathered by
 * record id with their counts, and the remaining functions format those marks and counts as text.
 */
#include "dmx/PatchCheck.h"

#include "dmx/DmxAddress.h"
#include "dmx/DmxListSchema.h"
#include "dmx/PatchValues.h"

#include <algorithm>
#include <numeric>

namespace tvx::dmx {

using namespace dmxl;

std::vector<RowCheck> checkSpans(const std::vector<std::optional<PatchSpan>>& spans)
{
    // The checks are index-aligned with spans, so a nullopt span keeps the default all-false
    // check.
    std::vector<RowCheck> checks(spans.size());
    struct Range {
        int port;
        long long first;
        long long last; // clipped to 512
        std::size_t index;
    };
    std::vector<Range> ranges;
    ranges.reserve(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (!spans[i])
            continue;
        const PatchSpan& s = *spans[i];
        // The sum is done in long long so a large address plus channel count cannot overflow int;
        // address 5 with 10 channels gives a last channel of 14.
        const long long last = static_cast<long long>(s.address) + s.channelCount - 1;
        checks[i].pastEnd = last > kChannelsPerPort;
        // The range is clipped to channels that exist on the port: an address below 1 starts at 1,
        // and the end stops at kChannelsPerPort.
        const long long first = std::max<long long>(s.address, 1);
        const long long clipped = std::min<long long>(last, kChannelsPerPort);
        // A row with no channels, or one starting past the port's end, can still be marked past
        // the end but takes no part in the overlap test.
        if (s.channelCount >= 1 && first <= clipped)
            ranges.push_back({s.port, first, clipped, i});
    }
    std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) {
        return a.port != b.port ? a.port < b.port : a.first < b.first;
    });
    // Sorted by start within each port: a range overlaps an earlier one when
    // it starts at or before the furthest end so far, and a later one when
    // the next range starts at or before its own end.
    long long furthest = 0;
    // Example on one port, with ranges 1..10, 8..12 and 20..25: 1..10 is marked because 8 <= 10.
    // Then 8..12 is marked because 8 <= furthest (10). Then 20..25 is not marked, since 20 > 12
    // and no later range starts inside it.
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        const Range& r = ranges[k];
        // Sorting groups each port together, so furthest restarts whenever the port changes.
        const bool newPort = k == 0 || ranges[k - 1].port != r.port;
        if (newPort)
            furthest = 0;
        if (r.first <= furthest)
            checks[r.index].overlaps = true;
        if (k + 1 < ranges.size() && ranges[k + 1].port == r.port && ranges[k + 1].first <= r.last)
            checks[r.index].overlaps = true;
        furthest = std::max(furthest, r.last);
    }
    return checks;
}

// intField yields 0 for a non-integer value, so only truly empty cells make a row span-less.
std::optional<PatchSpan> spanOfRow(const Record& row)
{
    if (isEmpty(row[ColPort]) || isEmpty(row[ColFixtureAddress]) || isEmpty(row[ColChannelPerFixture]))
        return std::nullopt;
    return PatchSpan{intField(row, ColPort), intField(row, ColFixtureAddress), intField(row, ColChannelPerFixture)};
}

PatchCheck checkPatch(const RecordTable& table)
{
    // Every physical record is checked, and the results stay aligned with records by index until
    // they are keyed by record id.
    const auto& records = table.physicalRecords();
    std::vector<std::optional<PatchSpan>> spans;
    spans.reserve(records.size());
    for (const Record& r : records)
        spans.push_back(spanOfRow(r));
    const std::vector<RowCheck> checks = checkSpans(spans);
    PatchCheck result;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Rows without a mark are left out of the map; PatchCheck::of returns an all-false check
        // for them.
        if (!checks[i].any())
            continue;
        result.rows.emplace(records[i].id, checks[i]);
        result.overlapping += checks[i].overlaps ? 1 : 0;
        result.pastEnd += checks[i].pastEnd ? 1 : 0;
    }
    return result;
}

std::string rowCheckText(const RowCheck& check)
{
    if (check.overlaps && check.pastEnd)
        return "Overlap, past 512";
    if (check.overlaps)
        return "Overlap";
    if (check.pastEnd)
        return "Past 512";
    return {};
}

std::string overlapCountText(std::size_t rows)
{
    return "Overlapping: " + std::to_string(rows);
}

std::string pastEndCountText(std::size_t rows)
{
    return "Past 512: " + std::to_string(rows);
}

} // namespace tvx::dmx
