/*
 * Checks how an expression becomes a function of x, of x and y, or of x, y and z, and how these
 * forms are combined, evaluated, saved and read. `Function()` gives back the expression that a
 * form holds, which the tests compare by its names, its text or its value. An expression that does
 * not fit leaves the form empty and makes a report, so many tests run their code inside
 * `ReportsOf` and compare the collected lines as well as the result. Array evaluation is measured
 * against evaluating the same expression one value at a time.
 */
#include <ZEDozeva/Variables/1D/HVFunction1D.h>
#include <ZEDozeva/Variables/2D/HVFunction2D.h>
#include <ZEDozeva/Variables/3D/HVFunction3D.h>

#include "Expressions.h"

#include <cmath>

using namespace Expressions;
using HVDetail::ReadAs;

namespace {

// Returns what is reported when `expression` is turned into `Form`, having checked that the form
// holds no leaves. `Form` cannot be deduced and must be named in the call.
template <class Form>
Lines Refusal(const HVFunction &expression)
{
    return ReportsOf([&] { EXPECT_TRUE(Form(expression).Function().Content()->leaves.IsEmpty()); });
}

TEST(FunctionOf, OtherUnknownsAreReportedAndLeaveItEmpty)
{
    const HVFunction w = HVFunction::Constant("w");
    // The value is still x - y, but y is now the first argument.
    const HVFunction reversed = (x - y).ChangeConstantOrder(ListOf(Lines{"y", "x"}));
    const std::string one = "HVFunction1D(HVFunction): Can only ";
    const std::string two = "HVFunction2D(HVFunction): Can only ";
    const std::string three = "HVFunction3D(HVFunction): Can only ";

    EXPECT_EQ(Refusal<HVFunction1D>(x + y), Lines{one + "have one unknown argument"});
    EXPECT_EQ(Refusal<HVFunction1D>(y), Lines{one + R"(depend on "x")"});
    EXPECT_EQ(Refusal<HVFunction2D>(x + y + z), Lines{two + "have two unknown arguments"});
    // `reversed` has the right names in the wrong order, which is refused just like a wrong name.
    for (const HVFunction &f : {z, x + z, reversed})
        EXPECT_EQ(Refusal<HVFunction2D>(f), Lines{two + R"(depend on "x" and "y")"});
    EXPECT_EQ(Refusal<HVFunction3D>(x + y + z + w), Lines{three + "have three unknown arguments"});
    // The number of unknowns is within the limit here, so the report is about the names. With four
    // unknowns, above, it was about the number.
    EXPECT_EQ(Refusal<HVFunction3D>(x + w), Lines{three + R"(depend on "x", "y" or "z")"});
    // The form with three unknowns accepts the reversed order and puts it right: 5 - 1 = 4.
    // Arguments taken in the stored order would give -4.
    EXPECT_EQ(At(HVFunction3D(reversed).Function(), {5, 1, 0}), 4);
}

TEST(FunctionOf, TwoAndThreeUnknownsAreAlwaysListedExceptByDefault)
{
    // The value comes from the second argument, so x keeps its place although the expression does
    // not use it.
    EXPECT_EQ(At(HVFunction2D(y).Function(), {1, 5}), 5);
    EXPECT_EQ(NamesOf(HVFunction1D(HVFunction::Value(3)).Function()), Lines{});
    EXPECT_EQ(NamesOf(HVFunction3D().Function()), Lines{});
    // The default form lists no names, but the result of an operator on it lists all three.
    EXPECT_EQ(NamesOf(cos(HVFunction3D()).Function()), (Lines{"x", "y", "z"}));
}

TEST(FunctionOf, OperatorsGiveTheFormWithMoreUnknowns)
{
    const HVFunction1D f(x);
    const HVFunction2D g(y);
    const HVFunction2D mixed = pow(g, 2) / (2 - sin(f));
    // At (2, 3, 10) this is 2 * 10 - 3 - 2 = 15.
    const HVFunction3D all = f * HVFunction3D(z) - g + -f;
    EXPECT_EQ(InfoOf(mixed), "y^2/(2 - sin(x))\n");
    EXPECT_EQ(At(all.Function(), {2, 3, 10}), 15);
}

TEST(FunctionOf, OneUnknownIsEvaluatedAtEachEntry)
{
    const HVFunction1D square(x * x);
    const HVDoubleArray values = Counting<double>(2, 1, 2);
    const HVDoubleArray squares = square(values);
    EXPECT_TRUE(HVDetail::SameShape(squares, values));
    EXPECT_EQ(std::vector(squares.begin(), squares.end()), (std::vector<double>{0, 1, 4, 9}));
    // A default function gives 0 at each entry and still keeps the shape of the array.
    EXPECT_EQ(HVFunction1D()(Counting<double>(1, 2)), Matrix<double>({{0}, {0}}));
    EXPECT_TRUE(square(HVDoubleArray()).IsEmpty());
}

TEST(FunctionOf, AnArrayGivesWhatEachValueGivesAlone)
{
    // Values run in blocks, with a short one at the end; bad values and reports behave as alone.
    HVMutableDoubleArray values(300);
    // Runs from -18.75 to 18.625 in steps of 1/8, which a double holds exactly, and passes through
    // 0 at entry 150.
    for (int i = 0; i < values.Length(); ++i)
        values(i) = (i - 150) * 0.125;
    values(7) = NAN;
    values(200) = INFINITY;
    const HVFunction withReport = x + abs(List({1, 2}));
    for (const HVFunction &f : {(sin(x) * x - 2 / (1 + x * x)).power(x), 3 - x, withReport}) {
        SCOPED_TRACE(f.StringVersion());
        HVDoubleArray results;
        const Lines together = ReportsOf([&] { results = HVFunction1D(f)(values); });
        // Stops the test on a wrong length, because the loop below indexes `results` by the
        // positions in `values`.
        ASSERT_EQ(results.Length(), values.Length());
        const Lines alone = ReportsOf([&] {
            for (int i = 0; i < values.Length(); ++i) {
                const double value = values(i);
                const double expected = f.Evaluate(&value);
                // NaN differs from itself, so a pair of NaNs has to be accepted separately.
                EXPECT_TRUE(results(i) == expected ||
                            (std::isnan(results(i)) && std::isnan(expected)))
                    << "at " << value;
            }
        });
        EXPECT_EQ(together, alone);
    }
}

TEST(FunctionOf, ABesselFunctionRefusedAtManyEntriesIsReportedOnceForTheArray)
{
    // jn(x, 1e10): an order of a few hundred takes as many steps, one of 2e9 more than a value
    // may take. Each value keeps its own allowance, also after a refusal.
    const HVFunction1D f(
        Tree({{.type = LeafType::Function, .left = 1, .functionName = FunctionName::Jn},
              {.type = LeafType::List},
              {.type = LeafType::Unknown},
              {.value = 1e10}},
             {"x"}, {Vector<int>({2, 3})}));
    HVMutableDoubleArray values(10000);
    // Even entries ask for an order above 2e9 and are refused. Odd ones ask for 201 to 499 and are
    // worked out, so refused and accepted values alternate.
    for (int i = 0; i < values.Length(); ++i)
        values(i) = i % 2 == 0 ? 2e9 + i : 200 + i % 300;

    HVDoubleArray results;
    EXPECT_EQ(ReportsOf([&] { results = f(values); }),
              Lines{"HVFunctionLeaf::Evaluate: Invalid format - a Bessel function of so large an "
                    "order takes too long."});
    ASSERT_EQ(results.Length(), values.Length());
    const Lines alone = ReportsOf([&] {
        for (int i = 0; i < values.Length(); ++i) {
            const double value = values(i);
            // This would fail on NaN, so a refused entry holds an ordinary number, the same one
            // that it gives alone.
            EXPECT_EQ(results(i), f.Function().Evaluate(&value)) << "at " << value;
        }
    });
    // Alone, each of the 5,000 even entries makes its own report, against one for the whole array.
    EXPECT_EQ(std::ssize(alone), values.Length() / 2);
    // Entry 1 comes right after a refused one and still has its value.
    EXPECT_NE(results(1), 0);
}

TEST(FunctionOf, IsSavedAsItsExpression)
{
    const HVFunction1D f(sin(x));
    const HVFunction2D g(y);
    // Both unknowns are saved although only y is used. The one leaf takes 8 numbers.
    EXPECT_EQ(EntriesOf(g), (Lines{"v_fC int 1", "v_uC int 1", "v_u1 \"x\"", "v_u2 \"y\"",
                                   "v_lC int 1", "v double 8"}));
    EXPECT_EQ(TagOf(f), "1D Function");
    EXPECT_EQ(TagOf(g), "2D Function");
    ExpectRoundTrip(HVFunction1D());
    ExpectRoundTrip(f);
    ExpectRoundTrip(g);
    ExpectRoundTrip(HVFunction3D(z));
}

TEST(FunctionOf, ReadingChecksAndCompletesTheUnknowns)
{
    Recorder storage;
    Write(storage, "g", HVFunction2D(y));
    // The item was written with x and y, and reading it as a function of three unknowns adds z.
    EXPECT_EQ(NamesOf(ReadAs<HVFunction3D>(storage, "g").Function()), (Lines{"x", "y", "z"}));
    EXPECT_EQ(
        ReportsOf([&] {
            // Refused because the saved item lists two unknowns, even though its expression uses
            // one.
            EXPECT_EQ(ReadAs<HVFunction1D>(storage, "g").Function().StringVersion(), "");
            // Nothing is saved under "h". The result has no text but still lists x and y.
            const HVFunction missing = ReadAs<HVFunction2D>(storage, "h").Function();
            EXPECT_EQ(missing.StringVersion(), "");
            EXPECT_EQ(NamesOf(missing), (Lines{"x", "y"}));
        }),
        (Lines{"HVFunction1D(HVFunction): Can only have one unknown argument", "Recorder: no h"}));
}

} // namespace
