/*
 * Turns positions, ranges and lists into checked positions along one dimension. Constructors
 * accept plain positions and codes at or below Last; SetLength then replaces the codes by real
 * positions, checks the bounds and records the length, which marks the index as resolved. Shifting
 * builds a new index, which needs its own SetLength.
 */
#include <ZEDozeva/Arrays/HVIndex.h>
#include <ZEDozeva/Arrays/HVIntArrayOperators.h>

using namespace HVDetail;

namespace {

bool IsPositionOrCode(int value)
{
    return value >= 0 || value <= HVIndex::Last;
}

int Resolved(int value, int length)
{
    // With length 10, Last - 1 becomes -1 + 9 = 8.
    return value <= HVIndex::Last ? (value - HVIndex::Last) + (length - 1) : value;
}

} // namespace

// Constant initialisation makes All usable from the initialisers of other static objects.
constinit const HVIndex HVIndex::All(Unchecked(), 0, Last);

HVIndex::HVIndex(int position)
{
    if (IsPositionOrCode(position))
        *this = HVIndex(Unchecked(), position, position);
    else
        HVErrorMessage("Subscript error", "The subscript was negative.");
}

HVIndex::HVIndex(int start, int end)
{
    if (IsPositionOrCode(start))
        *this = HVIndex(Unchecked(), start, end);
    else
        HVErrorMessage("HVIndex(start,end)", "Invalid start (negative)");
}

HVIndex::HVIndex(int start, int stride, int end)
{
    if (!IsPositionOrCode(start)) {
        HVErrorMessage("HVIndex(start,stride,end)", "Invalid start (negative)");
    } else if (!IsPositionOrCode(end)) {
        HVErrorMessage("HVIndex(start,stride,end)", "Invalid end (negative)");
    } else {
        this->start = start;
        this->stride = stride;
        this->end = end;
    }
}

bool HVIndex::SetLength(int length)
{
    if (dimensionLength >= 0)
        return Fail("Index.SetLength(Len)", "Already set the length");
    if (length < 0)
        return Fail("Index.SetLength(Len)", "Length has to be >= 0");

    if (specifiedArray) {
        const auto isOutside = [length](int position) {
            return position < 0 || position >= length;
        };
        if (std::ranges::any_of(*specifiedArray, isOutside))
            return Fail("HVIndex(Array)", "Array element out of bounds");
    } else if (!ResolveRange(length)) {
        return Fail("HVIndex(info)", "Index out of range");
    }
    dimensionLength = length;
    return true;
}

bool HVIndex::ResolveRange(int length)
{
    start = Resolved(start, length);
    end = Resolved(end, length);
    // Both ends must lie inside, even for a range that selects nothing; min and max cover
    // descending ranges.
    if (std::min(start, end) < 0 || std::max(start, end) >= length)
        return false;
    if (stride > 0 ? start > end : start < end)
        stride = 0;
    return true;
}

int HVIndex::Length() const
{
    if (specifiedArray)
        return specifiedArray->Length();
    if (stride == 0 || (stride > 0 ? start > end : start < end))
        return 0;
    // Start 2, stride 3 and end 10 give 8 / 3 = 2 steps, so 3 positions: 2, 5 and 8. Unresolved
    // ends may lie so far apart that their difference needs 64 bits.
    const std::int64_t steps = (std::int64_t{end} - start) / stride;
    return static_cast<int>(std::min<std::int64_t>(steps + 1, INT_MAX));
}

HVIntArray HVIndex::IndicesAsArray() const
{
    if (specifiedArray)
        return *specifiedArray;
    HVMutableIntArray positions(Length());
    // Wider than int, since the step past the last position may exceed INT_MAX.
    std::int64_t next = start;
    for (int &position : positions) {
        position = static_cast<int>(next);
        next += stride;
    }
    return positions;
}

HVIndex operator+(const HVIndex &index, int shift)
{
    if (index.ArraySpecified())
        return index.SpecifiedArray() + shift;
    // A shifted code can stay a code: Last - 3 moved by 2 is Last - 1.
    return {Arithmetic<int>::Add(index.Start(), shift), index.Stride(),
            Arithmetic<int>::Add(index.End(), shift)};
}

HVIndex operator-(const HVIndex &index, int shift)
{
    return index + Arithmetic<int>::Negate(shift);
}
