#pragma once

#include <ZEDozeva/Arrays/HVDoubleArray.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <iterator>
#include <optional>
#include <span>

/// \file
/// The loop array in which plots and paths keep their polylines. It has one row for each dimension.
/// Every loop is a header column, with the number of points in its last row, and then the points.

namespace HVDetail {

template <int dimension>
bool SamePoint(const double *a, const double *b)
{
    return std::equal(a, a + dimension, b);
}

template <int dimension>
double SquaredDistance(const double *a, const double *b)
{
    double sum = 0;
    for (int axis = 0; axis < dimension; ++axis)
        sum += (b[axis] - a[axis]) * (b[axis] - a[axis]);
    return sum;
}

/// One loop. It points into the array and does not keep it alive.
template <int dimension>
struct Loop {
    /// The column of the header.
    int header;
    /// The number of point columns; at least 1.
    int length;
    const double *points;

    const double *Point(int i) const { return points + dimension * i; }
    const double *Last() const { return Point(length - 1); }
    bool IsClosed() const { return SamePoint<dimension>(points, Last()); }
    /// The length without the point that closes the loop.
    int UniquePoints() const { return length - IsClosed(); }

    /// The entries for this loop's points, in an array that has one for every column.
    template <class Array>
    auto ValuesIn(Array &values) const
    {
        return std::span(values.Pointer() + header + 1, length);
    }

    /// A loop array of this loop alone.
    HVDoubleArray Copy() const
    {
        return ArrayFrom<double>(points - dimension, dimension, length + 1);
    }
    HVDoubleArray CopyOfPoints() const { return ArrayFrom<double>(points, dimension, length); }
};

/// The loops of an array that is empty or has `dimension` rows. The owner of a shared array can
/// overwrite a header after it was checked; the range then ends before the first loop that does not
/// fit.
template <int dimension>
class Loops {
public:
    class Iterator {
    public:
        Iterator(const double *data, int columns) : data(data), columns(columns) { MoveTo(0); }

        Loop<dimension> operator*() const
        {
            return {header, length, data + dimension * (header + 1)};
        }
        void operator++() { MoveTo(header + length + 1); }
        bool operator==(std::default_sentinel_t) const { return length == 0; }

    private:
        void MoveTo(int column)
        {
            header = column;
            const double count = header < columns ? data[dimension * (header + 1) - 1] : 0;
            length = count >= 1 && count < columns - header ? static_cast<int>(count) : 0;
        }

        const double *data;
        int columns;
        int header = 0;
        int length = 0;
    };

    explicit Loops(const HVDoubleArray &array) : first(array.Pointer(), array.n()) {}

    Iterator begin() const { return first; }
    std::default_sentinel_t end() const { return {}; }

    int Count() const
    {
        return Sum([](const Loop<dimension> &) { return 1; });
    }
    int PointColumns() const { return Sum(&Loop<dimension>::length); }
    int UniquePoints() const { return Sum(&Loop<dimension>::UniquePoints); }
    int Segments() const { return PointColumns() - Count(); }

    /// Loop k, counted from 0, if there is one.
    std::optional<Loop<dimension>> Find(int k) const
    {
        int number = 0;
        for (const Loop<dimension> loop : *this)
            if (number++ == k)
                return loop;
        return std::nullopt;
    }

    /// Has each loop printed, under a numbered heading if there are several.
    template <class PrintLoop>
    void Print(PrintLoop print) const
    {
        const bool hasSeveral = Count() > 1;
        int number = 0;
        for (const Loop<dimension> loop : *this) {
            if (hasSeveral)
                PrintLine("Loop #", number++);
            print(loop);
        }
    }

private:
    template <class Term>
    int Sum(Term term) const
    {
        int sum = 0;
        for (const Loop<dimension> loop : *this)
            sum += std::invoke(term, loop);
        return sum;
    }

    Iterator first;
};

/// Writes a header column, and returns where the points go.
template <int dimension>
double *WriteHeader(double *column, int length)
{
    std::fill_n(column, dimension - 1, 0.0);
    column[dimension - 1] = length;
    return column + dimension;
}

/// Whether the loops fill the columns exactly, each with a whole number of at least `shortest`
/// points. Reports the first header at fault, with its column if `namesColumn` is set.
bool CheckLoops(const HVDoubleArray &array, int shortest, const char *location,
                bool namesColumn = false);

} // namespace HVDetail
