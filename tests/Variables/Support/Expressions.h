#pragma once

#include <ZEDozeva/Variables/Support/HVFunction.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

/// \file
/// Expressions that no builder makes.

namespace Expressions {

using HVDetail::FunctionName;
using HVDetail::LeafType;
using HVDetail::ListOf;
using Functions = std::vector<HVFunction>;
using Leaves = std::vector<HVFunctionLeaf>;

inline const HVFunction x = HVFunction::Constant("x");
inline const HVFunction y = HVFunction::Constant("y");
inline const HVFunction z = HVFunction::Constant("z");

inline Lines NamesOf(const HVFunction &f)
{
    return {f.ConstantNames().begin(), f.ConstantNames().end()};
}

inline double At(const HVFunction &f, const std::vector<double> &arguments = {})
{
    return f.Evaluate(arguments.data());
}

inline HVFunction Tree(const Leaves &leaves, const Lines &names = {},
                       const std::vector<HVIntArray> &lists = {},
                       const Functions &subFunctions = {})
{
    HVFunctionStorage tree(ListOf(leaves));
    tree.constantNames = ListOf(names);
    tree.lists = ListOf(lists);
    tree.SetSubFunctions(subFunctions.data(), static_cast<int>(subFunctions.size()));
    return HVDetail::Wrapped(tree);
}

/// `f` with another root, which keeps the operands.
inline HVFunction Rerooted(const HVFunction &f, LeafType type, const Functions &subFunctions = {})
{
    const HVFunctionStorage &tree = *f.Content();
    Leaves leaves(tree.leaves.begin(), tree.leaves.end());
    leaves[0].type = type;
    return Tree(leaves, NamesOf(f), {tree.lists.begin(), tree.lists.end()}, subFunctions);
}

inline HVFunction List(const std::vector<double> &numbers)
{
    Leaves leaves{{.type = LeafType::List}};
    for (const double number : numbers)
        leaves.push_back({.value = number});
    HVMutableIntArray entries(std::ssize(numbers));
    std::iota(entries.begin(), entries.end(), 1);
    return Tree(leaves, {}, {entries});
}

inline HVFunction Apply(FunctionName name, const HVFunction &operand)
{
    return SingleOperator(name, *operand.Content());
}

/// `operand` must have no sub-functions of its own.
inline HVFunction Call(const HVFunction &subFunction, const HVFunction &operand)
{
    return Rerooted(Apply(FunctionName::None, operand), LeafType::SubFunction, {subFunction});
}

/// Leaf i is the sum of leaves i + 1 and i + 2, and the last two are 1: a Fibonacci number.
inline HVFunction SharedSums(int sums)
{
    Leaves leaves;
    for (int i = 0; i < sums; ++i)
        leaves.push_back({.type = LeafType::Sum, .left = i + 1, .right = i + 2});
    leaves.resize(sums + 2, {.value = 1});
    return Tree(leaves);
}

/// t + t + ... + t, a sum of `terms` leaves of the unknown t: 2 * terms - 1 leaves in all.
inline HVFunction Terms(int terms)
{
    Leaves leaves;
    for (int i = 0; i + 1 < terms; ++i)
        leaves.insert(leaves.end(), {{.type = LeafType::Sum, .left = 2 * i + 1, .right = 2 * i + 2},
                                     {.type = LeafType::Unknown}});
    leaves.push_back({.type = LeafType::Unknown});
    return Tree(leaves, {"t"});
}

/// f1(x) + f1(x) + ... + f1(x): `calls` leaves that call `subFunction`, all of one leaf x.
inline HVFunction Calls(int calls, const HVFunction &subFunction)
{
    const int argument = 2 * calls - 1;
    const HVFunctionLeaf call{.type = LeafType::SubFunction, .left = argument};
    Leaves leaves;
    for (int i = 0; i + 1 < calls; ++i)
        leaves.insert(leaves.end(),
                      {{.type = LeafType::Sum, .left = 2 * i + 1, .right = 2 * i + 2}, call});
    leaves.insert(leaves.end(), {call, {.type = LeafType::Unknown}});
    return Tree(leaves, {"x"}, {}, {subFunction});
}

/// The text of a sum of `count` equal terms.
inline std::string SumText(const std::string &term, int count)
{
    std::string text = term;
    for (int i = 1; i < count; ++i)
        text += " + " + term;
    return text;
}

} // namespace Expressions
