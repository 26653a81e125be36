#include <ZEDozeva/Utilities/HVRandom.h>

#include <cmath>
#include <numbers>

// The gamma, binomial and Poisson draws follow Knuth, The Art of Computer Programming, 3.4.1.

namespace {

constexpr double kBeyondInt = 0x1p31;

/// Up to these sizes a draw simply takes one uniform number for each event.
constexpr int kLargestDirectShape = 11;
constexpr int kLargestDirectCount = 10;

bool IsPositive(double parameter)
{
    return parameter > 0 && std::isfinite(parameter);
}

bool IsShape(double parameter)
{
    return parameter > 0 && parameter < kBeyondInt;
}

/// The logarithm of base^exponent, with 0^0 = 1.
double LogOfPower(double base, double exponent)
{
    return exponent == 0 ? 0 : exponent * std::log(base);
}

double ExponentialDensity(double x, double scale)
{
    return x < 0 ? 0 : std::exp(-x / scale) / scale;
}

} // namespace

double HVRandom::GammaInteger(int n)
{
    if (n > kLargestDirectShape)
        return GammaLarge(n);
    double product = 1;
    for (int i = 0; i < n; ++i)
        product *= UniformOpen();
    return -std::log(product);
}

double HVRandom::GammaFraction(double a)
{
    if (!(a > 0 && a < 1))
        return NAN;
    const double chanceBelowOne = std::numbers::e / (a + std::numbers::e);
    while (true) {
        const bool isBelowOne = UniformOpen() < chanceBelowOne;
        const double logV = std::log(UniformOpen());
        const double x = isBelowOne ? std::exp(1 / a * logV) : 1 - logV;
        if (UniformOpen() < std::exp(isBelowOne ? -x : (a - 1) * std::log(x)))
            return x;
    }
}

double HVRandom::GammaLarge(double a)
{
    if (!IsShape(a) || a <= 1)
        return NAN;
    // Rejection from a Cauchy distribution around the mode.
    const double s = std::sqrt(2 * a - 1);
    while (true) {
        const double y = std::tan(std::numbers::pi * UniformOpen());
        const double x = s * y + a - 1;
        if (x > 0 &&
            UniformOpen() <= (1 + y * y) * std::exp((a - 1) * std::log(x / (a - 1)) - s * y))
            return x;
    }
}

double HVRandom::Gamma(double a, double b)
{
    if (!IsShape(a) || !IsPositive(b))
        return NAN;
    const int whole = static_cast<int>(a);
    double sum = whole > 0 ? GammaInteger(whole) : 0;
    if (a > whole)
        sum += GammaFraction(a - whole);
    return sum * b;
}

double HVRandom::Beta(double a, double b)
{
    if (!IsShape(a) || !IsShape(b))
        return NAN;
    const double x = Gamma(a, 1);
    const double y = Gamma(b, 1);
    // With tiny shapes both may underflow. One then dwarfs the other, x with the chance a/(a + b).
    if (x + y == 0)
        return UniformOpen() < a / (a + b) ? 1 : 0;
    return x / (x + y);
}

int HVRandom::Binomial(double p, int n)
{
    if (!(p >= 0 && p <= 1))
        return 0;
    // The median of n uniform numbers settles, in one draw, the half that lies on its far side.
    int successes = 0;
    while (n > kLargestDirectCount) {
        const int below = n / 2;
        const int above = n - below - 1;
        const double median = Beta(below + 1, above + 1);
        if (median >= p) {
            n = below;
            p /= median;
        } else {
            successes += below + 1;
            n = above;
            p = (p - median) / (1 - median);
        }
    }
    for (int i = 0; i < n; ++i)
        successes += p > UniformClosed();
    return successes;
}

int HVRandom::Poisson(double mu)
{
    if (!(mu >= 0 && mu < kBeyondInt))
        return 0;
    const auto limited = [](std::int64_t count) {
        return static_cast<int>(std::min<std::int64_t>(count, INT_MAX));
    };
    // Counts the events before the time mu, leaping over most of them while many are to come.
    std::int64_t count = 0;
    while (mu > kLargestDirectCount) {
        const int leap = static_cast<int>(0.875 * mu);
        const double time = GammaInteger(leap);
        if (time >= mu)
            return limited(count + Binomial(mu / time, leap - 1));
        count += leap;
        mu -= time;
    }
    const double limit = std::exp(-mu);
    for (double product = UniformClosed(); product > limit; product *= UniformClosed())
        ++count;
    return limited(count);
}

double HVRandom::Weibull(double a, double b)
{
    if (!IsPositive(a) || !IsPositive(b))
        return NAN;
    return a * std::pow(-std::log(UniformOpen()), 1 / b);
}

double HVRandom::Pareto(double a, double b)
{
    if (!IsPositive(a) || !IsPositive(b))
        return NAN;
    return b * std::pow(UniformOpen(), -1 / a);
}

double HVPDF_Gamma(double x, double a, double b)
{
    if (a == 1)
        return ExponentialDensity(x, b);
    return x <= 0 ? 0 : std::exp((a - 1) * std::log(x / b) - x / b - std::lgamma(a)) / b;
}

double HVPDF_Beta(double x, double a, double b)
{
    if (x < 0 || x > 1)
        return 0;
    // Summed as logarithms, since for large shapes the factors overflow and underflow.
    return std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + LogOfPower(x, a - 1) +
                    LogOfPower(1 - x, b - 1));
}

double HVPDF_Weibull(double x, double a, double b)
{
    if (b == 1)
        return ExponentialDensity(x, a);
    return x <= 0 ? 0 : b / a * std::exp((b - 1) * std::log(x / a) - std::pow(x / a, b));
}

double HVPDF_Pareto(double x, double a, double b)
{
    return x < b ? 0 : a / b / std::pow(x / b, a + 1);
}
