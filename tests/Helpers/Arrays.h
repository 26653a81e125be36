#pragma once

#include <ZEDozeva/Arrays/HVArrayConversion.h>

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <ostream>

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// A matrix from its columns: `Matrix<int>({{1, 2, 3}, {4, 5, 6}})` is 3 x 2. The values are given
/// as doubles, so that no literal needs a suffix.
template <class T>
HVMutableArray<T> Matrix(std::initializer_list<std::initializer_list<double>> columns)
{
    HVMutableArray<T> matrix(columns.begin()->size(), columns.size());
    int at = 0;
    for (const auto &column : columns)
        for (const double value : column)
            matrix(at++) = HVDetail::ConvertValue<T>(value);
    EXPECT_EQ(at, matrix.Length()) << "the columns differ in length";
    return matrix;
}

/// One column.
template <class T>
HVMutableArray<T> Vector(std::initializer_list<double> values)
{
    return Matrix<T>({values});
}

/// An array that holds 0, 1, 2, ... in storage order.
template <class T>
HVMutableArray<T> Counting(int m, int n = 1, int o = 1)
{
    HVMutableArray<T> array(m, n, o);
    std::iota(array.begin(), array.end(), T{0});
    return array;
}

/// How a failed comparison shows an array.
template <class T>
std::ostream &operator<<(std::ostream &out, const HVArray<T> &array)
{
    out << array.m() << 'x' << array.n() << 'x' << array.o() << " {";
    for (const T entry : array)
        out << ' ' << HVDetail::NumericValue(entry);
    return out << " }";
}
