/*
 * Checks the form in which an expression is saved, what reading refuses, and the limits on
 * evaluating, printing and saving expressions that share their parts. An expression is written
 * under the name "v" into a `Recorder`, in some tests damaged there, and read back. The leaves are
 * saved as an array with one column of eight numbers each, beside the counts and entries of the
 * sub-functions, unknowns and lists. Damage to a leaf or a count gives an empty expression and one
 * report. The later tests build small trees that stand for huge amounts of work or text, and pin
 * down which operations still succeed on them.
 */
#include <ZEDozeva/Variables/Support/HVFunctionSurvey.h>

#include "Expressions.h"

#include <numeric>
#include <sstream>
#include <utility>

using namespace Expressions;
using HVDetail::ReadAs;

namespace {

// Starts the reports on bad content. An array of the wrong shape is reported under another
// heading, see `ALeafArrayOfTheWrongShapeLeavesTheTargetAlone`.
const std::string kLocation = "Read(file,name,expression): ";

/// What reading "v" reports, having checked that it gives the empty expression.
Lines Refusal(const HVDataStorage &storage)
{
    // Starts as x, so that an empty expression afterwards must come from `Read`.
    HVFunction f = x;
    const Lines reports = ReportsOf([&] { Read(storage, "v", f); });
    EXPECT_TRUE(f.Content()->leaves.IsEmpty());
    return reports;
}

// Writes under "v", the name that `Refusal`, `Damaged` and the reads in the tests rely on.
Recorder Saved(const HVFunction &f)
{
    Recorder storage;
    Write(storage, "v", f);
    return storage;
}

// Returns the reports made while `f` is evaluated. The value is compared exactly, and is 0 in the
// tests where evaluation is refused.
Lines ReportsOnTheWayTo(double expected, const HVFunction &f, const std::vector<double> &arguments)
{
    return ReportsOf([&] { EXPECT_EQ(At(f, arguments), expected); });
}

/// The saved form with one number of the leaf array replaced.
Recorder Damaged(const HVFunction &f, int leaf, int row, double number)
{
    Recorder storage = Saved(f);
    // Only the leaf array is changed and written again. The counts, names and lists stay as saved,
    // so a report can come only from the changed number.
    HVMutableDoubleArray columns = storage.ReadDoubleArray("v").Copy();
    columns(row, leaf) = number;
    Write(storage, "v", columns);
    return storage;
}

// The rows of a leaf's column, in saved order. Column {8, 0, 0, 0, 0, 2, 0, 2} has type 8, left
// operand 2 and code 2: the sine of leaf 2. Reordering the names would make `Damaged` change the
// wrong number.
enum Row { kType, kValue, kList, kConstant, kSubFunction, kLeft, kRight, kCode };

TEST(FunctionSavedForm, OfABuiltExpression)
{
    const Recorder storage = Saved(sin(x) + 2);
    EXPECT_EQ(storage.Log(),
              (Lines{"v_fC int 1", "v_uC int 1", "v_u1 \"x\"", "v_lC int 1", "v double 8x4"}));
    EXPECT_EQ(storage.ReadInt("v_fC"), 0);
    EXPECT_EQ(storage.ReadInt("v_uC"), 1);
    EXPECT_EQ(storage.ReadInt("v_lC"), 0);
    // Leaf 0 is the sum of leaves 1 and 3, leaf 1 the sine of leaf 2, leaf 2 the unknown with
    // index 0, and leaf 3 the number 2. Operands come after the leaf that uses them.
    EXPECT_EQ(storage.ReadDoubleArray("v"), Matrix<double>({{3, 0, 0, 0, 0, 1, 3, 0},
                                                            {8, 0, 0, 0, 0, 2, 0, 2},
                                                            {2, 0, 0, 0, 0, 0, 0, 0},
                                                            {0, 2, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(ReadAs<HVFunction>(storage, "v").StringVersion(), "sin(x) + 2");
}

TEST(FunctionSavedForm, OfAList)
{
    // Saved by hand, so that reading is checked against the form itself and not against what
    // `Write` makes. Writing the result again must then give the same entries.
    Recorder storage;
    storage.Save(0, "v_fC");
    storage.Save(2, "v_uC");
    storage.Save("x", "v_u1");
    storage.Save("y", "v_u2");
    storage.Save(1, "v_lC");
    // The entries are leaf numbers: leaf 2 is x and leaf 3 is y. The name counts from 1, while
    // leaf 1 refers to this list by index 0.
    storage.Save(Vector<int>({2, 3}), "v_l1");
    storage.Save(Matrix<double>({{8, 0, 0, 0, 0, 1, 0, 22},
                                 {1, 0, 0, 0, 0, 0, 0, 0},
                                 {2, 0, 0, 0, 0, 0, 0, 0},
                                 {2, 0, 0, 1, 0, 0, 0, 0}}),
                 "v");

    const auto f = ReadAs<HVFunction>(storage, "v");
    EXPECT_EQ(f.StringVersion(), "min(x,y)");
    EXPECT_EQ(At(f, {3, 1}), 1);
    EXPECT_EQ(EntriesOf(f), storage.Log());
    EXPECT_EQ(Saved(f).ReadDoubleArray("v"), storage.ReadDoubleArray("v"));
    ExpectRoundTrip(f);
}

TEST(FunctionSavedForm, OfSubFunctionsAndOfNothing)
{
    const HVFunction f = Call(sin(HVFunction::Constant("t")), x) + 2;
    EXPECT_EQ(f.StringVersion(), "f1(x) + 2 {f1(t) = sin(t)} ");
    // A sub-function is saved as a complete expression of its own under "v_f1", with its own
    // counts and names, ahead of the unknowns and leaves of its caller.
    EXPECT_EQ(EntriesOf(f), (Lines{"v_fC int 1", "v_f1_fC int 1", "v_f1_uC int 1", "v_f1_u1 \"t\"",
                                   "v_f1_lC int 1", "v_f1 double 8x2", "v_uC int 1", "v_u1 \"x\"",
                                   "v_lC int 1", "v double 8x4"}));
    EXPECT_EQ(EntriesOf(HVFunction()),
              (Lines{"v_fC int 1", "v_uC int 1", "v_lC int 1", "v double 0"}));
    // Covers a sub-function that has sub-functions itself, a call on an empty list, and a call of
    // an empty sub-function.
    for (const HVFunction &saved : {Call(f * f, List({})), Call({}, x < y), HVFunction()})
        ExpectRoundTrip(saved);
}

TEST(FunctionSavedForm, NumbersTheFunctionsInItsOwnWay)
{
    // In the order of their saved codes, which start at 1: sin has 2 and min has 22, as in the
    // tests above.
    std::istringstream names("abs sin cos asin acos tan atan sinh cosh tanh sqrt gamma loggamma "
                             "exp log log10 erfc floor ceil round fact min max norm signswitch "
                             "erf angle j0 j1 jn y0 y1 yn mod sinc rect tri H sgn");
    for (int code = 1; code <= 40; ++code) {
        // There are 39 names for 40 codes. At code 40 the extraction fails and `name` stays empty,
        // so the expected text is "(x)".
        std::string name;
        names >> name;
        const auto f = ReadAs<HVFunction>(Damaged(sin(x), 0, kCode, code), "v");
        EXPECT_EQ(f.StringVersion(), name + "(x)");
        // Codes up to 39 come back unchanged, while 40 is saved again as 0.
        EXPECT_EQ(Saved(f).ReadDoubleArray("v")(kCode, 0), code % 40);
    }
}

TEST(FunctionSavedForm, ABadLeafIsRefused)
{
    const std::string list = "Invalid format, referencing a list that isn't saved.";
    const std::string constant = "Invalid format, referencing a constant that isn't saved.";
    const std::string sub = "Invalid format, referencing a sub function that has not been saved.";
    const std::string operand = "Invalid format - invalid leaf reference.";
    // Leaf 0 is the sum, leaf 1 the sine, leaf 2 is x and leaf 3 the number 2.
    const HVFunction f = sin(x) + 2;
    const HVFunction number = HVFunction::Value(1);

    // Each case is an expression, the leaf and row to change, the new number and the report. With
    // four leaves, 4 is the first reference past the end; leaf 1 may not name itself; and the sum
    // may not have leaf 1 on both sides. NaN and 1e300 do not fit an int and are refused like
    // other bad indices.
    const std::tuple<HVFunction, int, Row, double, std::string> cases[] = {
        {f, 3, kList, -1, list},
        {List({1}), 1, kList, 1, list},
        {f, 3, kType, 1, list},
        {f, 0, kConstant, 1, constant},
        {f, 2, kConstant, kNaN, constant},
        {number, 0, kType, 2, constant},
        {f, 1, kType, 9, sub},
        {Call(x, x), 0, kSubFunction, 1, sub},
        {f, 1, kLeft, 1, operand},
        {f, 1, kRight, -1, operand},
        {f, 0, kRight, 1, operand},
        {f, 3, kLeft, 1, operand},
        {f, 0, kRight, 4, operand},
        {f, 1, kLeft, 1e300, operand},
    };
    for (const auto &[saved, leaf, row, value, message] : cases)
        EXPECT_EQ(Refusal(Damaged(saved, leaf, row, value)), Lines{kLocation + message})
            << "leaf " << leaf << ", row " << row;

    // The list is the only leaf, number 0, so -1 lies before the tree and 1 just past it.
    for (const double entry : {-1, 1})
        EXPECT_EQ(Refusal(Saved(Tree({{.type = LeafType::List}}, {}, {Vector<int>({entry})}))),
                  Lines{kLocation + operand});
}

TEST(FunctionSavedForm, FieldsThatALeafDoesNotUseMayHoldAnything)
{
    // Adding 1 puts the read leaf into a larger tree, so the unused number has to be harmless when
    // expressions are combined as well.
    for (const Row row : {kList, kConstant, kSubFunction, kRight})
        EXPECT_EQ(At(1 + ReadAs<HVFunction>(Damaged(HVFunction::Value(2), 0, row, INT_MAX), "v")),
                  3);
    // A list finds its operands through its entries, so its left operand is free too.
    const auto list = ReadAs<HVFunction>(Damaged(List({2}), 0, kLeft, INT_MAX), "v");
    EXPECT_EQ(At(Apply(FunctionName::Max, list)), 2);
}

TEST(FunctionSavedForm, ALeafOfAnUnknownTypeIsKept)
{
    // Leaf 2 is the number 2. With its type changed it adds nothing to the sum: 3 + 0 = 3.
    const auto f = ReadAs<HVFunction>(Damaged(x + 2, 2, kType, 18), "v");
    EXPECT_EQ(
        ReportsOf([&] {
            EXPECT_EQ(At(f, {3}), 3);
            EXPECT_EQ(f.StringVersion(), "x + (not done)");
        }),
        (Lines{"HVFunctionLeaf::Evaluate: Not supported yet", "stream << function: Not done"}));
}

TEST(FunctionSavedForm, ALeafArrayOfTheWrongShapeLeavesTheTargetAlone)
{
    // One array has seven rows instead of eight, the other has a third dimension.
    for (const HVDoubleArray &columns : {Counting<double>(7, 2), Counting<double>(8, 1, 2)}) {
        Recorder storage = Saved(x);
        Write(storage, "v", columns);
        HVFunction f = y;
        EXPECT_EQ(ReportsOf([&] { Read(storage, "v", f); }),
                  Lines{"Read(storage,name,function): Invalid array size."});
        // Unlike a bad leaf, which empties the target, a wrong shape leaves the earlier value in
        // place.
        EXPECT_EQ(f.StringVersion(), "y");
    }
}

TEST(FunctionSavedForm, ACountWithoutItsEntriesIsRefused)
{
    for (const char *name : {"v_uC", "v_lC", "v_fC"}) {
        for (const int count : {-1, 2, INT_MAX}) {
            // The expression has one unknown, one list and one sub-function, so 1 is the right
            // number for each of the three counts.
            Recorder storage = Saved(Call(x, x * List({1})));
            storage.Save(count, name);
            EXPECT_EQ(
                Refusal(storage),
                Lines{kLocation + "Invalid format - a count does not match the saved entries."});
        }
    }
}

TEST(FunctionSavedForm, AListMayLeadBackwardButNotToItself)
{
    // Leaf 0 adds leaf 1, which is 4, to the maximum over the list in leaf 3. With the entries {1,
    // 1} the list refers back to leaf 1, and the value is 4 + 4 = 8.
    const Leaves leaves{{.type = LeafType::Sum, .left = 1, .right = 2},
                        {.value = 4},
                        {.type = LeafType::Function, .left = 3, .functionName = FunctionName::Max},
                        {.type = LeafType::List}};
    EXPECT_EQ(At(ReadAs<HVFunction>(Saved(Tree(leaves, {}, {Vector<int>({1, 1})})), "v")), 8);
    // Entry 3 is the list itself, 2 the maximum taken over it, and 0 the sum that contains that
    // maximum. Each of them closes a loop.
    for (const double entry : {0, 2, 3})
        EXPECT_EQ(Refusal(Saved(Tree(leaves, {}, {Vector<int>({1, entry})}))),
                  Lines{kLocation + "Invalid format - a leaf leads back to itself."});
}

/// Checks that `f` reads back from its saved form as an expression that gives `expected`.
void ExpectToReadBack(const HVFunction &f, const std::vector<double> &arguments, double expected)
{
    HVFunction back;
    // The empty list of reports shows that reading accepts the expression, apart from whether its
    // value is right.
    EXPECT_EQ(ReportsOf([&] { back = ReadAs<HVFunction>(Saved(f), "v"); }), Lines{});
    EXPECT_EQ(At(back, arguments), expected);
}

TEST(FunctionSavedForm, ASubFunctionCostsItsWorkAtEachCallAndItsTextOnce)
{
    struct Case {
        int calls;
        int terms;
    };
    // A sub-function of 8,401 leaves called 505 times, and one of 401 leaves called 50,000 times.
    for (const auto &[calls, terms] : {Case{505, 4201}, Case{50'000, 201}}) {
        const HVFunction f = Calls(calls, Terms(terms));
        // Each term is the argument, 2, so the value is 2 for each term of each call: 2 * 505 *
        // 4201 = 4,243,010 in the first case.
        const double value = 2.0 * calls * terms;
        std::string text;
        EXPECT_EQ(ReportsOf([&] {
                      EXPECT_EQ(At(f, {2}), value);
                      text = f.StringVersion();
                  }),
                  Lines{});
        EXPECT_EQ(text, SumText("f1(x)", calls) + " {f1(t) = " + SumText("t", terms) + "} ");
        // For 505 calls the sum of calls takes 505 * 5 + 504 * 3 = 4,037 characters, the body 4201
        // + 4200 * 3 = 16,801, and the heading and closing brace 12.
        EXPECT_EQ(text.size(), calls == 505 ? 20'850 : 400'810);
        ExpectToReadBack(f, {2}, value);
    }
}

TEST(FunctionSavedForm, ASharedLeafIsWorkedOutOnceButWrittenOutAtEachUse)
{
    // Leaf 0 is leaf 1 plus leaf 2, and leaf 1 is leaf 2 plus leaf 3. Written out, leaf 2 appears
    // twice, which gives three terms.
    EXPECT_EQ(SharedSums(2).StringVersion(), "1 + 1 + 1");
    // There are 17,711 terms, a Fibonacci number, of 4 characters each with the " + ", less the 3
    // that the last term does not need.
    EXPECT_EQ(SharedSums(20).StringVersion().size(), 17711 * 4 - 3);

    // The text of a doubling chain would have some 10^21 terms, its value takes 100 sums.
    const HVFunction chain = SharedSums(100);
    // Adds the same pairs in doubles as the chain does, from its end to its root. The rounding is
    // therefore the same and the sums can be compared exactly.
    double sum = 1;
    for (double last = 1, i = 0; i < 100; ++i)
        last = std::exchange(sum, sum + last);
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(At(chain), sum); }), Lines{});
    ExpectToReadBack(chain, {}, sum);
    // A refused text is empty, not cut short.
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(chain.StringVersion(), ""); }),
              Lines{"stream << function: Invalid format - operands are shared too often."});

    // f1(x) + fN(x), of N places in the list of sub-functions for one record. Its text takes N
    // times that of the record: 69 MB for 4,096.
    const auto sameEverywhere = [](int places) {
        const Leaves leaves{
            {.type = LeafType::Sum, .left = 1, .right = 2},
            {.type = LeafType::SubFunction, .left = 3},
            {.type = LeafType::SubFunction, .subFunctionIndex = places - 1, .left = 3},
            {.type = LeafType::Unknown}};
        // All places hold copies of one expression. The leaves call the first and the last of them
        // on the same leaf x.
        return Tree(leaves, {"x"}, {}, Functions(places, Terms(4201)));
    };
    // The bodies take 16 * 16,801 = 268,816 characters, and the names, separators and calls the
    // other 198.
    EXPECT_EQ(sameEverywhere(16).StringVersion().size(), 269'014);
    const HVFunction calls = sameEverywhere(4096);
    EXPECT_EQ(ReportsOf([&] {
                  // The value needs just the two places that are called, 2 * 4201 from each, so
                  // evaluation succeeds where the text is refused.
                  EXPECT_EQ(At(calls, {2}), 4 * 4201);
                  EXPECT_EQ(calls.StringVersion(), "");
              }),
              Lines{"stream << function: Invalid format - operands are shared too often."});
}

TEST(FunctionSavedForm, CallsThatWouldNotEndAreRefused)
{
    const std::string tooOften = "Invalid format - sub functions are called too often.";

    // Some 7 * 10^9 steps, of sub-functions that take 1.6 * 10^6 steps and 401 steps alone.
    const HVFunction calls = Calls(4096, Calls(4096, Terms(201)));
    // A refused evaluation gives 0 and makes one report, however many calls lie below it.
    EXPECT_EQ(ReportsOnTheWayTo(0, calls, {1}), Lines{"HVFunctionLeaf::Evaluate: " + tooOften});
    EXPECT_EQ(Refusal(Saved(calls)), Lines{kLocation + tooOften});
    const std::string text = SumText("f1(x)", 4096);
    // The text can still be written, since it holds each sub-function once and not once per call.
    EXPECT_EQ(calls.StringVersion(),
              text + " {f1(x) = " + text + " {f1(t) = " + SumText("t", 201) + "} } ");

    // Each sub-function calls the next twice, 2^40 calls in all.
    const HVFunctionLeaf call{.type = LeafType::SubFunction, .left = 3};
    // Leaf 3 is a default leaf, the number 0, which both calls take as their argument. No unknown
    // is named, hence the "f1()" in the text below.
    const Leaves twice{{.type = LeafType::Sum, .left = 1, .right = 2}, call, call, {}};
    HVFunction doubling = Terms(1);
    for (int i = 0; i < 40; ++i)
        doubling = Tree(twice, {}, {}, {doubling});
    EXPECT_EQ(ReportsOnTheWayTo(0, doubling, {}), Lines{"HVFunctionLeaf::Evaluate: " + tooOften});
    EXPECT_TRUE(doubling.StringVersion().starts_with("f1(0) + f1(0) {f1() = f1(0) + f1(0) {"));
}

TEST(FunctionSavedForm, ASubFunctionIsSavedAtEachPlaceUnlessThatRepeatsTooMuch)
{
    // Each level lists the one below twice and calls the first place: f1(1).
    const auto doubling = [](int levels) {
        // The root calls the first sub-function on leaf 1. The second place is listed but never
        // called.
        const Leaves call{{.type = LeafType::SubFunction, .left = 1}, {.value = 1}};
        HVFunction f = Terms(1);
        for (int i = 0; i < levels; ++i)
            f = Tree(call, {}, {}, {f, f});
        return f;
    };

    const Recorder small = Saved(doubling(3));
    // The name leads through the second, first and second place, so all places are saved and not
    // only those that are called. Three levels make 2^3 = 8 copies of the innermost expression,
    // thirty would make 2^30.
    EXPECT_TRUE(small.Contains("v_f2_f1_f2_u1"));
    EXPECT_EQ(At(ReadAs<HVFunction>(small, "v")), 1);

    const HVFunction huge = doubling(30);
    // Evaluation follows one call per level, 30 in all, so it is cheap although saving is not.
    EXPECT_EQ(At(huge), 1);
    Recorder storage;
    EXPECT_EQ(ReportsOf([&] { Write(storage, "v", huge); }),
              Lines{"Write(storage,name,function): Shared sub functions would be saved too many "
                    "times."});
    // The refusal comes before the first entry is written, so no partial item is left in the
    // storage.
    EXPECT_EQ(storage.Log(), Lines{});
}

TEST(FunctionSavedForm, EachUseOfASharedListIsCounted)
{
    // norm(l) + norm(l) + ..., with one leaf for the list l of 2^14 ones.
    const auto norms = [](int count) {
        constexpr int kEntries = 1 << 14;
        // Sums and norms alternate in front of the list. For 16 norms they fill leaves 0 to 30,
        // the list is leaf 31 and its ones start at leaf 32.
        const int list = 2 * count - 1;
        const HVFunctionLeaf norm{
            .type = LeafType::Function, .left = list, .functionName = FunctionName::Norm};
        Leaves leaves;
        for (int i = 0; i + 1 < count; ++i)
            leaves.insert(leaves.end(),
                          {{.type = LeafType::Sum, .left = 2 * i + 1, .right = 2 * i + 2}, norm});
        leaves.insert(leaves.end(), {norm, {.type = LeafType::List}});
        leaves.resize(list + 1 + kEntries, {.value = 1});
        HVMutableIntArray entries(kEntries);
        std::iota(entries.begin(), entries.end(), list + 1);
        return Tree(leaves, {}, {entries});
    };
    // The norm of 2^14 ones is the square root of 16,384, which is 128.
    EXPECT_EQ(ReportsOnTheWayTo(16 * 128, norms(16), {}), Lines{});

    // 2^29 steps, though the list is counted once.
    const HVFunction many = norms(1 << 15);
    const std::string tooOften = "Invalid format - operands are shared too often.";
    EXPECT_EQ(ReportsOnTheWayTo(0, many, {}), Lines{"HVFunctionLeaf::Evaluate: " + tooOften});
    // Reading applies the limit too, so an expression that could not be evaluated is not accepted
    // from a storage.
    EXPECT_EQ(Refusal(Saved(many)), Lines{kLocation + tooOften});
}

TEST(FunctionSavedForm, ASubFunctionThatNobodyCallsLeavesTheOthersNoMoreToSpend)
{
    using HVDetail::FunctionSurvey;
    const HVFunction calls = Calls(100, Terms(50));
    const HVFunctionStorage &tree = *calls.Content();
    // Has the leaves of `calls` and a second, much larger sub-function that none of them refers
    // to.
    const HVFunction beside = Tree({tree.leaves.begin(), tree.leaves.end()}, NamesOf(calls), {},
                                   {Terms(50), Terms(5000)});
    // The large sub-function must not change the allowance, or merely listing it would alter which
    // calls are refused.
    EXPECT_EQ(FunctionSurvey(*beside.Content()).SpareSteps(), FunctionSurvey(tree).SpareSteps());
    EXPECT_EQ(At(beside, {1}), 100 * 50);
}

TEST(FunctionSavedForm, TheLinesThatNameSubFunctionsCountInTheText)
{
    Lines names;
    // Each name has 4 digits and 60 letters. With the commas, one heading takes 2000 * 64 + 1999 =
    // 129,999 characters.
    for (int i = 0; i < 2000; ++i)
        names.push_back(std::to_string(1000 + i) + std::string(60, 'n'));
    std::string heading;
    for (const std::string &name : names)
        heading += (heading.empty() ? "" : ",") + name;
    const auto listings = [&](int count) {
        // The root is a bare number that calls nothing, but the text still lists every
        // sub-function with its names. Nearly all of its length is in those headings.
        return Tree({{.value = 1}}, {}, {}, Functions(count, Tree({{.value = 1}}, names)));
    };

    EXPECT_EQ(listings(2).StringVersion(),
              "1 {f1(" + heading + ") = 1 & f2(" + heading + ") = 1} ");
    // Their text would take 8.5 GB.
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(listings(1 << 16).StringVersion(), ""); }),
              Lines{"stream << function: Invalid format - operands are shared too often."});
}

TEST(FunctionSavedForm, ASubFunctionThatLiesTooDeepIsLeftEmpty)
{
    Recorder storage;
    std::string name = "v";
    // Each step writes over the sub-function saved by the one before with another call, so the
    // names lead 200 levels down.
    for (int i = 0; i < 200; ++i, name += "_f1")
        Write(storage, name, Call(x, x));

    HVFunction f;
    EXPECT_EQ(ReportsOf([&] { Read(storage, "v", f); }),
              Lines{kLocation + "Invalid format - sub functions are nested too deeply."});
    // Only the sub-function beyond the limit is left empty. The levels above it are kept, where
    // other bad content empties the whole expression.
    EXPECT_TRUE(f.StringVersion().starts_with("f1(x) {f1(x) = f1(x) {"));
    // The calls run down to the empty sub-function, which gives 0 and a single report.
    EXPECT_EQ(ReportsOf([&] { EXPECT_EQ(At(f, {1}), 0); }).size(), 1);
}

} // namespace
