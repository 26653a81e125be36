#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Variables/Support/HVSides.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace HVDetail {

namespace {

struct HVTriangleSideLong {
    /// The smaller point number in the high word, the larger in the low one.
    std::uint64_t key;
    int sideCode;

    bool operator<(const HVTriangleSideLong &other) const { return key < other.key; }
};

HVTriangleSideLong SideOf(const int *connections, int code)
{
    const std::uint32_t from = connections[code];
    const std::uint32_t to = connections[code % 3 == 2 ? code - 2 : code + 1];
    return {std::uint64_t{std::min(from, to)} << 32 | std::max(from, to), code};
}

/// Sets the table's entry for each of the sides, which include all that can meet them.
void PairAmong(std::vector<HVTriangleSideLong> &sides, int *next)
{
    std::sort(sides.begin(), sides.end());
    for (auto side = sides.begin(); side != sides.end(); ++side) {
        const auto other = side + 1;
        if (other == sides.end() || other->key != side->key) {
            next[side->sideCode] = kBoundarySide;
            continue;
        }
        next[side->sideCode] = other->sideCode;
        next[other->sideCode] = side->sideCode;
        ++side;
    }
}

} // namespace

bool HoldsSideCodes(const HVIntArray &table)
{
    return std::all_of(table.begin(), table.end(), [sides = table.Length()](int code) {
        return code >= kBoundarySide && code < sides;
    });
}

bool CheckTriangleTable(const HVIntArray &table, int triangles, const char *location)
{
    if (table.NotEmpty() && !HasShape(table, 3, triangles))
        return Fail(location, "Invalid array size.");
    if (!HoldsSideCodes(table))
        return Fail(location, "Invalid offset");
    return true;
}

// One sort of all sides would need four times the table's memory. They are dealt into chains by
// their smaller point instead, and each chain, of a few sides as a rule, is sorted by itself. Until
// then, the table's entry for a side links it to the next of its chain.
HVIntArray PairTriangleSides(const HVIntArray &connections)
{
    constexpr int kEndOfChain = -1;
    HVMutableIntArray table(3, connections.Length() / 3);
    HVMutableIntArray chains(table.n());
    if (chains.IsEmpty())
        return {};

    const int *corners = connections.Pointer();
    const std::uint32_t chainCount = chains.Length();
    int *next = table.Pointer();
    chains = kEndOfChain;
    for (int code = 0; code < table.Length(); ++code) {
        const std::uint32_t smaller = SideOf(corners, code).key >> 32;
        next[code] = std::exchange(chains.Pointer()[smaller % chainCount], code);
    }

    std::vector<HVTriangleSideLong> sides;
    const bool isWhole = Allocating("PairTriangleSides(connections)", [&] {
        for (const int first : chains) {
            sides.clear();
            for (int code = first; code != kEndOfChain; code = next[code])
                sides.push_back(SideOf(corners, code));
            PairAmong(sides, next);
        }
    });
    return isWhole ? table : HVIntArray();
}

} // namespace HVDetail
