#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Variables/Support/HVSegmentChains.h>

#include <numeric>
#include <optional>
#include <vector>

using namespace HVDetail;

namespace {

using Pairs = std::vector<HVPairSortedByFirst>;

/// The sort is stable so that the chains come out the same with every standard library.
Pairs Sorted(Pairs pairs)
{
    std::stable_sort(pairs.begin(), pairs.end());
    return pairs;
}

/// Finds segments by one of their two points.
class SegmentIndex {
public:
    SegmentIndex(const Pairs &segments, int HVPairSortedByFirst::*point)
        : entries(segments.size()), candidates(segments.size())
    {
        for (std::size_t s = 0; s < segments.size(); ++s)
            entries[s] = {segments[s].*point, static_cast<int>(s)};
        if (!std::is_sorted(entries.begin(), entries.end()))
            entries = Sorted(std::move(entries));
        std::iota(candidates.begin(), candidates.end(), 0);
    }

    /// The last segment at the point that is not used yet, which it marks as used.
    std::optional<int> Take(int point, std::vector<bool> &used)
    {
        const auto behind =
            std::upper_bound(entries.begin(), entries.end(), HVPairSortedByFirst{point, 0});
        if (behind == entries.begin())
            return std::nullopt;
        for (int &at = candidates[behind - entries.begin() - 1];
             at >= 0 && entries[at].first == point; --at) {
            const int segment = entries[at].second;
            if (!used[segment]) {
                used[segment] = true;
                return segment;
            }
        }
        return std::nullopt;
    }

private:
    /// (point, segment), by point.
    Pairs entries;
    /// At the last entry of each point, where its search goes on. Without this a point that many
    /// segments share would have its used entries passed again and again.
    std::vector<int> candidates;
};

Pairs PairsOf(const HVIntArray &segments)
{
    Pairs pairs;
    pairs.reserve(segments.n());
    for (const int *column = segments.begin(); column != segments.end(); column += 2)
        pairs.push_back({column[0], column[1]});
    return pairs;
}

} // namespace

HVIntArray ConnectSegmentIndices(const HVIntArray &segments)
{
    if (!HasRows(segments, 2))
        return {};
    HVMutableIntArray chains(std::int64_t{3} * segments.n());
    if (chains.IsEmpty())
        return {};

    int *to = chains.begin();
    const bool isWhole = Allocating("ConnectSegmentIndices(segments)", [&] {
        const Pairs sorted = Sorted(PairsOf(segments));
        SegmentIndex starting(sorted, &HVPairSortedByFirst::first);
        SegmentIndex ending(sorted, &HVPairSortedByFirst::second);
        std::vector<bool> used(sorted.size());

        for (std::size_t seed = 0; seed < sorted.size(); ++seed) {
            if (used[seed])
                continue;
            used[seed] = true;

            // The chain grows backwards from its seed, is turned round, and grows forwards.
            int *const count = to++;
            *to++ = sorted[seed].second;
            *to++ = sorted[seed].first;
            while (const auto before = ending.Take(to[-1], used))
                *to++ = sorted[*before].first;
            std::reverse(count + 1, to);
            while (const auto behind = starting.Take(to[-1], used))
                *to++ = sorted[*behind].second;
            *count = static_cast<int>(to - count - 1);
        }
    });
    return isWhole ? TruncateSize(chains, to - chains.begin()) : HVIntArray();
}
