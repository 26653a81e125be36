#include <ZEDozeva/Variables/Support/HVSides.h>

#include <cstdint>
#include <vector>

namespace HVDetail {

namespace {

struct HVTriangleSideLong {
    /// The smaller point number in the high word, the larger in the low one.
    std::uint64_t key;
    int sideCode;

    bool operator<(const HVTriangleSideLong &other) const { return key < other.key; }
};

std::uint64_t KeyOf(std::uint32_t from, std::uint32_t to)
{
    return std::uint64_t{std::min(from, to)} << 32 | std::max(from, to);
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
        HVErrorMessage(location, "Invalid array size.");
    else if (!HoldsSideCodes(table))
        HVErrorMessage(location, "Invalid offset");
    else
        return true;
    return false;
}

HVIntArray PairTriangleSides(const HVIntArray &connections)
{
    HVMutableIntArray table(3, connections.Length() / 3);
    std::vector<HVTriangleSideLong> sides;
    sides.reserve(table.Length());
    for (int first = 0; first < table.Length(); first += 3) {
        const int *corners = connections.Pointer() + first;
        for (int s = 0; s < 3; ++s)
            sides.push_back({KeyOf(corners[s], corners[(s + 1) % 3]), first + s});
    }
    std::sort(sides.begin(), sides.end());

    table = kBoundarySide;
    int *next = table.Pointer();
    for (std::size_t i = 0; i + 1 < sides.size(); ++i) {
        if (sides[i].key != sides[i + 1].key)
            continue;
        next[sides[i].sideCode] = sides[i + 1].sideCode;
        next[sides[i + 1].sideCode] = sides[i].sideCode;
        ++i;
    }
    return table;
}

} // namespace HVDetail
