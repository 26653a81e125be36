#pragma once

#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVError.h>

#include <algorithm>
#include <iterator>
#include <memory>

/// A list of fixed length. Copies share the entries.
///
/// An access out of range is reported and yields a spare entry that belongs to this handle alone.
template <class T>
class HVList {
public:
    using value_type = T;
    using const_iterator = const T *;

    HVList() = default;
    /// A length below 1 gives the empty list, and so do entries that memory cannot hold, which is
    /// reported.
    explicit HVList(int length)
    {
        if (length > 0 &&
            HVDetail::Allocating("HVList<T>(n)", [&] { entries = std::make_shared<T[]>(length); }))
            this->length = length;
    }
    HVList(const HVList &other) : entries(other.entries), length(other.length) {}
    virtual ~HVList() = default;

    HVList &operator=(const HVList &other)
    {
        if (this == &other)
            return *this;
        length = other.length; // first, since `other` may be one of the entries let go below
        entries = other.entries;
        return *this;
    }

    int Length() const { return length; }
    bool IsEmpty() const { return length == 0; }

    /// Null for the empty list.
    const T *Pointer() const { return entries.get(); }
    const T *begin() const { return Pointer(); }
    const T *end() const { return Pointer() + length; }

    T operator()(int i) const { return Has(i) ? entries[i] : spare; }

protected:
    bool Has(int i) const
    {
        if (0 <= i && i < length) [[likely]]
            return true;
        HVErrorOutOfRange("HVList<T>", i, length);
        return false;
    }

    std::shared_ptr<T[]> entries;
    int length = 0;
    T spare{};
};

/// A list whose entries can be written. Read-only copies see every later write.
template <class T>
class HVMutableList : public HVList<T> {
public:
    using HVList<T>::HVList;
    using HVList<T>::Pointer;
    using HVList<T>::begin;
    using HVList<T>::end;
    using HVList<T>::operator();

    T *Pointer() { return this->entries.get(); }
    T *begin() { return Pointer(); }
    T *end() { return Pointer() + this->length; }

    T &operator()(int i) { return this->Has(i) ? this->entries[i] : this->spare; }
};

/// A new list of the first `length` entries, or of as many as there are.
template <class T>
HVMutableList<T> TruncateSize(const HVList<T> &list, int length)
{
    HVMutableList<T> result(std::min(length, list.Length()));
    std::copy_n(list.begin(), result.Length(), result.begin());
    return result;
}

namespace HVDetail {

/// A list of the elements of a standard container.
template <class Container>
HVMutableList<typename Container::value_type> ListOf(const Container &container)
{
    HVMutableList<typename Container::value_type> list(static_cast<int>(container.size()));
    std::copy_n(container.begin(), list.Length(), list.begin());
    return list;
}

/// A list of the keys of a standard map.
template <class Map>
HVMutableList<typename Map::key_type> KeysOf(const Map &map)
{
    HVMutableList<typename Map::key_type> list(static_cast<int>(map.size()));
    if (list.Length() == std::ssize(map))
        std::ranges::transform(map, list.begin(), [](const auto &row) { return row.first; });
    return list;
}

} // namespace HVDetail
