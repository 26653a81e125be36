/*
 * Builds new arrays from arithmetic on arrays and single numbers. The binary operators choose a
 * function from `Arithmetic` at compile time and pass it to one of three helpers, according to
 * which side holds an array; only dividing a floating-point array by a number takes a detour
 * through multiplication. An array operand fixes the element type and the other operand is
 * converted to suit it. Regions therefore work on either side, while arrays of two families do not
 * mix without an explicit conversion.
 */
#pragma once

#include <ZEDozeva/Arrays/HVArrayShape.h>

/// \file
/// Entry-by-entry arithmetic for the double, float and int families. Each operator returns a new
/// array; two arrays of different shapes are reported and give the empty one.
///
/// Float arrays compute in single precision, with the number rounded to float first. Int arrays
/// wrap modulo 2^32, truncate their quotients and give 0 for a division by zero.

namespace HVDetail {

// `Number` is the type accepted beside an array. It is double for float arrays too; the helpers
// narrow the value to the element type once, before the loop, so each entry is computed in T.
template <class T>
struct Arithmetic {
    using Number = double;

    static T Add(T a, T b) { return a + b; }
    static T Subtract(T a, T b) { return a - b; }
    static T Multiply(T a, T b) { return a * b; }
    static T Divide(T a, T b) { return a / b; }
    static T Negate(T a) { return -a; }
};

// Signed overflow is undefined in C++, so sums, differences and products are formed as unsigned
// and converted back. 2147483647 + 1 gives -2147483648, and 65536 * 65536 gives 0.
template <>
struct Arithmetic<int> {
    using Number = int;

    static int Add(int a, int b) { return static_cast<int>(Bits(a) + Bits(b)); }
    static int Subtract(int a, int b) { return static_cast<int>(Bits(a) - Bits(b)); }
    static int Multiply(int a, int b) { return static_cast<int>(Bits(a) * Bits(b)); }
    static int Negate(int a) { return Subtract(0, a); }
    // Two quotients need care: division by zero, and -2147483648 / -1, whose result does not fit
    // an int. Dividing by -1 therefore goes through `Negate`, which wraps and returns -2147483648
    // again. Otherwise -7 / 2 gives -3.
    static int Divide(int a, int b)
    {
        if (b == 0)
            return 0;
        return b == -1 ? Negate(a) : a / b;
    }

private:
    static unsigned Bits(int a) { return static_cast<unsigned>(a); }
};

template <class Source>
concept Operand = ArrayLike<Source, double, float, int>;
template <class Source>
using ArithmeticFor = Arithmetic<typename Source::Element>;
template <class Source>
using NumberFor = typename ArithmeticFor<Source>::Number;

template <auto operation, class Source>
ResultFor<Source> ArrayWithArray(const Source &source, char symbol, const ArrayFor<Source> &b)
{
    using T = typename Source::Element;
    // If `source` is a region, this conversion creates a temporary array, and binding it to a
    // reference keeps it alive until the function returns. It also means the region is copied out
    // only once.
    const HVArray<T> &a = source;
    if (!SameShape(a, b)) {
        const std::string family = std::string(kFamilyName<T>) + "Array";
        return Refuse<T>(family + symbol + family, "Incompatible sizes.");
    }
    HVMutableArray<T> result(a.m(), a.n(), a.o());
    // The end is taken from `result`, not from `a`: if the allocation failed, `result` is empty
    // and nothing may be written.
    std::transform(a.begin(), a.begin() + result.Length(), b.begin(), result.begin(),
                   [](T x, T y) { return operation(x, y); });
    return result;
}

template <auto operation, class Source>
ResultFor<Source> ArrayWithNumber(const Source &a, NumberFor<Source> number)
{
    using T = typename Source::Element;
    return MapEntries<T>(a, [y = static_cast<T>(number)](T x) { return operation(x, y); });
}

// Keeps the number as the left operand, which matters for subtraction and division: 10 - {1, 2}
// gives {9, 8}.
template <auto operation, class Source>
ResultFor<Source> NumberWithArray(NumberFor<Source> number, const Source &a)
{
    using T = typename Source::Element;
    return MapEntries<T>(a, [x = static_cast<T>(number)](T y) { return operation(x, y); });
}

} // namespace HVDetail

template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator+(const A &a, const HVDetail::ArrayFor<A> &b)
{
    return HVDetail::ArrayWithArray<HVDetail::ArithmeticFor<A>::Add>(a, '+', b);
}

// `A` is deduced from the array alone, so the number converts implicitly. For an int array it
// becomes an int before any arithmetic: adding 2.5 adds 2.
template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator+(const A &a, HVDetail::NumberFor<A> number)
{
    return HVDetail::ArrayWithNumber<HVDetail::ArithmeticFor<A>::Add>(a, number);
}

template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator+(HVDetail::NumberFor<A> number, const A &a)
{
    return HVDetail::NumberWithArray<HVDetail::ArithmeticFor<A>::Add>(number, a);
}

template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator-(const A &a, const HVDetail::ArrayFor<A> &b)
{
    return HVDetail::ArrayWithArray<HVDetail::ArithmeticFor<A>::Subtract>(a, '-', b);
}

template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator-(const A &a, HVDetail::NumberFor<A> number)
{
    return HVDetail::ArrayWithNumber<HVDetail::ArithmeticFor<A>::Subtract>(a, number);
}

template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator-(HVDetail::NumberFor<A> number, const A &a)
{
    return HVDetail::NumberWithArray<HVDetail::ArithmeticFor<A>::Subtract>(number, a);
}

template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator*(const A &a, const HVDetail::ArrayFor<A> &b)
{
    return HVDetail::ArrayWithArray<HVDetail::ArithmeticFor<A>::Multiply>(a, '*', b);
}

template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator*(const A &a, HVDetail::NumberFor<A> number)
{
    return HVDetail::ArrayWithNumber<HVDetail::ArithmeticFor<A>::Multiply>(a, number);
}

template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator*(HVDetail::NumberFor<A> number, const A &a)
{
    return HVDetail::NumberWithArray<HVDetail::ArithmeticFor<A>::Multiply>(number, a);
}

template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator/(const A &a, const HVDetail::ArrayFor<A> &b)
{
    return HVDetail::ArrayWithArray<HVDetail::ArithmeticFor<A>::Divide>(a, '/', b);
}

/// Double and float arrays are multiplied by the reciprocal, so the result may differ from the
/// exact quotient in the last bit.
template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator/(const A &a, HVDetail::NumberFor<A> number)
{
    // `number` is a double here, so the reciprocal is formed in double precision and, for a float
    // array, rounded to float inside the multiplication. As an example of the last-bit difference,
    // a double entry 49 divided by 49 gives 0.9999999999999999. Ints must divide directly, because
    // 1 / number would truncate to 0 for 2 and above.
    if constexpr (std::floating_point<typename A::Element>)
        return a * (1 / number);
    else
        return HVDetail::ArrayWithNumber<HVDetail::ArithmeticFor<A>::Divide>(a, number);
}

template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator/(HVDetail::NumberFor<A> number, const A &a)
{
    return HVDetail::NumberWithArray<HVDetail::ArithmeticFor<A>::Divide>(number, a);
}

template <HVDetail::Operand A>
HVDetail::ResultFor<A> operator-(const A &a)
{
    using T = typename A::Element;
    return HVDetail::MapEntries<T>(a, [](T x) { return HVDetail::Arithmetic<T>::Negate(x); });
}
