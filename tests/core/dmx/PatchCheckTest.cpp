/*
 * Tests the DMX patch check, which marks a row when its span shares a channel with another row on
 * the same port, or when it runs past channel 512. checkSpans works on a list of optional spans
 * and returns one RowCheck per entry, in the same order. checkPatch does the same over a whole
 * table and also counts the marked rows. The tests use hand-picked cases, then a list built
 * through DmxListFixture, then a pairwise comparison over reproducible pseudo-random patches.
 */
#include "DmxListFixture.h"

#include "dmx/PatchCheck.h"

#include <gtest/gtest.h>

namespace {

using namespace tvx;
using namespace tvx::dmx;

TEST(PatchCheck, MarksOverlapsAndChannelsPast512)
{
    // Each case lists spans in row order, with nullopt for a row without a fixture, and the marks
    // expected for those same positions.
    struct Case {
        const char* what;
        std::vector<std::optional<PatchSpan>> spans;
        std::vector<RowCheck> marks;
    };
    // RowCheck takes overlaps first and pastEnd second, which is how the checks below read these
    // four values.
    const RowCheck ok{};
    const RowCheck overlap{true, false};
    const RowCheck past{false, true};
    const RowCheck both{true, true};
    // The spans are port, address and channel count, so {1, 510, 4} covers 510 to 513. In the last
    // two spanned cases, 510..513 and 511 share 511, which is real, while 511..514 and 513..514
    // share only 513 and 514, so only pastEnd is set.
    const Case cases[] = {
        {"adjacent ranges do not overlap", {PatchSpan{1, 1, 10}, PatchSpan{1, 11, 10}}, {ok, ok}},
        {"one shared channel", {PatchSpan{1, 1, 10}, PatchSpan{1, 10, 10}}, {overlap, overlap}},
        {"same address on another port", {PatchSpan{1, 1, 10}, PatchSpan{2, 1, 10}}, {ok, ok}},
        {"contained in a long one", {PatchSpan{1, 1, 100}, PatchSpan{1, 20, 4}, PatchSpan{1, 200, 4}},
         {overlap, overlap, ok}},
        {"order in the list does not matter", {PatchSpan{1, 50, 4}, PatchSpan{1, 1, 10}, PatchSpan{1, 8, 43}},
         {overlap, overlap, overlap}},
        {"overlaps an earlier one that is not the longest",
         {PatchSpan{1, 1, 5}, PatchSpan{1, 2, 50}, PatchSpan{1, 4, 3}},
         {overlap, overlap, overlap}},
        {"past 512", {PatchSpan{1, 510, 4}, PatchSpan{1, 1, 509}}, {past, ok}},
        {"past 512 and sharing 511", {PatchSpan{1, 510, 4}, PatchSpan{1, 511, 1}}, {both, overlap}},
        {"sharing only channels that do not exist", {PatchSpan{1, 511, 4}, PatchSpan{1, 513, 2}},
         {past, past}},
        {"rows without a fixture are never marked", {std::nullopt, PatchSpan{1, 1, 1}, std::nullopt}, {ok, ok, ok}},
    };
    for (const Case& c : cases) {
        const auto marks = checkSpans(c.spans);
        // ASSERT rather than EXPECT, so a wrong length stops the case before the loop indexes past
        // the shorter vector.
        ASSERT_EQ(marks.size(), c.marks.size()) << c.what;
        for (std::size_t k = 0; k < marks.size(); ++k) {
            EXPECT_EQ(marks[k].overlaps, c.marks[k].overlaps) << c.what << " row " << k;
            EXPECT_EQ(marks[k].pastEnd, c.marks[k].pastEnd) << c.what << " row " << k;
        }
    }
}

TEST(PatchCheck, CountsOverTheList)
{
    DmxListFixture list;
    // Here a covers 1..10 and b covers 5..14, so they share 5..10. Meanwhile c ends at 513, and d
    // is on port 2 and so clears a. The overlap count of 2 counts rows, not pairs.
    const RecordId a = list.add(1, 1, 10);
    const RecordId b = list.add(1, 5, 10);
    const RecordId c = list.add(1, 510, 4);
    const RecordId d = list.add(2, 1, 10);
    const PatchCheck check = checkPatch(list.table);
    EXPECT_EQ(check.overlapping, 2u);
    EXPECT_EQ(check.pastEnd, 1u);
    EXPECT_TRUE(check.of(a).overlaps);
    EXPECT_TRUE(check.of(b).overlaps);
    EXPECT_TRUE(check.of(c).pastEnd);
    EXPECT_FALSE(check.of(d).any());
    EXPECT_EQ(rowCheckText(check.of(a)), "Overlap");
    EXPECT_EQ(rowCheckText(check.of(c)), "Past 512");
    EXPECT_EQ(rowCheckText(RowCheck{true, true}), "Overlap, past 512");
    EXPECT_EQ(rowCheckText(check.of(d)), "");
    EXPECT_EQ(overlapCountText(2), "Overlapping: 2");
    EXPECT_EQ(pastEndCountText(1), "Past 512: 1");
}

// Brute force over random patches: a row is marked exactly when another row
// on its port shares a channel between 1 and 512.
TEST(PatchCheck, AgreesWithAChannelByChannelCount)
{
    unsigned seed = 12345;
    // A fixed seed makes every run test the same 200 patches. next(n) takes the higher bits of the
    // state and returns a value from 0 to n-1.
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<std::optional<PatchSpan>> spans;
        // Between 1 and 12 rows are spread over only two ports, with up to 64 channels from any
        // address, so collisions and spans past 512 are both common.
        const int rows = 1 + next(12);
        for (int k = 0; k < rows; ++k)
            spans.push_back(PatchSpan{1 + next(2), 1 + next(512), 1 + next(64)});
        const auto marks = checkSpans(spans);
        for (int k = 0; k < rows; ++k) {
            bool shares = false;
            for (int j = 0; j < rows; ++j) {
                // Every span in this test is filled, so dereferencing is valid. A row is never
                // compared with itself or with a row on another port.
                if (j == k || spans[j]->port != spans[k]->port)
                    continue;
                // The shared range runs from the later start to the earlier end, capped at 512.
                // For 511..514 and 513..514 that gives lo 513 and hi 512, so there is no share.
                const int lo = std::max(spans[j]->address, spans[k]->address);
                const int hi = std::min({spans[j]->address + spans[j]->channelCount - 1,
                                         spans[k]->address + spans[k]->channelCount - 1, 512});
                shares = shares || lo <= hi;
            }
            // Only overlaps is compared here; pastEnd is covered by the hand-picked cases.
            ASSERT_EQ(marks[static_cast<std::size_t>(k)].overlaps, shares) << "round " << round << " row " << k;
        }
    }
}

} // namespace
