/*
 * Keeps one table of the functions that a leaf can apply, and finds a row by name or by saved
 * code. A row can point to code for a single value, for a list or for both; the Bessel rows add a
 * count of steps to ask for before the work is done. Functions of lists read entries through
 * Sequence, so that a short list ends in a report. Bessel and BesselSteps have to agree on when
 * the shortcut is taken.
 */
#include <ZEDozeva/Variables/Support/HVFunctionTable.h>

#include <cmath>
#include <limits>

#include <math.h>

namespace HVDetail {

namespace {

constexpr int kLastFiniteFactorial = 170;
constexpr int kLargeBesselOrder = 100;

double simpleFactorial(int n)
{
    if (n < 0)
        return NAN;
    if (n > kLastFiniteFactorial)
        return INFINITY;
    double product = 1;
    for (int factor = 2; factor <= n; ++factor)
        product *= factor;
    return product;
}

// The cap at 171 comes before the conversion, so that a huge x still fits an int: 1000 becomes
// 171, which simpleFactorial turns into infinity.
double Factorial(double x)
{
    return simpleFactorial(ConvertValue<int>(std::min(x + 0.5, kLastFiniteFactorial + 1.0)));
}

// std::less gives the least entry and std::greater the largest. A NaN in first place stays, since
// no comparison with it holds; a later one is passed over.
template <class Compare>
double Extreme(Sequence a)
{
    double extreme = a(0);
    for (int i = 1; i < a.length; ++i)
        extreme = std::min(extreme, a(i), Compare());
    return extreme;
}

double Norm(Sequence a)
{
    double sum = 0;
    for (int i = 0; i < a.length; ++i)
        sum += a(i) * a(i);
    return std::sqrt(sum);
}

// Among three entries zero goes with the negative numbers: (0,5,7) gives 5. Among four it has its
// own entry: (0,5,6,7) gives 6.
double SignSwitch(Sequence a)
{
    const double x = a(0);
    if (a.length == 3)
        return a(x <= 0 ? 1 : 2);
    return a(x < 0 ? 1 : x == 0 ? 2 : 3);
}

double OfPair(double (*function)(double, double), Sequence a)
{
    // Read in its own statement, because C++ leaves the order of arguments open: a missing first
    // entry is reported before a missing second.
    const double first = a(0);
    return function(first, a(1));
}

/// Whether jn is certain to underflow, and with it yn to overflow, by Kapteyn's inequality.
bool IsBesselOutOfRange(int order, double x)
{
    constexpr double kLogOfUnderflow = -800;
    // The order must not be 0; both callers come here only with a size of 100 or more. For order
    // 1000 and x = 100, z is 0.1 and the logarithm about -1998, so jn underflows. Above z = 1 the
    // root is NaN, but the test of z then decides alone.
    const double z = std::fabs(x / order);
    const double root = std::sqrt(1 - z * z);
    return z < 1 && std::abs(order) * (std::log(z / (1 + root)) + root) < kLogOfUnderflow;
}

double Bessel(double (*function)(int, double), Sequence a)
{
    const int order = ConvertValue<int>(a(0));
    // The size of INT_MIN does not fit an int, so std::abs must not see it.
    if (order == INT_MIN)
        return NAN;
    const double x = a(1);
    if (std::abs(order) < kLargeBesselOrder || !IsBesselOutOfRange(order, x))
        return function(order, x);

    // The time grows with the order, to many seconds. A small order of the same sign and parity
    // gives the same 0 or infinity next to the origin.
    constexpr double kTiny = std::numeric_limits<double>::min();
    // Even orders become 2 whatever their sign, as negating an even order changes nothing; 151
    // becomes 3 and -151 becomes -3. The clamp keeps the sign of x.
    return function(order % 2 == 0 ? 2 : order % 2 * 3, std::clamp(x, -kTiny, kTiny));
}

/// The platform's jn and yn recur through every order up to the one asked for, unless the result
/// is certain to leave the range of doubles, which `Bessel` finds out at once. Below the order,
/// jn recurs downward from beyond it, which takes some three times as long for each order.
std::int64_t BesselSteps(Sequence a)
{
    constexpr std::int64_t kStepsDownward = 3;
    if (a.length < 2)
        return 0;
    const int order = ConvertValue<int>(a(0));
    const double x = a(1);
    if (order == INT_MIN || std::abs(order) < kLargeBesselOrder || !std::isfinite(x) ||
        IsBesselOutOfRange(order, x))
        return 0;
    const std::int64_t steps = std::abs(order);
    // Order 500 counts 1500 steps at x = 400, but 500 at x = 600.
    return std::fabs(x) < steps ? kStepsDownward * steps : steps;
}

double Angle(double x, double y)
{
    return std::atan2(y, x);
}

double Rectangle(double x)
{
    return std::fabs(x) < 0.5 ? 1 : std::fabs(x) == 0.5 ? 0.5 : 0;
}

/// NaN counts as positive.
double Sign(double x)
{
    return x < 0 ? -1 : x == 0 ? 0 : 1;
}

using Name = FunctionName;

// The row of None has to stay first, because RowWhere falls back on it. Saved codes need not
// follow the order of the rows (erf has 26), but must be unique, since the first match wins.
constexpr FunctionRow kRows[] = {
    {Name::None, "", 0},
    {Name::Abs, "abs", 1, ::fabs},
    {Name::Sin, "sin", 2, ::sin},
    {Name::Cos, "cos", 3, ::cos},
    {Name::Asin, "asin", 4, ::asin},
    {Name::Acos, "acos", 5, ::acos},
    {Name::Tan, "tan", 6, ::tan},
    {Name::Atan, "atan", 7, ::atan},
    {Name::Sinh, "sinh", 8, ::sinh},
    {Name::Cosh, "cosh", 9, ::cosh},
    {Name::Tanh, "tanh", 10, ::tanh},
    {Name::Sqrt, "sqrt", 11, ::sqrt},
    {Name::Gamma, "gamma", 12, [](double x) { return std::exp(std::lgamma(x)); }},
    {Name::LogGamma, "loggamma", 13, ::lgamma},
    {Name::Exp, "exp", 14, ::exp},
    {Name::Log, "log", 15, ::log},
    {Name::Log10, "log10", 16, ::log10},
    {Name::Erfc, "erfc", 17, ::erfc},
    {Name::Erf, "erf", 26, ::erf},
    {Name::Floor, "floor", 18, ::floor},
    {Name::Ceil, "ceil", 19, ::ceil},
    {Name::Round, "round", 20, [](double x) { return std::floor(x + 0.5); }},
    {Name::Fact, "fact", 21, Factorial},
    {Name::Min, "min", 22, nullptr, Extreme<std::less<>>},
    {Name::Max, "max", 23, nullptr, Extreme<std::greater<>>},
    {Name::Norm, "norm", 24, ::fabs, Norm},
    {Name::SignSwitch, "signswitch", 25, nullptr, SignSwitch},
    {Name::Angle, "angle", 27, nullptr, [](Sequence a) { return OfPair(Angle, a); }},
    {Name::J0, "j0", 28, ::j0},
    {Name::J1, "j1", 29, ::j1},
    {Name::Jn, "jn", 30, nullptr, [](Sequence a) { return Bessel(::jn, a); }, BesselSteps},
    {Name::Y0, "y0", 31, ::y0},
    {Name::Y1, "y1", 32, ::y1},
    {Name::Yn, "yn", 33, nullptr, [](Sequence a) { return Bessel(::yn, a); }, BesselSteps},
    {Name::Mod, "mod", 34, nullptr, [](Sequence a) { return OfPair(::fmod, a); }},
    {Name::Sinc, "sinc", 35, [](double x) { return x == 0 ? 1 : std::sin(x) / x; }},
    {Name::Rect, "rect", 36, Rectangle},
    {Name::Tri, "tri", 37, [](double x) { return std::fabs(x) < 1 ? 1 - std::fabs(x) : 0; }},
    {Name::Heaviside, "H", 38, [](double x) { return (Sign(x) + 1) / 2; }},
    {Name::Sign, "sgn", 39, Sign},
};

template <class Key>
const FunctionRow &RowWhere(Key FunctionRow::*column, Key key)
{
    for (const FunctionRow &row : kRows)
        if (row.*column == key)
            return row;
    return kRows[0];
}

} // namespace

double Sequence::operator()(int i) const
{
    if (i < length)
        return values[i];
    HVErrorOutOfRange("HVDoubleArray", i, length);
    return 0;
}

const FunctionRow &RowOf(FunctionName name)
{
    return RowWhere(&FunctionRow::name, name);
}

const FunctionRow &RowSavedAs(int savedCode)
{
    return RowWhere(&FunctionRow::savedCode, savedCode);
}

} // namespace HVDetail
