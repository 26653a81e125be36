#pragma once

#include <ZEDozeva/Variables/Support/HVSaveInfo.h>
#include <ZEDozeva/Variables/Support/HVWriteAccess.h>

#include <algorithm>
#include <array>
#include <concepts>
#include <tuple>

/// \file
/// What the meshes and vector fields on a shared grid have in common. Such a type derives from
/// `OnGrid` and adds its checking constructor and the names of its arrays; `Read` and `Write`, with
/// or without the grid's save-info record, `BoundingBox` and `pinfo` come from here.

namespace HVDetail {

/// A string literal as a template argument.
template <std::size_t size>
struct Suffix {
    constexpr Suffix(const char (&literal)[size]) { std::copy_n(literal, size, text); }
    char text[size];
};

/// A grid and one array of `T` for each suffix. `Value` is the deriving class, whose constructor
/// takes the grid and then the arrays.
template <class Value, class GridType, class T, Suffix... suffixes>
class OnGrid {
public:
    using ReadOnlyForm = Value;
    using SaveInfo = HVSaveInfo<GridType>;
    using ArrayList = std::array<HVArray<T>, sizeof...(suffixes)>;

    static constexpr std::array<const char *, sizeof...(suffixes)> kSuffixes{suffixes.text...};
    /// Decides only the order in which missing entries are reported. `Value` may hide it.
    static constexpr bool kReadsGridFirst = true;
    /// The order of the saved entries. `Value` may hide it too.
    static constexpr bool kWritesGridFirst = false;

    GridType Grid() const { return grid; }
    const ArrayList &Arrays() const { return arrays; }
    void pinfo() const { grid.pinfo(); }

protected:
    using Entry = T;

    /// For a constructor whose checks have passed.
    void Take(const GridType &checkedGrid, const ArrayList &checkedArrays)
    {
        grid = checkedGrid;
        arrays = checkedArrays;
    }

    GridType grid;
    ArrayList arrays;
};

/// The base of the writable form of a `Mesh` that has one array.
template <class Mesh>
class Writable : public Mesh {
    using Array = HVMutableArray<typename Mesh::Entry>;

public:
    using ReadOnlyBase = Mesh;
    using Mesh::Values;

    /// Writes are seen by every copy of the mesh.
    Array &Values() { return access.To(this->arrays[0]); }

protected:
    static Array Zeros(int count) { return Array(count) = 0; }

    template <class GridType>
    void TakeWritable(const GridType &checkedGrid, const Array &values)
    {
        this->Take(checkedGrid, {values});
        access.Grant(values);
    }

private:
    friend void ClaimArrays(Writable &mesh) { mesh.Values(); }

    WriteAccess<typename Mesh::Entry> access;
};

template <class Value>
concept LiesOnGrid = std::derived_from<Value, typename Value::ReadOnlyForm>;
template <class Value>
concept ReadOnlyOnGrid = LiesOnGrid<Value> && !WritableForm<Value>;

} // namespace HVDetail

template <HVDetail::LiesOnGrid Value>
auto BoundingBox(const Value &value)
{
    return BoundingBox(value.Grid());
}

/// Saves each array under the name with its suffix, and the grid under the name itself. With a
/// save-info record the grid may become a reference; the arrays never do.
template <HVDetail::LiesOnGrid Value, std::same_as<typename Value::SaveInfo>... Info>
void Write(HVDataStorage &storage, const std::string &name, const Value &value, Info &...info)
{
    HVDetail::WriteGuarded([&] {
        if (Value::kWritesGridFirst)
            Write(storage, name, value.Grid(), info...);
        for (std::size_t i = 0; i < Value::kSuffixes.size(); ++i)
            Write(storage, name + Value::kSuffixes[i], value.Arrays()[i]);
        if (!Value::kWritesGridFirst)
            Write(storage, name, value.Grid(), info...);
    });
}

/// What is read goes through the checking constructor.
template <HVDetail::ReadOnlyOnGrid Value, std::same_as<typename Value::SaveInfo>... Info>
void Read(const HVDataStorage &storage, const std::string &name, Value &value, Info &...info)
{
    std::remove_cvref_t<decltype(value.Grid())> grid;
    typename Value::ArrayList arrays;
    if (Value::kReadsGridFirst)
        Read(storage, name, grid, info...);
    for (std::size_t i = 0; i < arrays.size(); ++i)
        Read(storage, name + Value::kSuffixes[i], arrays[i]);
    if (!Value::kReadsGridFirst)
        Read(storage, name, grid, info...);

    using ReadOnly = typename Value::ReadOnlyForm;
    static_cast<ReadOnly &>(value) =
        std::make_from_tuple<ReadOnly>(std::tuple_cat(std::tie(grid), arrays));
}
