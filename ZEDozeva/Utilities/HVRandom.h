#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

#include <array>

/// The MT19937 generator, with draws from some distributions and a state that can be saved. A copy
/// continues the same sequence on its own.
///
/// Which words a draw consumes is fixed, so that a seed repeats a computation. A draw whose
/// parameters are outside its domain consumes none and gives NaN, or 0 for a count.
class HVRandom {
public:
    static constexpr int kStateWords = 624;

    /// Only the low 32 bits of the seed, and of each word of a state, count.
    explicit HVRandom(unsigned long seed);
    /// Continues from `kStateWords` words. The position is clamped to 0 ... `kStateWords`.
    HVRandom(const unsigned long *state, int position);

    const unsigned long *mtPointer() const { return state.data(); }
    /// The word of the state that comes next; `kStateWords` if all are used.
    int Position() const { return position; }

    /// From 0 to 2^32 - 1.
    std::uint32_t UInteger();
    /// In [0, 1].
    double UniformClosed() { return UInteger() * (1.0 / UINT32_MAX); }
    /// In [0, 1).
    double UniformHalf() { return UInteger() * 0x1p-32; }
    /// In (0, 1).
    double UniformOpen() { return (UInteger() + 0.5) * 0x1p-32; }
    /// In [0, 1), with 53 random bits from two words.
    double UniformHalf53();

    /// \name Distributions
    /// Shapes, scales, powers and exponents are positive and finite; shapes and `mu` lie below
    /// 2^31.
    /// \{

    /// Shape a, scale b.
    double Gamma(double a, double b);
    /// Shapes a and b.
    double Beta(double a, double b);
    /// The successes among n trials of probability p.
    int Binomial(double p, int n);
    /// A count that no int can hold is given as the largest one.
    int Poisson(double mu);
    /// Scale a, power b.
    double Weibull(double a, double b);
    /// Exponent a, scale b.
    double Pareto(double a, double b);

    /// A gamma draw of scale 1 and the whole shape n; 0 if n < 1.
    double GammaInteger(int n);
    /// A gamma draw of scale 1 and a shape 0 < a < 1.
    double GammaFraction(double a);
    /// A gamma draw of scale 1 and a shape a > 1.
    double GammaLarge(double a);
    /// \}

private:
    void Regenerate();

    std::array<unsigned long, kStateWords> state;
    int position = kStateWords;
};

inline std::uint32_t HVRandom::UInteger()
{
    if (position == kStateWords)
        Regenerate();
    auto word = static_cast<std::uint32_t>(state[position++]);
    word ^= word >> 11;
    word ^= (word << 7) & 0x9d2c5680;
    word ^= (word << 15) & 0xefc60000;
    return word ^ (word >> 18);
}

/// The densities at x, with the parameters of the draws of the same name.
double HVPDF_Gamma(double x, double a, double b);
double HVPDF_Beta(double x, double a, double b);
double HVPDF_Weibull(double x, double a, double b);
double HVPDF_Pareto(double x, double a, double b);

/// A state of the wrong length is reported and gives the generator with the seed 5489.
void Read(const HVDataStorage &storage, const std::string &name, HVRandom &generator);
void Write(HVDataStorage &storage, const std::string &name, const HVRandom &generator);
