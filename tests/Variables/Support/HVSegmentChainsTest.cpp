/*
 * Joins directed segments, one per column as start and end, into chains and checks the result. The
 * chains come in one flat array, each as its number of points followed by the points: 3, 0, 1, 2
 * is the chain from 0 over 1 to 2.
 */
#include <ZEDozeva/Variables/Support/HVSegmentChains.h>

#include "Helpers/Arrays.h"

#include <random>
#include <set>

namespace {

TEST(ConnectSegmentIndices, ChainsFollowTheDirectionOfTheSegments)
{
    // {0, 1} and {2, 1} stay apart, because joining them would mean turning one around. A closed
    // chain names its first point again at the end, so three segments give four points. Three rows
    // or a second layer give no chains.
    const std::pair<HVIntArray, HVIntArray> cases[] = {
        {Matrix<int>({{0, 1}, {1, 2}, {2, 0}}), Vector<int>({4, 1, 2, 0, 1})},
        {Matrix<int>({{1, 2}, {0, 1}}), Vector<int>({3, 0, 1, 2})},
        {Matrix<int>({{0, 1}, {2, 3}}), Vector<int>({2, 0, 1, 2, 2, 3})},
        {Matrix<int>({{0, 1}, {2, 1}}), Vector<int>({2, 0, 1, 2, 2, 1})},
        {Matrix<int>({{INT_MIN, -5}, {INT_MAX, INT_MIN}}), Vector<int>({3, INT_MAX, INT_MIN, -5})},
        // The only segment left to end at 0 is the first entry of its table.
        {Matrix<int>({{0, 1}, {2, 0}, {3, 0}, {0, 3}}), Vector<int>({5, 2, 0, 3, 0, 1})},
        {Counting<int>(3, 2), HVIntArray()},
        {Counting<int>(2, 2, 2), HVIntArray()},
        {HVIntArray(), HVIntArray()},
    };
    for (const auto &[segments, chains] : cases)
        EXPECT_EQ(ConnectSegmentIndices(segments), chains) << segments;
}

TEST(ConnectSegmentIndices, UsesEverySegmentOnceAndLeavesNoChainsThatCouldBeJoined)
{
    std::mt19937 random(1);
    HVMutableIntArray segments(2, 2000);
    std::multiset<std::pair<int, int>> given, chained;
    for (int &point : segments)
        point = static_cast<int>(random() % 60);
    for (int s = 0; s < segments.n(); ++s)
        given.emplace(segments(0, s), segments(1, s));

    const HVIntArray chains = ConnectSegmentIndices(segments);
    std::set<int> earlierStarts, earlierEnds;
    for (int at = 0; at < chains.Length(); at += chains(at) + 1) {
        const int last = at + chains(at);
        for (int i = at + 1; i < last; ++i)
            chained.emplace(chains(i), chains(i + 1));
        // Tested before this chain's own ends are added, since a closed chain starts where it ends
        // and would fail against itself.
        EXPECT_FALSE(earlierEnds.contains(chains(at + 1)) || earlierStarts.contains(chains(last)));
        earlierStarts.insert(chains(at + 1));
        earlierEnds.insert(chains(last));
    }
    EXPECT_EQ(chained, given);
}

} // namespace
