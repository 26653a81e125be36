// Expressions that need more memory than there is, each in a child whose address space is limited.

#include <ZEDozeva/DataFile/HVDataContainer.h>

#include "Expressions.h"
#include "Helpers/Memory.h"

#include <sstream>

using namespace Expressions;

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
// The parts of a tree are reached by index, so each builder below must place its leaves where
// those indices point.
constexpr int kLeaves = 1 << 21; // 80 MB of leaves
const std::string kNoMemory = ": Could not allocate the memory.";
const std::string kNoList = "HVList<T>(n)" + kNoMemory;

/// x + x + ... + x.
HVFunction LongSum()
{
    Leaves leaves;
    // Sums sit at even indices, each with its x behind it: round 0 writes the sum at 0 and x at 1,
    // and points right to 2, where round 1 writes the next sum.
    for (int i = 0; i + 1 < kLeaves / 2; ++i)
        leaves.insert(leaves.end(), {{.type = LeafType::Sum, .left = 2 * i + 1, .right = 2 * i + 2},
                                     {.type = LeafType::Unknown}});
    // The last sum, of round kLeaves / 2 - 2, points right to index kLeaves - 2, which is this
    // leaf. Without it that index would lie past the end.
    leaves.push_back({.type = LeafType::Unknown});
    return Tree(leaves, {"x"});
}

/// The largest of a list of as many numbers as the sum has leaves.
HVFunction LongList()
{
    Leaves leaves{{.type = LeafType::List}};
    // Leaf 0 is the list itself, so kLeaves - 1 numbers follow and the entries run from 1 to
    // kLeaves - 1.
    leaves.resize(kLeaves, {.value = 1});
    HVMutableIntArray entries(kLeaves - 1);
    std::iota(entries.begin(), entries.end(), 1);
    return Apply(FunctionName::Max, Tree(leaves, {}, {entries}));
}

/// One list of 16M entries, all of the number behind it.
HVFunction ListOfManyEntries()
{
    // 16M entries of four bytes take 64 MB, twice the 32 MB that the test passes as its limit,
    // while the tree has two leaves. So the array of entries runs short here, not the leaves.
    HVMutableIntArray entries(16 * kMegabyte);
    entries = 1;
    return Tree({{.type = LeafType::List}, {.value = 1}}, {}, {entries});
}

bool IsEmpty(const HVFunction &f)
{
    return f.Content()->leaves.IsEmpty() && f.ConstantNames().IsEmpty();
}

// The operand is built when prepare runs, not in the step it returns, so the step holds just the
// operation under test. The step gives true if that operation ended in its fallback.
struct ShortMemoryCase {
    const char *name;
    std::string report;
    std::function<ShortStep()> prepare;
};

const ShortMemoryCase kCases[] = {
    {"joining a long sum", kNoList, [] { return [f = LongSum()] { return IsEmpty(f + y); }; }},
    {"joining a list of many entries", "HVMutableIntArray(m,n,o): Could not allocate the array.",
     [] { return [f = ListOfManyEntries()] { return IsEmpty(x * f); }; }},
    {"a function of a long sum", kNoList,
     [] { return [f = LongSum()] { return IsEmpty(sin(f)); }; }},
    {"reordering the unknowns of a long sum", kNoList,
     [] {
         // x moves from index 0 to 1, so the leaves have to be rewritten; an unchanged order would
         // give back the same content.
         return [f = LongSum()] { return IsEmpty(f.ChangeConstantOrder(ListOf(Lines{"a", "x"}))); };
     }},
    {"evaluating a long list", "HVFunction::Evaluate" + kNoMemory,
     [] { return [f = LongList()] { return At(f) == 0; }; }},
    {"the text of a long list", "HVFunction::StringVersion" + kNoMemory,
     [] { return [f = LongList()] { return f.StringVersion().empty(); }; }},
    {"whether a part of a long list is a list", "HVFunctionLeaf::IsAList" + kNoMemory,
     [] { return [f = LongList()] { return !f.Content()->leaves(1).IsAList(*f.Content()); }; }},
    {"the text of a part of a long list", "stream << function" + kNoMemory,
     [] {
         return [f = LongList()] {
             std::ostringstream text;
             f.Content()->leaves(1).outputIntoStream(text, *f.Content());
             return text.str().empty();
         };
     }},
    {"reading a long sum", kNoList,
     [] {
         HVDataContainer storage;
         // The sum is a temporary that goes once it is written, so the step captures the storage
         // alone.
         Write(storage, "f", LongSum());
         return [storage] {
             HVFunction f;
             Read(storage, "f", f);
             return IsEmpty(f);
         };
     }},
};

TEST(FunctionShortOfMemory, EachStepReportsOnceAndGivesTheEmptyExpressionOrZero)
{
    if (!CanLimitAddressSpace())
        GTEST_SKIP() << "the memory checkers map more than any limit allows";
    for (const ShortMemoryCase &test : kCases)
        EXPECT_EQ(WhatFailsShortOfMemory(test.prepare, 32 * kMegabyte, test.report), "")
            << test.name;
}

} // namespace
