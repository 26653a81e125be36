#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>
#include <ZEDozeva/Variables/Support/HVLoops.h>

/// \file
/// Operations that `HVPath2D` and `HVPath3D` share. They treat the empty path differently, since it
/// counts as stored as segments in two dimensions but not in three.

namespace HVDetail {

/// Reports a path that is stored as segments, and gives it no loops.
template <int dimension, class Path>
Loops<dimension> LoopsOf(const Path &path, const char *location)
{
    if (!path.StoredAsSegments())
        return Loops<dimension>(path.Data());
    HVErrorMessage(location, "Stored as segments");
    return Loops<dimension>(HVDoubleArray());
}

template <int dimension, class Path>
Path ExtractLoopOf(const Path &path, int k, const char *location)
{
    if (const auto loop = LoopsOf<dimension>(path, location).Find(k))
        return Path(loop->Copy(), path.CroppingBox());
    if (!path.StoredAsSegments())
        HVErrorMessage(location, "Index out of bounds");
    return {};
}

template <class Path>
Path JoinPaths(const Path &a, const Path &b, const char *location)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    if (a.StoredAsSegments() != b.StoredAsSegments()) {
        HVErrorMessage(location, "Both have to be stored as segments or loops.");
        return {};
    }
    return Path(CombineColumns(a.Data(), b.Data()));
}

/// The entries of every item's array, one array behind the other, as a matrix of the given rows.
/// With one row the result is a column instead.
template <class Item, class ArrayOf>
HVDoubleArray Concatenate(const HVList<Item> &list, ArrayOf arrayOf, int rows)
{
    std::int64_t total = 0;
    for (const Item &item : list)
        total += std::invoke(arrayOf, item).Length();
    auto all = rows == 1 ? HVMutableDoubleArray(total) : HVMutableDoubleArray(rows, total / rows);
    if (all.IsEmpty())
        return {};
    double *to = all.Pointer();
    for (const Item &item : list) {
        const HVDoubleArray &array = std::invoke(arrayOf, item);
        to = std::copy(array.begin(), array.end(), to);
    }
    return all;
}

template <class Path>
Path CombinePaths(const HVList<Path> &list, const char *location)
{
    if (list.Length() == 1)
        return list(0);
    const Path *first = std::find_if_not(list.begin(), list.end(), std::mem_fn(&Path::IsEmpty));
    if (first == list.end())
        return {};
    const auto form = first->StoredAsLoops() ? &Path::StoredAsLoops : &Path::StoredAsSegments;
    if (!std::all_of(first, list.end(), std::mem_fn(form))) {
        HVErrorMessage(location, "All the paths have to have the same type (Loops or Segments)");
        return {};
    }
    return Path(Concatenate(list, &Path::Data, first->Data().m()));
}

template <class Path, class Region>
Path ReadPath(const HVDataStorage &storage, const std::string &name)
{
    const std::string resolved = storage.ResolveName(name);
    const HVDoubleArray data = storage.ReadDoubleArray(resolved);
    return Path(data, ReadIfSaved<Region>(storage, resolved + "_loc"));
}

} // namespace HVDetail
