/*
 * Builds expressions with operators, named functions and hand-filled leaves, then checks their
 * values, their text and the reports they raise. An expression is a tree of leaves that refer to
 * each other by index, with its unknowns, lists and sub-functions kept beside them. Values for the
 * unknowns are passed by position, in the order of the expression's names. A part that cannot be
 * evaluated counts as zero and leaves a report, so such checks look at the value inside ReportsOf
 * and at the collected lines around it.
 */
#include <ZEDozeva/Variables/1D/HVFunction1D.h>

#include "Expressions.h"

#include <cmath>
#include <cstring>
#include <iomanip>
#include <numbers>
#include <sstream>
#include <thread>

using namespace Expressions;

namespace {

using Name = FunctionName;

const std::string kUnsupported = "HVFunctionLeaf::Evaluate: Not supported yet";

// Raises the report for real and takes its text, so the expected line follows the library's
// wording. at(0) throws if nothing was reported.
std::string Outside(const std::string &type, int index, int length)
{
    return ReportsOf([&] { HVErrorOutOfRange(type, index, length); }).at(0);
}

// Checks the value at 3, 5 and gives back what was reported meanwhile. An expression of x alone
// uses just the first value.
Lines ReportsOnTheWayTo(double expected, const HVFunction &f)
{
    return ReportsOf([&] { EXPECT_EQ(At(f, {3, 5}), expected); });
}

// No values are passed for the unknowns, so the expression has to consist of numbers and lists.
HVDoubleArray SequenceOf(const HVFunction &f)
{
    return f.Content()->leaves(0).EvaluateArray(nullptr, *f.Content());
}

TEST(Function, JoiningMergesTheUnknownsInAscendingOrder)
{
    const HVFunction f = z * (y - x) + x / y;
    EXPECT_EQ(NamesOf(f), (Lines{"x", "y", "z"}));
    EXPECT_EQ(At(f, {1, 4, 10}), 30.25);
    // With x = 2 and y = 10 this is 2 + 1024 * 3 - 0.5 / 2.
    EXPECT_EQ(At(2 - -x.power(y) * 3 + 1 / (x - 4) / 2, {2, 10}), 3073.75);

    // Merging relies on ascending names. With y before x on the left, the right operand's x comes
    // first and the left's x is added again as a third unknown.
    const HVFunction unsorted = (x - y).ChangeConstantOrder(ListOf(Lines{"y", "x"})) * x;
    EXPECT_EQ(NamesOf(unsorted), (Lines{"x", "y", "x"}));
    // The first value goes to the factor x, the others to y and x of the difference: (3 - 1) * 10.
    EXPECT_EQ(At(unsorted, {10, 1, 3}), 20);
}

TEST(Function, JoiningKeepsEachOperandsListsAndSubFunctions)
{
    // Both operands bring a sub-function and a list of their own. After the join the right one's
    // sub-function is f2, and the value is f1(7,2) = 5 times sqrt(f2(4)) = 4.
    const HVFunction f =
        Call(x - y, List({7, 2})) * sqrt(Call(x * x, Apply(Name::Max, List({3, 4}))));
    EXPECT_EQ(f.StringVersion(), "f1(7,2)*sqrt(f2(max(3,4))) {f1(x,y) = x - y & f2(x) = x*x} ");
    EXPECT_EQ(At(f), 20);
    EXPECT_TRUE(f.Content()->SubFunction(2).Content()->leaves.IsEmpty());
    EXPECT_TRUE(f.Content()->SubFunction(-1).Content()->leaves.IsEmpty());
}

TEST(Function, ChangesTheOrderOfItsUnknowns)
{
    const HVFunction f = x - y;
    // The new list may name unknowns that the expression lacks, such as t. With y = 1 and x = 5
    // the result is 4, while f itself keeps its order.
    EXPECT_EQ(At(f.ChangeConstantOrder(ListOf(Lines{"y", "t", "x"})), {1, 0, 5}), 4);
    EXPECT_EQ(At(f, {1, 5}), -4);
    // An equal order hands back the same content, hence the comparison of addresses.
    EXPECT_EQ(&*f.ChangeConstantOrder(ListOf(Lines{"x", "y"})).Content(), &*f.Content());
    EXPECT_EQ(
        ReportsOf([&] { EXPECT_EQ(f.ChangeConstantOrder(x.ConstantNames()).StringVersion(), ""); }),
        Lines{"HVFunction::ChangeConstantOrder: New list needs to include existing unknowns)"});
}

// A join with the empty expression leaves an index one past the last leaf: (x + empty) * y has
// four leaves and refers to leaf 4. Reading it is reported and gives 0, so the value is (3 + 0) *
// 5 = 15.
TEST(Function, TheEmptyExpressionIsReportedAndCountsAsZeroWhereverItStands)
{
    const HVFunction empty;
    EXPECT_EQ(ReportsOnTheWayTo(0, empty), Lines{Outside("HVList<T>", 0, 0)});
    EXPECT_EQ(ReportsOnTheWayTo(3, x - empty), Lines{Outside("HVList<T>", 2, 2)});
    EXPECT_EQ(ReportsOnTheWayTo(-3, empty - x), Lines{Outside("HVList<T>", 2, 2)});
    EXPECT_EQ(ReportsOnTheWayTo(15, (x + empty) * y), Lines{Outside("HVList<T>", 4, 4)});
    EXPECT_EQ(ReportsOnTheWayTo(4, cos(empty) + x), Lines{Outside("HVList<T>", 3, 3)});
}

TEST(Function, EachBuilderAppliesTheFunctionOfItsName)
{
    // Lies in the domain of all functions below: asin and acos need at most 1, the logarithms and
    // y0, y1 more than 0. It also makes floor and ceil differ.
    const double v = 0.625;
    const std::tuple<HVFunction, std::string, double> cases[] = {
        {abs(x), "abs", v},
        {sin(x), "sin", std::sin(v)},
        {cos(x), "cos", std::cos(v)},
        {asin(x), "asin", std::asin(v)},
        {acos(x), "acos", std::acos(v)},
        {tan(x), "tan", std::tan(v)},
        {atan(x), "atan", std::atan(v)},
        {sinh(x), "sinh", std::sinh(v)},
        {cosh(x), "cosh", std::cosh(v)},
        {tanh(x), "tanh", std::tanh(v)},
        {sqrt(x), "sqrt", std::sqrt(v)},
        {gamma(x), "gamma", std::tgamma(v)},
        {loggamma(x), "loggamma", std::lgamma(v)},
        {exp(x), "exp", std::exp(v)},
        {log(x), "log", std::log(v)},
        {log10(x), "log10", std::log10(v)},
        {erfc(x), "erfc", std::erfc(v)},
        {erf(x), "erf", std::erf(v)},
        {floor(x), "floor", 0},
        {ceil(x), "ceil", 1},
        {round(x), "round", 1},
        {fact(x), "fact", 1},
        {j0(x), "j0", j0(v)},
        {j1(x), "j1", j1(v)},
        {y0(x), "y0", y0(v)},
        {y1(x), "y1", y1(v)},
    };
    for (const auto &[f, name, value] : cases) {
        EXPECT_EQ(f.StringVersion(), name + "(x)");
        EXPECT_DOUBLE_EQ(At(f, {v}), value) << name;
    }
}

void ExpectValue(const HVFunction &f, double expected)
{
    // NaN differs from itself, so EXPECT_DOUBLE_EQ would fail even where NaN is right.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(At(f))) << f;
    else
        EXPECT_DOUBLE_EQ(At(f), expected) << f;
}

TEST(Function, FunctionsOfOneValueAtTheirEdges)
{
    // Halves are rounded up, so -2.5 gives -2. The factorials fit adding a half and dropping the
    // fraction: -0.7 becomes 0 and gives 1, -1.5 becomes -1 and gives NaN, 170.6 becomes 171,
    // whose factorial is beyond a double.
    const std::pair<Name, std::vector<std::pair<double, double>>> cases[] = {
        {Name::Round, {{2.5, 3}, {-2.5, -2}, {-0.5, 0}}},
        {Name::Fact, {{3.4, 6}, {-0.7, 1}, {-1.5, kNaN}, {170.6, kInfinity}}},
        {Name::Fact, {{1e300, kInfinity}, {-1e300, kNaN}, {kNaN, kNaN}}},
        {Name::Gamma, {{-0.5, 2 * std::sqrt(std::numbers::pi)}}},
        {Name::Norm, {{-2, 2}}},
        {Name::Sinc, {{0, 1}, {2, std::sin(2) / 2}, {kNaN, kNaN}}},
        {Name::Rect, {{-0.6, 0}, {-0.5, 0.5}, {0.4, 1}, {0.5, 0.5}, {kNaN, 0}}},
        {Name::Tri, {{-1, 0}, {-0.25, 0.75}, {0, 1}, {2, 0}, {kNaN, 0}}},
        {Name::Heaviside, {{-3, 0}, {0, 0.5}, {3, 1}, {kNaN, 1}}},
        {Name::Sign, {{-3, -1}, {0, 0}, {3, 1}, {kNaN, 1}}},
    };
    for (const auto &[name, points] : cases)
        for (const auto &[argument, value] : points)
            ExpectValue(Apply(name, HVFunction::Value(argument)), value);
    EXPECT_TRUE(std::isfinite(At(fact(x), {170})));
}

TEST(Function, FunctionsOfAList)
{
    // NaN stays the minimum if it comes first and is passed over later. With four entries
    // SignSwitch picks the second, third or fourth for a negative, zero or positive first one.
    // Angle takes x before y, Mod keeps the sign of the dividend, and an order of 2.9 counts as 2.
    const std::tuple<Name, std::vector<double>, double> cases[] = {
        {Name::Min, {3, kNaN, 1}, 1},
        {Name::Min, {kNaN, 1}, kNaN},
        {Name::Max, {3, kNaN, 4, 1}, 4},
        {Name::Norm, {3, -4, 12}, 13},
        {Name::SignSwitch, {0, 5, 7}, 5},
        {Name::SignSwitch, {kNaN, 5, 7}, 7},
        {Name::SignSwitch, {0, 5, 7, 9}, 7},
        {Name::SignSwitch, {-1, 5, 7, 9}, 5},
        {Name::SignSwitch, {2, 5, 7, 9}, 9},
        {Name::Angle, {0, 1}, std::numbers::pi / 2},
        {Name::Mod, {-7, 3}, -1},
        {Name::Jn, {2.9, 1.5}, jn(2, 1.5)},
        {Name::Yn, {2.9, 1.5}, yn(2, 1.5)},
        {Name::Jn, {1e30, 1.5}, kNaN},
    };
    for (const auto &[name, entries, value] : cases)
        ExpectValue(Apply(name, List(entries)), value);
}

TEST(Function, BesselFunctionsOfLargeOrdersLeaveTheRangeWhereThePlatformsDo)
{
    for (const int order : {2000, 2001, -2000, -2001}) {
        for (double v = -2100; v <= 2100; v += 25) {
            const HVFunction list = List({static_cast<double>(order), v});
            ExpectValue(Apply(Name::Jn, list), jn(order, v));
            ExpectValue(Apply(Name::Yn, list), yn(order, v));
        }
    }
    ExpectValue(Apply(Name::Jn, List({INT_MAX, 2e9})), 0);
    // Y of a positive order far above its argument falls to minus infinity, and a negative odd
    // order flips the sign. INT_MAX is odd, hence plus infinity.
    ExpectValue(Apply(Name::Yn, List({-INT_MAX, 2e9})), kInfinity);
}

TEST(Function, ABesselFunctionOfHugeOrderIsRefusedOnceInAnEvaluation)
{
    const std::string refusal = "HVFunctionLeaf::Evaluate: Invalid format - a Bessel function of "
                                "so large an order takes too long.";
    // Some seconds each on the platform: jn(2147483647, 2147481000) and jn(n, 1e10) + yn(n, 1e10).
    const HVFunction close = Apply(Name::Jn, List({INT_MAX, 2147481000}));
    // Jn and Yn share the list at leaf 3, whose entries are leaves 4 and 5. Both have too large an
    // order, yet one report is expected and the whole evaluation gives 0.
    const HVFunction both = Tree({{.type = LeafType::Sum, .left = 1, .right = 2},
                                  {.type = LeafType::Function, .left = 3, .functionName = Name::Jn},
                                  {.type = LeafType::Function, .left = 3, .functionName = Name::Yn},
                                  {.type = LeafType::List},
                                  {.value = INT_MAX},
                                  {.value = 1e10}},
                                 {}, {Vector<int>({4, 5})});
    for (const HVFunction &f : {close, both})
        EXPECT_EQ(ReportsOnTheWayTo(0, f), Lines{refusal}) << f;
}

TEST(Function, ArithmeticOnListsActsOnEachEntry)
{
    const HVFunction list = List({2, 4});
    EXPECT_EQ(SequenceOf(list - 1), Vector<double>({1, 3}));
    EXPECT_EQ(SequenceOf(2 - list), Vector<double>({-0.0, -2}));
    EXPECT_EQ(SequenceOf(1 / list), Vector<double>({0.5, 0.25}));
    // (3, 5) times (1, 10) is (3, 50), which is divided by (6, 12).
    EXPECT_EQ(SequenceOf((1 + list) * List({1, 10}) / (3 * list)),
              Vector<double>({0.5, 50.0 / 12}));
    EXPECT_EQ(ReportsOf([&] {
                  EXPECT_EQ(SequenceOf(list / List({1, 2, 3})), SequenceOf(list));
              }),
              Lines{"A/=B: Incompatible sizes."});
    EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(SequenceOf(pow(list, 2)).IsEmpty()); }),
              Lines{"HVFunctionLeaf::EvaluateArray: Not supported yet"});
}

TEST(Function, ALeafCanBeUsedWithoutItsRoot)
{
    // Leaf 0 is the sum, leaf 1 the minimum and leaf 2 the product. With x = 3 and y = 5 the value
    // is min(6, 12) + 5 = 11. A leaf refers to its operands by index, so calls on it need the tree
    // too.
    const HVFunction f = Apply(Name::Min, x * List({2, 4})) + y;
    const HVFunctionStorage &tree = *f.Content();
    const double arguments[] = {3, 5};
    EXPECT_EQ(tree.Evaluate(arguments), 11);
    EXPECT_EQ(tree.leaves(1).Evaluate(arguments, tree), 6);
    EXPECT_FALSE(tree.leaves(1).IsAList(tree));
    EXPECT_TRUE(tree.leaves(2).IsAList(tree));

    std::ostringstream text;
    tree.leaves(2).outputIntoStream(text, tree);
    EXPECT_EQ(text.str(), "x*(2,4)");
}

TEST(Function, WhatCannotBeEvaluatedIsReportedAndCountsAsZero)
{
    // The added 1 shows that the failing part counts as 0 and that the rest is still computed.
    for (const HVFunction &f : {x < y, x && y, List({1, 2}), abs(List({1, 2})), Apply(Name::Min, x),
                                Apply(Name::None, x), Apply(static_cast<Name>(40), x)})
        EXPECT_EQ(ReportsOnTheWayTo(1, f + 1), Lines{kUnsupported}) << f;

    EXPECT_EQ(ReportsOnTheWayTo(0, Apply(Name::Min, List({}))),
              Lines{Outside("HVDoubleArray", 0, 0)});
    EXPECT_EQ(ReportsOnTheWayTo(0, Apply(Name::Angle, List({1}))),
              Lines{Outside("HVDoubleArray", 1, 1)});
    EXPECT_EQ(ReportsOnTheWayTo(0, Tree({{.type = LeafType::Unknown, .constantIndex = 9}}, {"x"})),
              Lines{Outside("HVList<T>", 9, 1)});
    // The root of sin(x) becomes a call of sub-function 0, while the tree stores none.
    EXPECT_EQ(ReportsOnTheWayTo(0, Rerooted(sin(x), LeafType::SubFunction)),
              Lines{Outside("HVList<T>", 0, 0)});
    for (const HVFunction &values : {x, List({1, 2})})
        EXPECT_EQ(ReportsOnTheWayTo(0, Call(x + y + z, values)),
                  Lines{"HVFunctionLeaf::Evaluate: Too few values for the sub function."});
}

TEST(Function, PrintsOnlyTheParenthesesThatItsRulesAskFor)
{
    // Negation is a product with -1 and prints as one. The right operand of a difference keeps its
    // parentheses if it is a difference itself, the left one does not. NotEqual and Equal are made
    // by giving a sum another root type.
    const std::pair<HVFunction, std::string> cases[] = {
        {-x, "(-1)*x"},
        {x * (y + 2), "x*(y + 2)"},
        {x - (y - z), "x - (y - z)"},
        {x - y + z, "x - y + z"},
        {x + y - z * 2, "x + y - z*2"},
        {x * y / pow(z, 2), "(x*y)/z^2"},
        {pow(pow(x, 2), 3), "(x^2)^3"},
        {pow(sin(x), 2), "sin(x)^2"},
        {pow(x, kNaN), "x^(nan)"},
        {x < HVFunction::Value(2), "(x)<(2)"},
        {x < HVFunction::Value(1) || y > HVFunction::Value(2), "((x)<(1)) || ((y)>(2))"},
        {x <= y && y >= z, "((x)<=(y)) && ((y)>=(z))"},
        {Rerooted(x + y, LeafType::NotEqual), "(x) != (y)"},
        {Rerooted(x + y, LeafType::Equal), "(x) == (y)"},
        {List({1, 2}) * 2 + x - List({3}), "(((1,2)*2) + x) - (3)"},
        {Apply(Name::None, x), "(x)"},
    };
    for (const auto &[f, text] : cases)
        EXPECT_EQ(f.StringVersion(), text);

    EXPECT_EQ(InfoOf(x / 3.14159265), "x/3.14159\n");
    std::ostringstream out;
    // The precision set on the stream reaches the numbers inside the expression.
    out << std::setprecision(3) << x / 3.14159265;
    EXPECT_EQ(out.str(), "x/3.14");
}

TEST(Function, DepthIsNoLimit)
{
    HVFunction sum = x;
    for (int i = 1; i < 2000; ++i)
        sum = i % 2 ? sum + x : x + sum;
    RoundTrip(sum, [](const HVFunction &back) { EXPECT_EQ(At(back, {2}), 4000); });

    // max(1 + (1 + ... (1 + (list of 5)))), by hand since every join copies its operands.
    constexpr int kDepth = 100'000;
    // Sums stand at odd indices, each followed by its number 1 and then the next sum. The last
    // one, at 2 * kDepth - 1, points right to the list at 2 * kDepth + 1, whose entry is leaf 2 *
    // kDepth + 2.
    Leaves leaves{{.type = LeafType::Function, .left = 1, .functionName = Name::Max}};
    for (int i = 1; i < 2 * kDepth; i += 2)
        leaves.insert(leaves.end(),
                      {{.type = LeafType::Sum, .left = i + 1, .right = i + 2}, {.value = 1}});
    leaves.insert(leaves.end(), {{.type = LeafType::List}, {.value = 5}});
    Recorder storage;
    Write(storage, "v", Tree(leaves, {}, {Vector<int>({2 * kDepth + 2})}));

    const auto deep = HVDetail::ReadAs<HVFunction>(storage, "v");
    EXPECT_EQ(At(deep), kDepth + 5);
    // Each sum adds six characters, "1 + (" in front of the next part and ")" behind it.
    EXPECT_EQ(deep.StringVersion().size(), 6 * kDepth + std::strlen("max(5)"));
}

TEST(Function, SubFunctionsNestOnlySoDeep)
{
    // Each round makes the former expression a sub-function called with x + 1, so x = 0 yields the
    // number of levels. One level more is refused and leaves no sub-functions.
    HVFunction f = x;
    for (int i = 0; i < HVFunctionStorage::kDeepestNesting; ++i)
        f = Call(f, x + 1);
    EXPECT_EQ(At(f, {0}), HVFunctionStorage::kDeepestNesting);
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(Call(f, x).Content()->HowManySubFunctions(), 0); }),
              Lines{"HVFunctionStorage::SetSubFunctions: Sub functions are nested too deeply."});
}

TEST(Function, AHandFilledTreeWithoutEndIsRefused)
{
    // The right operand is leaf 0, the sum itself, so a walk without a check would not end.
    const HVFunction loop = Tree({{.type = LeafType::Sum, .left = 1, .right = 0}, {}});
    const std::string fault = "Invalid format - a leaf leads back to itself.";
    EXPECT_EQ(ReportsOnTheWayTo(0, loop), Lines{"HVFunctionLeaf::Evaluate: " + fault});
    EXPECT_EQ(ReportsOf([&] { loop.StringVersion(); }), Lines{"stream << function: " + fault});
}

TEST(Function, ASharedLeafGivesTheSameValueAtEachUse)
{
    // (sin(x) + 1) * sin(x), with one leaf for sin(x).
    const HVFunction product =
        Tree({{.type = LeafType::Product, .left = 1, .right = 2},
              {.type = LeafType::Sum, .left = 2, .right = 3},
              {.type = LeafType::Function, .left = 4, .functionName = Name::Sin},
              {.value = 1},
              {.type = LeafType::Unknown}},
             {"x"});
    const auto formula = [](double x) { return (std::sin(x) + 1) * std::sin(x); };
    HVMutableDoubleArray values(300);
    for (int i = 0; i < values.Length(); ++i)
        values(i) = i * 0.1 - 7;
    // One function object runs through 300 values from -7 to 22.9. The sine of the shared leaf has
    // to be computed anew for each of them, or later results would repeat an earlier value.
    const HVDoubleArray results = HVFunction1D(product)(values);
    for (int i = 0; i < values.Length(); ++i)
        EXPECT_EQ(results(i), formula(values(i)));

    // A sub-function keeps nothing from one call to the next: f1(x) + f1(2).
    const HVFunction calls = Tree({{.type = LeafType::Sum, .left = 1, .right = 2},
                                   {.type = LeafType::SubFunction, .left = 3},
                                   {.type = LeafType::SubFunction, .left = 4},
                                   {.type = LeafType::Unknown},
                                   {.value = 2}},
                                  {"x"}, {}, {product});
    EXPECT_EQ(At(calls, {0.5}), formula(0.5) + formula(2));

    // max(l + 10 * l), with one leaf for the list l = (1, x).
    const HVFunction ofList =
        Tree({{.type = LeafType::Function, .left = 1, .functionName = Name::Max},
              {.type = LeafType::Sum, .left = 2, .right = 3},
              {.type = LeafType::List},
              {.type = LeafType::Product, .left = 2, .right = 4},
              {.value = 10},
              {.value = 1},
              {.type = LeafType::Unknown}},
             {"x"}, {Vector<int>({5, 6})});
    // l + 10 * l is (11, 33) for x = 3 and (11, -33) for x = -3. Both uses need the list as it
    // was, so neither may alter it for the other.
    EXPECT_EQ(At(ofList, {3}), 33);
    EXPECT_EQ(At(ofList, {-3}), 11);
}

TEST(Function, ThreadsMayShareTheFirstEvaluation)
{
    const HVFunction f = x * x + 1;
    // Either thread may be the first to evaluate, each with its own value of x. The jthread joins
    // at the end of the test, so its check is done by then.
    std::jthread other([copy = f] { EXPECT_EQ(At(copy, {2}), 5); });
    EXPECT_EQ(At(f, {3}), 10);
}

} // namespace
