/*
 * Reads two functions from an input, prints and evaluates them, and builds new ones from both.
 * Each type in the table has IsLong as its filter, so a function with too long a text is read and
 * then left alone.
 */
#include <ZEDozeva/Variables/1D/HVFunction1D.h>
#include <ZEDozeva/Variables/2D/HVFunction2D.h>
#include <ZEDozeva/Variables/3D/HVFunction3D.h>

#include "Variables.h"

#include <cmath>
#include <ostream>

using namespace HVDetail;

namespace {

/// name([2, x, 1.5] * x - f(x)), where f is a sub-function. No builder makes lists or calls.
HVFunction WithListAndCall(FunctionName name, const HVFunction &subFunction)
{
    // The numbers in left and right are positions in this list. Leaf 2 multiplies the list (4) by
    // x (5), and leaf 3 calls the sub-function on the same leaf 5. Leaves 6 and 7 are reached only
    // through the list.
    HVFunctionStorage tree(ListOf(
        std::vector<HVFunctionLeaf>{{.type = LeafType::Function, .left = 1, .functionName = name},
                                    {.type = LeafType::Difference, .left = 2, .right = 3},
                                    {.type = LeafType::Product, .left = 4, .right = 5},
                                    {.type = LeafType::SubFunction, .left = 5},
                                    {.type = LeafType::List},
                                    {.type = LeafType::Unknown},
                                    {.value = 2},
                                    {.value = 1.5}}));
    tree.constantNames = ListOf(std::vector<std::string>{"x"});
    // The elements are positions of leaves: 6 holds 2, 5 is x and 7 holds 1.5.
    tree.lists = ListOf(std::vector<HVIntArray>{Column({6, 5, 7})});
    tree.SetSubFunctions(&subFunction, 1);
    return Wrapped(tree);
}

/// Shared operands let a few leaves stand for millions of steps, which is within the rules.
template <class Formula>
bool IsLong(const Formula &f)
{
    // Does not override overflow, so writing fails once the page is full: 16384 characters fit,
    // and one more makes the formula long.
    struct Page : std::streambuf {
        Page() { setp(std::begin(text), std::end(text)); }
        char text[16384];
    } page;
    std::ostream out(&page);
    // Turns the first failed write into an exception. Otherwise printing could go on through all
    // the steps with nowhere to write.
    out.exceptions(std::ios::badbit);
    try {
        out << Untyped(f);
        return false;
    } catch (const std::ios::failure &) {
        return true;
    }
}

void Evaluate(const HVFunction &f)
{
    f.StringVersion();
    // Every constant gets the same number, so x - y is 0 for the finite ones and not a number for
    // infinity.
    for (const double argument : {0.0, -2.5, 3.0, HUGE_VAL}) {
        const std::vector<double> arguments(f.ConstantNames().Length(), argument);
        f.Evaluate(arguments.data());
    }
}

void Combine(const HVFunction &a, const HVFunction &b)
{
    // Puts b into a's order of constants before the two are joined.
    const HVFunction built = sin(a) / b.ChangeConstantOrder(a.ConstantNames());
    Use(built);
    Evaluate(a);
    Evaluate(built);

    const HVFunctionStorage &tree = *a.Content();
    const std::vector<double> arguments(tree.constantNames.Length(), 0.5);
    // The length is tested first, since a tree of a single leaf has no leaf 1.
    if (tree.leaves.Length() > 1 && tree.leaves(1).IsAList(tree))
        tree.leaves(1).EvaluateArray(arguments.data(), tree);
}

template <int unknowns>
void Multiply(const HVFunctionOf<unknowns> &a, const HVFunctionOf<unknowns> &b)
{
    Evaluate((a * b).Function());
    // The last element, 1e300, overflows to infinity as soon as it is squared.
    if constexpr (unknowns == 1)
        a(Column({0.0, -1.5, 1e300}));
}

// These have to stand above the table, whose initializer uses them: the globals of a file are
// initialized from top to bottom.
const HVFunction x = HVFunction::Constant("x");
const HVFunction y = HVFunction::Constant("y");
const HVFunction z = HVFunction::Constant("z");

const std::vector<VariableType> types{
    TypeOf<HVFunction>({sin(x) + 2 * y, pow(z, 3) / x, x < y || y >= z, HVFunction(),
                        WithListAndCall(FunctionName::Norm, exp(x)), x,
                        WithListAndCall(FunctionName::Jn, WithListAndCall(FunctionName::Min, x)),
                        HVFunction::Value(1)},
                       Combine, IsLong),
    TypeOf<HVFunction1D>({HVFunction1D(WithListAndCall(FunctionName::Max, x)), HVFunction1D(x)},
                         Multiply<1>, IsLong),
    TypeOf<HVFunction2D>({HVFunction2D(x - y), HVFunction2D(y)}, Multiply<2>, IsLong),
    TypeOf<HVFunction3D>({HVFunction3D(x - z), HVFunction3D(y)}, Multiply<3>, IsLong),
};

} // namespace

std::vector<std::string> Seeds()
{
    return SeedsOf(types);
}

void Exercise(std::string_view input)
{
    ExerciseOneOf(types, input);
}
