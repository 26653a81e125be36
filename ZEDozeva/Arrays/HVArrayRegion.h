#pragma once

#include <ZEDozeva/Arrays/HVIndex.h>

#include <array>

namespace HVDetail {

/// The entries that one to three indices select, whatever their type.
class Selection {
public:
    Selection(const ArrayBuffer &array, const HVIndex &I);
    Selection(const ArrayBuffer &array, const HVIndex &I, const HVIndex &J);
    Selection(const ArrayBuffer &array, const HVIndex &I, const HVIndex &J, const HVIndex &K);

    /// How many indices are not empty. That many are used, counted from the first.
    int Rank() const;
    /// The sizes of the selection as an array.
    std::array<int, 3> Shape() const;

    /// Calls `visit(offset, count)` for each run of consecutive entries, in column-first order.
    template <class Visit>
    void ForEachRun(const ArrayBuffer &array, Visit visit) const
    {
        const HVIndex &I = indices[0];
        if (I.IsEmpty())
            return;
        const HVIntArray slices = Positions(2);
        if (Rank() == 3 && I.IsEverything() && indices[1].IsEverything()) {
            for (const int k : slices)
                visit(k * array.mn, array.mn);
            return;
        }

        const bool isOneRun = I.Stride() == 1;
        const int runLength = isOneRun ? I.Length() : 1;
        const HVIntArray runs = isOneRun ? Column({I.Start()}) : Positions(0);
        const HVIntArray columns = Positions(1);
        for (const int k : slices)
            for (const int j : columns)
                for (const int i : runs)
                    visit(i + j * array.m + k * array.mn, runLength);
    }

private:
    void Resolve(std::initializer_list<int> sizes);
    /// The positions along a dimension; only 0 along one that is not used.
    HVIntArray Positions(int dimension) const;

    std::array<HVIndex, 3> indices;
};

} // namespace HVDetail

/// The entries of an array that one, two or three `HVIndex` values select, as in `A(I, J) = 0`. One
/// index counts through the whole array in storage order. A region converts to a new array wherever
/// one is expected.
///
/// A region does not keep its array alive. If an index does not fit, that is reported once and the
/// region selects nothing. A read-only handle gives a region that cannot be assigned to, not even
/// through a copy.
template <class T, bool isWritable>
class HVArrayRegion {
public:
    using Element = T;

    /// One to three indices.
    template <class... More>
    HVArrayRegion(HVArrayStorage<T> *storage, const HVIndex &I, const More &...more)
        : storage(storage), selection(*storage, I, more...)
    {}
    HVArrayRegion(const HVArrayRegion &) = default;

    HVArrayRegion &operator=(T value) requires isWritable
    {
        selection.ForEachRun(*storage, [&](int offset, int count) {
            std::fill_n(storage->Data() + offset, count, value);
        });
        return *this;
    }

    /// `source` has the shape of the region, or with one index its length; anything else is
    /// reported and changes nothing. It may be the region's own array.
    HVArrayRegion &operator=(const HVArray<T> &source) requires isWritable
    {
        if (selection.Rank() == 0)
            return *this;
        const auto [m, n, o] = selection.Shape();
        if (selection.Rank() == 1 ? source.Length() != m : !HVDetail::HasShape(source, m, n, o))
            HVErrorMessage("Array(Region) = ***", "Incompatible array sizes.");
        else if (source.Pointer() == storage->Data())
            CopyIn(source.Copy());
        else
            CopyIn(source);
        return *this;
    }

    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the source is copied out first
    HVArrayRegion &operator=(const HVArrayRegion &source) requires isWritable
    {
        return *this = source.ConvertToArray();
    }

    HVMutableArray<T> ConvertToArray() const
    {
        const auto [m, n, o] = selection.Shape();
        HVMutableArray<T> result(m, n, o);
        if (T *to = result.Pointer())
            selection.ForEachRun(*storage, [&](int offset, int count) {
                to = std::copy_n(storage->Data() + offset, count, to);
            });
        return result;
    }

    operator HVMutableArray<T>() const { return ConvertToArray(); }

private:
    void CopyIn(const HVArray<T> &source)
    {
        if (const T *from = source.Pointer())
            selection.ForEachRun(*storage, [&](int offset, int count) {
                std::copy_n(from, count, storage->Data() + offset);
                from += count;
            });
    }

    HVArrayStorage<T> *storage;
    HVDetail::Selection selection;
};

template <class T>
HVArrayRegion<T, false> HVArray<T>::operator()(const HVIndex &I) const
{
    return {storage.get(), I};
}

template <class T>
HVArrayRegion<T, false> HVArray<T>::operator()(const HVIndex &I, const HVIndex &J) const
{
    return {storage.get(), I, J};
}

template <class T>
HVArrayRegion<T, false> HVArray<T>::operator()(const HVIndex &I, const HVIndex &J,
                                               const HVIndex &K) const
{
    return {storage.get(), I, J, K};
}

template <class T>
HVArrayRegion<T> HVMutableArray<T>::operator()(const HVIndex &I) const
{
    return {this->storage.get(), I};
}

template <class T>
HVArrayRegion<T> HVMutableArray<T>::operator()(const HVIndex &I, const HVIndex &J) const
{
    return {this->storage.get(), I, J};
}

template <class T>
HVArrayRegion<T> HVMutableArray<T>::operator()(const HVIndex &I, const HVIndex &J,
                                               const HVIndex &K) const
{
    return {this->storage.get(), I, J, K};
}
