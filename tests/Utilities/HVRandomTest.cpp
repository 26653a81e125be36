/*
 * Checks the generator from the bottom up: its words against std::mt19937, the ends of the uniform
 * ranges, and the distributions built on them. The distributions are pinned in three ways: by
 * recorded sums, by rebuilding draws from their parts, and by mean and variance. Several tests
 * finish by comparing the words that follow, because a draw that consumes one word too many would
 * shift everything after it. The rest covers invalid and extreme parameters, the densities, and
 * saving and reading the state.
 */
#include <ZEDozeva/Utilities/HVRandom.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

#include <cfloat>
#include <cmath>
#include <random>

// Draws agree to the last bit on every platform only where the library and its users compute
// without excess precision (the x87 unit's, on 32-bit x86).
static_assert(FLT_EVAL_METHOD == 0);

namespace {

// The mean and the variance follow from the parameters, while the sum and the word are recorded
// values. For Gamma(11, 2) the mean is 11 * 2 = 22 and the variance 11 * 4 = 44.
struct Distribution {
    std::function<double(HVRandom &)> draw;
    double mean;
    double variance;
    /// Of the first 100 draws with the seed 5489, and the word that follows them.
    double sum;
    std::uint32_t nextWord;
};

// The parameters lie on both sides of the points where the method changes, such as Gamma at 11 and
// 12. Poisson(0), Weibull and Pareto share their next word because they use one uniform number a
// draw, even where the result is always 0.
const Distribution kDistributions[] = {
    {[](HVRandom &r) { return r.Gamma(0.5, 2); }, 1, 2, 118.567630376, 858447440},
    {[](HVRandom &r) { return r.Gamma(2.5, 1); }, 2.5, 2.5, 234.899751053, 3807539761},
    {[](HVRandom &r) { return r.Gamma(11, 2); }, 22, 44, 2155.60684436, 3162556541},
    {[](HVRandom &r) { return r.Gamma(12, 1); }, 12, 12, 1157.58500539, 1869365987},
    {[](HVRandom &r) { return r.Beta(2, 3); }, 0.4, 0.04, 37.9847253635, 4136433784},
    {[](HVRandom &r) { return r.Binomial(0.3, 10); }, 3, 2.1, 303, 2500741117},
    {[](HVRandom &r) { return r.Binomial(0.3, 1000); }, 300, 210, 29711, 3460980967},
    {[](HVRandom &r) { return r.Poisson(0); }, 0, 0, 0, 1185518681},
    {[](HVRandom &r) { return r.Poisson(10); }, 10, 10, 1012, 1421023770},
    {[](HVRandom &r) { return r.Poisson(40); }, 40, 40, 4046, 1689563162},
    {[](HVRandom &r) { return r.Weibull(3, 2); }, 2.6587, 1.9314, 247.521959177, 1185518681},
    {[](HVRandom &r) { return r.Pareto(11, 2); }, 2.2, 0.04889, 218.45334446, 1185518681},
};

// The generators are taken by value, so the caller's do not advance. 1300 words are more than two
// blocks of 624, so the whole state is compared and renewed on the way.
void ExpectSameSequence(HVRandom actual, HVRandom expected)
{
    for (int i = 0; i < 1300; ++i)
        ASSERT_EQ(actual.UInteger(), expected.UInteger()) << "word " << i;
}

TEST(Random, GivesTheWordsOfTheStandardMersenneTwister)
{
    // Where long has 64 bits, the last seed shows that only its lower 32 bits count.
    for (const unsigned long seed : {5489ul, 0ul, ULONG_MAX}) {
        HVRandom generator(seed);
        std::mt19937 standard(static_cast<std::uint32_t>(seed));
        for (int i = 0; i < 10000; ++i)
            ASSERT_EQ(generator.UInteger(), standard()) << "seed " << seed << ", word " << i;
    }
}

TEST(Random, UniformDrawsReachExactlyTheEndsOfTheirRanges)
{
    const unsigned long tempersToAllOnes = 0x12dd9bb3;
    // The position chooses the word that comes next. From 0 the generator gives two words of
    // zeros, from 2 two words of ones, and from 3 one of ones followed by one of zeros.
    const unsigned long state[HVRandom::kStateWords] = {0, 0, tempersToAllOnes, tempersToAllOnes};
    const auto low = [&] { return HVRandom(state, 0); };
    const auto high = [&] { return HVRandom(state, 2); };
    ASSERT_EQ(high().UInteger(), UINT32_MAX);

    // None of the three can be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(low().UniformClosed() + low().UniformHalf() + low().UniformHalf53(), 0);
    EXPECT_EQ(low().UniformOpen(), 0x1p-33);
    EXPECT_EQ(high().UniformClosed(), 1);
    EXPECT_EQ(high().UniformHalf(), 1 - 0x1p-32);
    EXPECT_EQ(high().UniformOpen(), 1 - 0x1p-33);
    EXPECT_EQ(high().UniformHalf53(), 1 - 0x1p-53);
    // The first word fills the upper 27 of the 53 bits and the second, here 0, the lower 26. That
    // gives (2^27 - 1) / 2^27.
    EXPECT_EQ(HVRandom(state, 3).UniformHalf53(), 1 - 0x1p-27);
}

TEST(Random, ASeedRepeatsEveryDistribution)
{
    for (const Distribution &distribution : kDistributions) {
        SCOPED_TRACE(&distribution - kDistributions);
        HVRandom generator(5489);
        double sum = 0;
        for (int i = 0; i < 100; ++i)
            sum += distribution.draw(generator);
        // The tolerance leaves room for differences in the last bits of the mathematical
        // functions. It is relative, so the sum of Poisson(0) has to be exactly 0. The next word
        // has no tolerance.
        EXPECT_NEAR(sum, distribution.sum, 1e-10 * sum);
        EXPECT_EQ(generator.UInteger(), distribution.nextWord);
    }
}

/// A draw, and the same draw put together from the uniform numbers and the parts it is made of.
struct Composition {
    std::function<double(HVRandom &)> draw;
    std::function<double(HVRandom &)> parts;
};

// The factors lie strictly between 0 and 1, so the logarithm that the callers take of the product
// is finite. A count of 0 gives 1.
double ProductOfOpen(HVRandom &r, int count)
{
    double product = 1;
    for (int i = 0; i < count; ++i)
        product *= r.UniformOpen();
    return product;
}

// This uses one number per trial whatever the outcome, so the count of words consumed depends on
// the trials alone.
int SuccessesBelow(HVRandom &r, double p, int trials)
{
    int successes = 0;
    for (int i = 0; i < trials; ++i)
        successes += p > r.UniformClosed();
    return successes;
}

TEST(Random, EachDrawConsumesItsUniformNumbersInItsOwnOrder)
{
    const Composition cases[] = {
        {[](HVRandom &r) { return r.Gamma(3, 2); },
         [](HVRandom &r) { return -2 * std::log(ProductOfOpen(r, 3)); }},
        {[](HVRandom &r) { return r.Gamma(0.5, 1); },
         [](HVRandom &r) { return r.GammaFraction(0.5); }},
        {[](HVRandom &r) { return r.Gamma(2.5, 3); },
         [](HVRandom &r) {
             // The whole part has a statement of its own because it must draw before the fraction;
             // C++ leaves the order of the operands of a sum open.
             const double whole = -std::log(ProductOfOpen(r, 2));
             return (whole + r.GammaFraction(0.5)) * 3;
         }},
        {[](HVRandom &r) { return r.Gamma(12, 1); }, [](HVRandom &r) { return r.GammaLarge(12); }},
        {[](HVRandom &r) { return r.GammaInteger(0); }, [](HVRandom &) { return 0.0; }},
        {[](HVRandom &r) { return r.Beta(2, 0.5); },
         [](HVRandom &r) {
             // Drawn first for the same reason: the second Gamma must get the numbers that come
             // after these.
             const double x = r.Gamma(2, 1);
             return x / (x + r.Gamma(0.5, 1));
         }},
        {[](HVRandom &r) { return r.Binomial(0.3, 10); },
         [](HVRandom &r) { return SuccessesBelow(r, 0.3, 10); }},
        {[](HVRandom &r) { return r.Binomial(0.3, 0); }, [](HVRandom &) { return 0.0; }},
        {[](HVRandom &r) { return r.Binomial(0.3, 11); },
         [](HVRandom &r) {
             // The sixth smallest of 11 uniform numbers is distributed as Beta(6, 6), and it
             // decides six trials at once. With a median of 0.5, the five numbers below it succeed
             // with chance 0.3 / 0.5 = 0.6. With 0.2, six have succeeded and the five above it do
             // so with chance 0.1 / 0.8 = 0.125.
             const double median = r.Beta(6, 6);
             return median >= 0.3 ? SuccessesBelow(r, 0.3 / median, 5)
                                  : 6 + SuccessesBelow(r, (0.3 - median) / (1 - median), 5);
         }},
        {[](HVRandom &r) { return r.Poisson(2); },
         [](HVRandom &r) {
             int count = 0;
             // Counts the factors until the product falls to exp(-2), about 0.135. The numbers
             // 0.5, 0.4 and 0.5 give products of 0.5, 0.2 and 0.1, so the count is 2 and three
             // numbers are used.
             for (double product = 1; (product *= r.UniformClosed()) > std::exp(-2);)
                 ++count;
             return count;
         }},
        {[](HVRandom &r) { return r.Weibull(3, 2); },
         [](HVRandom &r) { return 3 * std::pow(-std::log(r.UniformOpen()), 0.5); }},
        {[](HVRandom &r) { return r.Pareto(4, 2); },
         [](HVRandom &r) { return 2 * std::pow(r.UniformOpen(), -0.25); }},
    };
    for (const Composition &composition : cases) {
        SCOPED_TRACE(&composition - cases);
        for (const unsigned long seed : {1ul, 5489ul}) {
            // Both generators start alike and must stay in step: the draws are compared exactly,
            // and the sequences again after 20 of them.
            HVRandom drawn(seed), composed(seed);
            for (int i = 0; i < 20; ++i)
                ASSERT_EQ(composition.draw(drawn), composition.parts(composed)) << "draw " << i;
            ExpectSameSequence(drawn, composed);
        }
    }
}

TEST(Random, DistributionsHaveTheirMeanAndVariance)
{
    const int count = 100000;
    for (const Distribution &distribution : kDistributions) {
        SCOPED_TRACE(&distribution - kDistributions);
        HVRandom generator(1);
        double sum = 0, squares = 0;
        for (int i = 0; i < count; ++i) {
            // Summing deviations from the known mean, not the draws themselves, makes the mean of
            // the squares the variance directly.
            const double deviation = distribution.draw(generator) - distribution.mean;
            sum += deviation;
            squares += deviation * deviation;
        }
        // Four standard errors of the mean: for Poisson(40) that is 4 * sqrt(40 / 100000) = 0.08.
        // The seed is fixed, so the outcome does not change from run to run.
        EXPECT_NEAR(sum / count, 0, 4 * std::sqrt(distribution.variance / count));
        EXPECT_NEAR(squares / count, distribution.variance, 0.05 * distribution.variance);
    }
}

TEST(Random, ParametersOutsideTheDomainDrawNothing)
{
    HVRandom r(1);
    // The last three draws do not use the bad value: 2^31 is too large a shape, and 1 lies outside
    // the range of both GammaLarge and GammaFraction.
    for (const double bad : {0.0, -1.0, kNaN, kInfinity})
        for (const double draw :
             {r.Gamma(bad, 1), r.Gamma(1, bad), r.Beta(bad, 1), r.Beta(1, bad), r.Weibull(bad, 1),
              r.Weibull(1, bad), r.Pareto(bad, 1), r.Pareto(1, bad), r.GammaFraction(bad),
              r.GammaLarge(bad), r.Gamma(0x1p31, 1), r.GammaLarge(1), r.GammaFraction(1)})
            EXPECT_TRUE(std::isnan(draw)) << bad;
    // 0 is missing here because it is a valid parameter, for which Poisson does consume a number.
    for (const double bad : {-1.0, 0x1p31, kNaN, kInfinity})
        for (const int count : {r.Binomial(bad, 50), r.Poisson(bad), r.Binomial(0.5, -3)})
            EXPECT_EQ(count, 0) << bad;
    // A refused draw must not advance the generator, so it still equals a new one with the same
    // seed.
    ExpectSameSequence(r, HVRandom(1));
}

TEST(Random, ExtremeParametersGiveSoundDraws)
{
    HVRandom generator(1);
    double sum = 0;
    for (int i = 0; i < 1000; ++i) {
        // With shapes this small, gamma draws often underflow to 0, and x / (x + y) would become 0
        // / 0. A single NaN would spoil the sum, whose mean should be 1 / (1 + 3) = 0.25.
        sum += generator.Beta(1e-4, 3e-4);
        ASSERT_EQ(generator.Binomial(1, INT_MAX), INT_MAX);
        // The standard deviation is about 46341, so 300000 is more than six of them. A draw that
        // overflowed to a negative number would fail too.
        ASSERT_GT(generator.Poisson(INT_MAX), INT_MAX - 300000);
    }
    EXPECT_NEAR(sum / 1000, 0.25, 0.05);
}

TEST(Random, DensitiesHaveTheirValuesAndVanishOutsideTheirSupport)
{
    // The value comes first, then the parameters: Gamma at 4 with shape 3 and scale 2 is 16 *
    // exp(-2) / (2 * 8). The gamma function of 600 exceeds the range of a double, so the Beta
    // density with 600 has to get by without computing it directly.
    const std::pair<double, double> cases[] = {
        {HVPDF_Gamma(4, 3, 2), std::exp(-2)},
        {HVPDF_Gamma(0, 1, 2), 0.5},
        {HVPDF_Gamma(0, 0.5, 2), 0},
        {HVPDF_Gamma(-1, 1, 2), 0},
        {HVPDF_Beta(0.25, 2, 3), 1.6875},
        {HVPDF_Beta(0, 1, 3), 3},
        {HVPDF_Beta(1, 2, 3), 0},
        {HVPDF_Beta(-0.1, 1, 1) + HVPDF_Beta(1.1, 1, 1), 0},
        {HVPDF_Beta(0.5, 600, 600), 27.633774},
        {HVPDF_Weibull(6, 3, 2), 4 * std::exp(-4) / 3},
        {HVPDF_Weibull(2, 4, 1), std::exp(-0.5) / 4},
        {HVPDF_Weibull(-1, 4, 1), 0},
        {HVPDF_Pareto(4, 3, 2), 0.09375},
        {HVPDF_Pareto(2, 3, 2), 1.5},
        {HVPDF_Pareto(1.999, 3, 2), 0},
    };
    for (const auto &pair : cases)
        EXPECT_NEAR(pair.first, pair.second, 1e-7 * pair.second) << &pair - cases;
}

TEST(Random, ASavedGeneratorContinuesItsSequence)
{
    HVRandom generator(7);
    // Drawing first moves the generator on, so the saved state is not simply that of its seed.
    generator.Poisson(500);
    EXPECT_EQ(EntriesOf(generator), (Lines{"v_loc double 1", "v int 624"}));
    ForEachStorage([&](HVDataStorage &storage) { Write(storage, "v", generator); },
                   [&](const HVDataStorage &storage) {
                       // Another seed, so that a read that changed nothing would be noticed.
                       HVRandom back(0);
                       Read(storage, "v", back);
                       ExpectSameSequence(back, generator);
                   });
}

TEST(Random, BadStatesAreClampedOrReported)
{
    HVRandom generator(7);
    Recorder storage;
    Write(storage, "v", generator);
    // The position is brought into 0 to 624, where 624 means that the whole block has been used.
    // Only the saved position is overwritten; the words stay valid.
    for (const auto &[position, clamped] : {std::pair(-3, 0), std::pair(700, 624)}) {
        EXPECT_EQ(HVRandom(generator.mtPointer(), position).Position(), clamped);
        Write(storage, "v_loc", position);
        Read(storage, "v", generator);
        EXPECT_EQ(generator.Position(), clamped);
    }

    Write(storage, "v", Counting<int>(623));
    EXPECT_EQ(ReportsOf([&] { Read(storage, "v", generator); }),
              Lines{"Read(HVRandom): Invalid length, need to have 624 numbers."});
    // A state of the wrong length leaves the generator as if seeded with 5489, not with its former
    // sequence.
    ExpectSameSequence(generator, HVRandom(5489));
}

} // namespace
