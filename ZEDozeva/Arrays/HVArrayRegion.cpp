/*
 * Fits one to three indices to the sizes of an array, so that `ForEachRun` can turn them into
 * offsets. Each constructor passes `Resolve` the sizes in the order of its indices. Any failure
 * leaves all three indices empty, which gives rank 0 and a selection of nothing.
 */
#include <ZEDozeva/Arrays/HVArrayRegion.h>

namespace HVDetail {

Selection::Selection(const ArrayBuffer &array, const HVIndex &I) : indices{I}
{
    Resolve({array.length});
}

Selection::Selection(const ArrayBuffer &array, const HVIndex &I, const HVIndex &J)
{
    if (array.o > 1) {
        HVErrorMessage("Array(Region,Region)", "The array is three dimensional");
        return;
    }
    indices = {I, J};
    Resolve({array.m, array.n});
}

Selection::Selection(const ArrayBuffer &array, const HVIndex &I, const HVIndex &J, const HVIndex &K)
    : indices{I, J, K}
{
    Resolve({array.m, array.n, array.o});
}

void Selection::Resolve(std::initializer_list<int> sizes)
{
    auto index = indices.begin();
    for (const int size : sizes) {
        if (!index->SetLength(size)) {
            // Clears the indices that already fitted as well, or a partial selection would remain.
            indices = {};
            return;
        }
        // A shared list could change after its check, even through this very region.
        if (index->ArraySpecified())
            *index = index->SpecifiedArray().Copy();
        ++index;
    }
}

int Selection::Rank() const
{
    return 3 - static_cast<int>(std::ranges::count_if(indices, &HVIndex::IsEmpty));
}

std::array<int, 3> Selection::Shape() const
{
    const int rank = Rank();
    return {indices[0].Length(), rank > 1 ? indices[1].Length() : 1,
            rank > 2 ? indices[2].Length() : 1};
}

HVIntArray Selection::Positions(int dimension) const
{
    if (dimension < Rank())
        return indices[dimension].IndicesAsArray();
    // A single 0 makes the loop over an unused dimension run once and add nothing to the offset.
    return Column({0});
}

} // namespace HVDetail
