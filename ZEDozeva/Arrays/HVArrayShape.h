#pragma once

#include <ZEDozeva/Arrays/HVArray.h>

#include <string>

/// \file
/// Operations that rearrange an array. Each returns a new array and leaves its arguments as they
/// were; after a report the result is empty.

namespace HVDetail {

template <class T>
HVMutableArray<T> Refuse(const std::string &location, const char *message)
{
    HVErrorMessage(location, message);
    return {};
}

/// An m x n x o array that starts with as many of the given array's entries as fit.
template <class T>
HVMutableArray<T> Refilled(const HVArray<T> &a, std::int64_t m, std::int64_t n, std::int64_t o)
{
    HVMutableArray<T> result(m, n, o);
    std::copy_n(a.begin(), std::min(a.Length(), result.Length()), result.begin());
    return result;
}

/// The number of entries in one step along the last dimension that is in use.
template <class T>
int LastStride(const HVArray<T> &a)
{
    if (a.o() > 1)
        return a.m() * a.n();
    return a.n() > 1 ? a.m() : 1;
}

/// The array with `size` as its last dimension in use.
template <class T>
HVMutableArray<T> WithLastSize(const HVArray<T> &a, std::int64_t size)
{
    if (a.o() > 1)
        return Refilled(a, a.m(), a.n(), size);
    return a.n() > 1 ? Refilled(a, a.m(), size, 1) : Refilled(a, size, 1, 1);
}

template <class T>
HVMutableArray<T> JoinColumns(const HVArray<T> &a, const HVArray<T> &b, int count)
{
    if (a.m() != b.m())
        return Refuse<T>("CombineColumns(A,B)", "A and B have to have the same number of rows.");
    if (a.IsEmpty())
        return {};
    if (a.o() != 1 || b.o() != 1)
        return Refuse<T>("CombineColumns(A,B)", "A and B have to be two dimensional.");
    if (count > b.n())
        return Refuse<T>("CombineColumns(A,B,fromSecond)", "Too many columns specified.");
    if (count < 0)
        return Refuse<T>("CombineColumns(A,B,fromSecond)", "The number of columns is negative.");

    HVMutableArray<T> result = Refilled(a, a.m(), std::int64_t{a.n()} + count, 1);
    if (result.NotEmpty())
        std::copy_n(b.begin(), count * b.m(), result.begin() + a.Length());
    return result;
}

/// The columns of a matrix for which `keep`, given a pointer to the column, holds. The matrix
/// itself if that is all of them.
template <class T, class Predicate>
HVArray<T> ColumnsWhere(const HVArray<T> &matrix, Predicate keep)
{
    const int m = matrix.m();
    int count = 0;
    for (const T *column = matrix.begin(); column != matrix.end(); column += m)
        count += keep(column);
    if (count == matrix.n())
        return matrix;

    HVMutableArray<T> kept(m, count);
    const T *column = matrix.begin();
    for (T *to = kept.begin(); to != kept.end(); column += m)
        if (keep(column))
            to = std::copy_n(column, m, to);
    return kept;
}

} // namespace HVDetail

/// m x n becomes n x m. In three dimensions the first and the third change places.
template <HVDetail::ArrayLike Source>
HVDetail::ResultFor<Source> Transpose(const Source &source)
{
    const HVDetail::ArrayFor<Source> &a = source;
    if (a.o() == 1 && (a.m() == 1 || a.n() == 1))
        return HVDetail::Refilled(a, a.n(), a.m(), 1);

    // A matrix is the case m x 1 x n of the general one.
    const bool isMatrix = a.o() == 1;
    const int m = a.m();
    const int n = isMatrix ? 1 : a.n();
    const int o = isMatrix ? a.n() : a.o();
    HVDetail::ResultFor<Source> result(o, isMatrix ? m : n, isMatrix ? 1 : m);
    if (result.IsEmpty())
        return result;

    const auto *from = a.Pointer();
    auto *to = result.Pointer();
    for (int k = 0; k < o; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i)
                to[k + o * (j + n * i)] = *from++;
    return result;
}

/// Reverses the order of the columns in every slice.
template <HVDetail::ArrayLike Source>
HVDetail::ResultFor<Source> FlipJ(const Source &source)
{
    const HVDetail::ArrayFor<Source> &a = source;
    HVDetail::ResultFor<Source> result(a.m(), a.n(), a.o());
    auto *to = result.Pointer();
    for (int k = 0; k < result.o(); ++k)
        for (int j = a.n() - 1; j >= 0; --j)
            to = std::copy_n(a.Pointer() + a.m() * (j + a.n() * k), a.m(), to);
    return result;
}

/// Adds `extra` entries, not initialised, along the last dimension in use: whole columns to a
/// matrix, whole slices in three dimensions.
template <HVDetail::ArrayLike Source>
HVDetail::ResultFor<Source> IncreaseSize(const Source &source, std::int64_t extra)
{
    using T = typename Source::Element;
    const HVArray<T> &a = source;
    const char *location = "IncreaseSize(Array,Length)";
    const int stride = HVDetail::LastStride(a);
    if (extra < 0)
        return HVDetail::Refuse<T>(location, "Length needs to be >0.");
    if (extra % stride != 0)
        return HVDetail::Refuse<T>(location, a.o() > 1 ? "Length needs to be a multiple of m*n"
                                                       : "Length needs to be a multiple of m");
    const std::int64_t withoutOverflow = std::min(extra, INT64_MAX - a.Length());
    return HVDetail::WithLastSize(a, (a.Length() + withoutOverflow) / stride);
}

/// Keeps the first `length` entries, or as many as there are, cutting along the last dimension in
/// use.
template <HVDetail::ArrayLike Source>
HVDetail::ResultFor<Source> TruncateSize(const Source &source, std::int64_t length)
{
    using T = typename Source::Element;
    const HVArray<T> &a = source;
    const char *location = "TruncateSize(Array,Length)";
    if (length != 0 && a.IsEmpty())
        return HVDetail::Refuse<T>(location, "Array is empty.");
    const std::int64_t kept = std::clamp<std::int64_t>(length, 0, a.Length());
    const int stride = HVDetail::LastStride(a);
    if (kept % stride != 0)
        return HVDetail::Refuse<T>(location, "Invalid new dimension");
    return HVDetail::WithLastSize(a, kept / stride);
}

/// The same entries in the same order under other sizes.
template <HVDetail::ArrayLike<double, float, int> Source>
HVDetail::ResultFor<Source> Reshape(const Source &source, std::int64_t m, std::int64_t n = 1,
                                    std::int64_t o = 1)
{
    using T = typename Source::Element;
    const HVArray<T> &a = source;
    if (HVDetail::ElementCount(m, n, o) == a.Length())
        return HVDetail::Refilled(a, m, n, o);
    return HVDetail::Refuse<T>(std::string("Reshape(HV") + HVDetail::kFamilyName<T> + "Array,...)",
                               m < 0 || n < 0 || o < 0
                                   ? "One of the new dimensions is negative."
                                   : "Size before and after need to be the same.");
}

/// The mCount x nCount x oCount block that starts at entry (i0, j0, k0).
template <HVDetail::ArrayLike<double, float> Source>
HVDetail::ResultFor<Source> SubArray(const Source &source, int i0, int mCount, int j0, int nCount,
                                     int k0, int oCount)
{
    using T = typename Source::Element;
    const HVArray<T> &a = source;
    const auto fits = [](int start, int count, int size) {
        return start >= 0 && count <= size - start;
    };
    if (!fits(i0, mCount, a.m()) || !fits(j0, nCount, a.n()) || !fits(k0, oCount, a.o()))
        return HVDetail::Refuse<T>("SubArray(A,....)", "Index out of range");

    HVMutableArray<T> result(mCount, nCount, oCount);
    T *to = result.Pointer();
    for (int k = 0; k < result.o(); ++k)
        for (int j = 0; j < nCount; ++j)
            to = std::copy_n(a.Pointer() + i0 + a.m() * (j0 + j + a.n() * (k0 + k)), mCount, to);
    return result;
}

/// The columns of `a`, then those of `b`. Both are matrices with the same number of rows.
template <HVDetail::ArrayLike<double, float> Source>
HVDetail::ResultFor<Source> CombineColumns(const Source &a, const HVDetail::ArrayFor<Source> &b)
{
    return HVDetail::JoinColumns<typename Source::Element>(a, b, b.n());
}

/// The columns of `a`, then the first `count` of `b`.
template <HVDetail::ArrayLike<float> Source>
HVDetail::ResultFor<Source> CombineColumns(const Source &a, const HVDetail::ArrayFor<Source> &b,
                                           int count)
{
    return HVDetail::JoinColumns<typename Source::Element>(a, b, count);
}
