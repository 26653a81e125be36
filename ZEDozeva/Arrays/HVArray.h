#pragma once

#include <ZEDozeva/Arrays/HVArrayStorage.h>
#include <ZEDozeva/Support/HVError.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

class HVIndex;
template <class T, bool isWritable = true>
class HVArrayRegion;
template <class T>
class HVMutableArray;

/// A read-only handle on an m x n x o array, stored column first. Use it under its family's name:
/// `HVDoubleArray`, `HVFloatArray` and so on.
///
/// Copies share the entries and see every write made through an `HVMutableArray` on them; only
/// `Copy` makes an independent array. Handles on one array may be copied and destroyed on different
/// threads, but nothing guards the entries.
///
/// An access out of range is reported and yields a spare entry that belongs to this handle alone.
template <class T>
class HVArray {
public:
    using Element = T;
    using const_iterator = const T *;

    HVArray() : HVArray(0, 0, 0) {}
    HVArray(const HVArray &other) : storage(other.storage) {}
    virtual ~HVArray() { CountAsWriter(-1); }

    HVArray &operator=(const HVArray &other)
    {
        if (this == &other)
            return *this;
        CountAsWriter(-1);
        storage = other.storage;
        CountAsWriter(+1);
        return *this;
    }

    /// All three sizes of an empty array are 0.
    int m() const { return storage->m; }
    int n() const { return storage->n; }
    int o() const { return storage->o; }
    int Length() const { return storage->length; }
    bool IsEmpty() const { return Length() == 0; }
    bool NotEmpty() const { return Length() != 0; }

    /// Null for an empty array.
    const T *Pointer() const { return storage->Data(); }
    const T *begin() const { return Pointer(); }
    const T *end() const { return Pointer() + Length(); }

    /// One index reaches every entry in storage order; two reach the first slice.
    T operator()(int i) const { return EntryOr(spare, i); }
    T operator()(int i, int j) const { return EntryOr(spare, i, j); }
    T operator()(int i, int j, int k) const { return EntryOr(spare, i, j, k); }

    /// Regions to read from; see HVArrayRegion.h.
    HVArrayRegion<T, false> operator()(const HVIndex &I) const;
    HVArrayRegion<T, false> operator()(const HVIndex &I, const HVIndex &J) const;
    HVArrayRegion<T, false> operator()(const HVIndex &I, const HVIndex &J, const HVIndex &K) const;

    HVMutableArray<T> Copy() const
    {
        HVMutableArray<T> copy(m(), n(), o());
        std::copy_n(begin(), copy.Length(), copy.begin());
        return copy;
    }

    /// The first position that compares equal to the value, or -1.
    int Find(T value) const requires HVDetail::OneOf<T, double, float, int>
    {
        const T *found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    /// The number of handles on the entries, and of the writable ones among them.
    int ReferenceCount() const requires std::same_as<T, double>
    {
        return static_cast<int>(storage.use_count());
    }
    int MutableReferences() const requires std::same_as<T, double>
    {
        return storage->mutableReferences;
    }

    /// \name Debugging aids
    /// They write to the standard error stream, complaints included, and never to the error list.
    /// \{
    T e(int i) const;
    T e(int i, int j) const;
    T e(int i, int j, int k) const;
    void pinfo() const;
    /// One line for each column of the first slice. Float arrays print every slice, or nothing if
    /// they have more than 1000 entries.
    void pall() const;
    /// Row i as one line.
    void pi(int i) const;
    /// Column j as one line.
    void pj(int j) const;
    /// The entries from `start` to `end` inclusive.
    void prange(int start, int end) const requires HVDetail::OneOf<T, double, float, int>;
    /// The columns from `start` to `end` inclusive.
    void pcrange(int start, int end) const requires HVDetail::OneOf<T, double, float, int>;
    /// A mark for each entry: -, 0 or +, * for NaN, P for minus and M for plus infinity.
    void psigns() const requires HVDetail::OneOf<T, double, float, int, char>;
    /// \}

protected:
    HVArray(std::int64_t m, std::int64_t n, std::int64_t o)
        : storage(std::make_shared<HVArrayStorage<T>>(m, n, o))
    {}

    void BecomeWriter()
    {
        isWriter = true;
        CountAsWriter(+1);
    }

    template <class Entry, class... Indices>
    Entry &EntryOr(Entry &fallback, Indices... indices) const
    {
        if (Has(indices...)) [[likely]]
            return storage->Data()[Offset(indices...)];
        PrintErrorMessage(indices...);
        return fallback;
    }

    std::shared_ptr<HVArrayStorage<T>> storage;
    T spare = 0;

private:
    static bool Below(int i, int size)
    {
        return static_cast<unsigned>(i) < static_cast<unsigned>(size);
    }
    bool Has(int i) const { return Below(i, Length()); }
    bool Has(int i, int j) const { return Below(i, m()) && Below(j, n()); }
    bool Has(int i, int j, int k) const { return Has(i, j) && Below(k, o()); }
    int Offset(int i, int j = 0, int k = 0) const { return i + j * m() + k * storage->mn; }

    [[gnu::cold]] void PrintErrorMessage(int i) const;
    [[gnu::cold]] void PrintErrorMessage(int i, int j) const;
    [[gnu::cold]] void PrintErrorMessage(int i, int j, int k) const;

    // The count is kept here and not in the derived class, so that it stays exact when a writable
    // handle is assigned through a reference to its base.
    void CountAsWriter([[maybe_unused]] int change)
    {
        if constexpr (std::same_as<T, double>) {
            if (isWriter)
                storage->mutableReferences += change;
        }
    }

    bool isWriter = false;
};

namespace HVDetail {

/// These two take arrays, masks and whatever else has the sizes m, n and o.
template <class A, class B>
bool SameShape(const A &a, const B &b)
{
    return a.m() == b.m() && a.n() == b.n() && a.o() == b.o();
}

template <class A>
bool HasShape(const A &a, std::int64_t m, std::int64_t n = 1, std::int64_t o = 1)
{
    return a.m() == m && a.n() == n && a.o() == o;
}

/// Whether the array is `rows` x N for some N above 0.
template <class T>
bool HasRows(const HVArray<T> &a, int rows)
{
    return HasShape(a, rows, a.n());
}

/// Whether the array is `count` x 1, or empty for a count of 0.
template <class T>
bool IsColumnOf(const HVArray<T> &a, int count)
{
    return a.m() == count && a.Length() == count;
}

} // namespace HVDetail

/// A handle through which the entries can be written. Arrays are made in this form and handed on as
/// read-only ones; the only way back is `Copy`.
template <class T>
class HVMutableArray : public HVArray<T> {
public:
    HVMutableArray() : HVMutableArray(0) {}
    /// The entries are not initialised. A size below 1 gives the empty array; so do, with a report,
    /// more than 2^31 - 1 entries and a lack of memory.
    explicit HVMutableArray(std::int64_t m, std::int64_t n = 1, std::int64_t o = 1)
        : HVArray<T>(m, n, o)
    {
        this->BecomeWriter();
    }
    HVMutableArray(const HVMutableArray &other) : HVArray<T>(other) { this->BecomeWriter(); }
    HVMutableArray &operator=(const HVMutableArray &) = default;

    /// Sets every entry. A double array stores -0.0 as +0.0.
    HVMutableArray &operator=(T value)
    {
        std::fill(begin(), end(), std::same_as<T, double> && value == 0 ? T{} : value);
        return *this;
    }

    using HVArray<T>::Pointer;
    using HVArray<T>::begin;
    using HVArray<T>::end;
    T *Pointer() { return this->storage->Data(); }
    T *begin() { return Pointer(); }
    T *end() { return Pointer() + this->Length(); }

    using HVArray<T>::operator();
    T &operator()(int i) { return this->EntryOr(this->spare, i); }
    T &operator()(int i, int j) { return this->EntryOr(this->spare, i, j); }
    T &operator()(int i, int j, int k) { return this->EntryOr(this->spare, i, j, k); }

    /// Regions to read from and to assign to; see HVArrayRegion.h.
    HVArrayRegion<T> operator()(const HVIndex &I) const;
    HVArrayRegion<T> operator()(const HVIndex &I, const HVIndex &J) const;
    HVArrayRegion<T> operator()(const HVIndex &I, const HVIndex &J, const HVIndex &K) const;

    void operator+=(T number) requires std::floating_point<T> { Apply(std::plus(), number); }
    void operator-=(T number) requires std::floating_point<T> { Apply(std::minus(), number); }
    void operator*=(T number) requires std::floating_point<T> { Apply(std::multiplies(), number); }
    void operator/=(T number) requires std::floating_point<T> { Apply(std::divides(), number); }

    /// Entry by entry. An array of another shape is reported and changes nothing.
    void operator+=(const HVArray<T> &other) requires std::floating_point<T>
    {
        Apply(std::plus(), other, "A+=B");
    }
    void operator-=(const HVArray<T> &other) requires std::floating_point<T>
    {
        Apply(std::minus(), other, "A-=B");
    }
    void operator*=(const HVArray<T> &other) requires std::floating_point<T>
    {
        Apply(std::multiplies(), other, "A*=B");
    }
    void operator/=(const HVArray<T> &other) requires std::floating_point<T>
    {
        Apply(std::divides(), other, "A/=B");
    }

private:
    template <class Operation>
    void Apply(Operation operation, T number)
    {
        for (T &entry : *this)
            entry = operation(entry, number);
    }

    template <class Operation>
    void Apply(Operation operation, const HVArray<T> &other, const char *location)
    {
        if (!HVDetail::SameShape(*this, other))
            return HVErrorMessage(location, "Incompatible sizes.");
        std::transform(begin(), end(), other.begin(), begin(), operation);
    }
};

namespace HVDetail {

/// What the free functions on arrays take: a handle of either kind or a region. With a list of
/// element types, only those families have the function.
template <class Source, class... Families>
concept ArrayLike = std::convertible_to < const Source &,
        const HVArray<typename Source::Element>
& > &&(sizeof...(Families) == 0 || OneOf<typename Source::Element, Families...>);

template <class Source>
using ArrayFor = HVArray<typename Source::Element>;
template <class Source>
using ResultFor = HVMutableArray<typename Source::Element>;

/// A new m x n array of the values from `first` on.
template <class T, class Value>
HVMutableArray<T> ArrayFrom(const Value *first, std::int64_t m, std::int64_t n = 1)
{
    HVMutableArray<T> array(m, n);
    std::copy_n(first, array.Length(), array.begin());
    return array;
}

template <class T>
HVMutableArray<T> Column(std::initializer_list<T> values)
{
    return ArrayFrom<T>(values.begin(), std::ssize(values));
}

/// An array of the same shape that holds `function(entry)` for each entry.
template <class T, class Function>
auto MapEntries(const HVArray<T> &array, Function function)
{
    HVMutableArray<std::invoke_result_t<Function, T>> result(array.m(), array.n(), array.o());
    std::transform(array.begin(), array.begin() + result.Length(), result.begin(), function);
    return result;
}

} // namespace HVDetail
