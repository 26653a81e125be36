#pragma once

#include <ZEDozeva/Variables/Support/HVFunction.h>

/// An expression of the first one, two or three of the unknowns x, y and z. Use it as
/// `HVFunction1D`, `HVFunction2D` or `HVFunction3D`.
template <int unknowns>
class HVFunctionOf {
public:
    /// The constant 0. It lists no unknowns.
    HVFunctionOf() = default;
    /// Other unknowns are reported and leave the empty expression; so does the order y, x in the
    /// form of two.
    HVFunctionOf(const HVFunction &expression);

    /// The forms of two and three list all their unknowns, used or not, so `Evaluate` takes x, y
    /// and z in that order.
    const HVFunction &Function() const { return function; }

    /// The value at each entry, in an array of the same shape. Each value is worked out as alone
    /// and brings its own reports, except that a Bessel function refused for its order is reported
    /// once for the whole array.
    HVMutableDoubleArray operator()(const HVDoubleArray &values) const requires(unknowns == 1)
    {
        return function.EvaluateEach(values);
    }

    void pinfo() const { function.pinfo(); }

private:
    HVFunction function = HVFunction::Value(0);
};

/// \name Between two forms
/// A formula in x and one in x and y give one in x and y, and so on. HVFunction.h has the operators
/// with a number and the functions.
/// \{
template <int m, int n>
HVFunctionOf<std::max(m, n)> operator+(const HVFunctionOf<m> &f, const HVFunctionOf<n> &g)
{
    return HVFunctionOf<std::max(m, n)>(f.Function() + g.Function());
}

template <int m, int n>
HVFunctionOf<std::max(m, n)> operator-(const HVFunctionOf<m> &f, const HVFunctionOf<n> &g)
{
    return HVFunctionOf<std::max(m, n)>(f.Function() - g.Function());
}

template <int m, int n>
HVFunctionOf<std::max(m, n)> operator*(const HVFunctionOf<m> &f, const HVFunctionOf<n> &g)
{
    return HVFunctionOf<std::max(m, n)>(f.Function() * g.Function());
}

template <int m, int n>
HVFunctionOf<std::max(m, n)> operator/(const HVFunctionOf<m> &f, const HVFunctionOf<n> &g)
{
    return HVFunctionOf<std::max(m, n)>(f.Function() / g.Function());
}
/// \}

template <int unknowns>
HVFunctionOf<unknowns> pow(const HVFunctionOf<unknowns> &f, double exponent) requires(unknowns < 3)
{
    return HVFunctionOf<unknowns>(pow(f.Function(), exponent));
}

/// All forms are saved as their expression, so a saved function also reads as a form of more
/// unknowns.
template <int unknowns>
void Read(const HVDataStorage &storage, const std::string &name, HVFunctionOf<unknowns> &f)
{
    f = HVFunctionOf<unknowns>(HVDetail::ReadAs<HVFunction>(storage, name));
}

template <int unknowns>
void Write(HVDataStorage &storage, const std::string &name, const HVFunctionOf<unknowns> &f)
{
    Write(storage, name, f.Function());
}
