#pragma once

#include <ZEDozeva/Arrays/HVIntArray.h>

#include <optional>

/// A selection of positions along one dimension: an inclusive range with a stride, or a list.
///
/// A range may count from the end, as in `HVIndex(1, HVIndex::Last - 1)`. Such codes are resolved,
/// and all positions checked, when `SetLength` applies the index to a dimension. A constructor that
/// is given any other negative position reports it and leaves the index empty.
class HVIndex {
public:
    static constexpr int Last = -12563;
    static const HVIndex All;

    HVIndex() = default;
    HVIndex(int position);
    /// A negative `end` is not noticed until `SetLength`.
    HVIndex(int start, int end);
    /// A stride of 0, or one that points away from `end`, selects nothing.
    HVIndex(int start, int stride, int end);
    /// Shares the list. Its entries are plain positions, never codes.
    HVIndex(const HVIntArray &positions) : specifiedArray(positions) {}

    /// Can succeed only once. A failure is reported and leaves the index unresolved.
    bool SetLength(int length);

    int Start() const { return start; }
    int Stride() const { return stride; }
    int End() const { return end; }
    bool ArraySpecified() const { return specifiedArray.has_value(); }
    HVIntArray SpecifiedArray() const { return specifiedArray.value_or(HVIntArray()); }

    bool IsEmpty() const { return specifiedArray ? specifiedArray->IsEmpty() : stride == 0; }
    /// Whether this is a resolved range that ascends through its whole dimension.
    bool IsEverything() const { return stride == 1 && start == 0 && end == dimensionLength - 1; }

    /// For a range that holds a code, these two mean something only after `SetLength`.
    int Length() const;
    HVIntArray IndicesAsArray() const;

private:
    struct Unchecked {};
    constexpr HVIndex(Unchecked, int start, int end) : start(start), stride(1), end(end) {}

    bool ResolveRange(int length);

    int dimensionLength = -1;
    int start = 0;
    int stride = 0;
    int end = 0;
    std::optional<HVIntArray> specifiedArray;
};

/// The index moved by `shift` positions. The result is unresolved.
HVIndex operator+(const HVIndex &index, int shift);
HVIndex operator-(const HVIndex &index, int shift);
