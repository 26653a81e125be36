/*
 * Covers the record behind an expression: its sub-functions, the limit on their nesting, and the
 * order of its unknowns. An expression holds a shared pointer to a record that stays as it is once
 * wrapped, so a new order of unknowns goes into a second record, which `Wrapped` turns into an
 * expression.
 */
#include <ZEDozeva/Variables/Support/HVFunction.h>

#include <span>

using namespace HVDetail;

namespace {

constexpr const char *kReorderLocation = "HVFunction::ChangeConstantOrder";

// Finds the position of each unknown in `names` and renumbers the leaves by it. With unknowns {a,
// b} and names {b, c, a}, `places` becomes {2, 0}, so a leaf of index 0 gets index 2.
HVFunction Reordered(const HVFunction &function, const HVList<std::string> &names)
{
    const HVFunctionStorage &content = *function.Content();
    const HVList<std::string> &current = content.constantNames;
    HVMutableList<int> places(current.Length());
    if (places.Length() != current.Length())
        return {}; // the list has reported
    // The lengths count too: {a, b, c} leaves a and b in place but adds an unknown.
    bool isUnchanged = names.Length() == current.Length();
    for (int i = 0; i < current.Length(); ++i) {
        const std::string *found = std::find(names.begin(), names.end(), current(i));
        if (found == names.end()) {
            HVErrorMessage(kReorderLocation, "New list needs to include existing unknowns)");
            return {};
        }
        places(i) = static_cast<int>(found - names.begin());
        isUnchanged = isUnchanged && places(i) == i;
    }
    if (isUnchanged)
        return function;

    HVMutableList<HVFunctionLeaf> leaves = TruncateSize(content.leaves, content.leaves.Length());
    if (leaves.Length() != content.leaves.Length())
        return {}; // the list has reported
    for (HVFunctionLeaf &leaf : leaves)
        if (leaf.type == LeafType::Unknown)
            leaf.constantIndex = places(leaf.constantIndex);
    HVFunctionStorage reordered = content;
    reordered.leaves = leaves;
    reordered.constantNames = names;
    return Wrapped(std::move(reordered));
}

} // namespace

HVFunction HVFunctionStorage::SubFunction(int i) const
{
    return 0 <= i && i < HowManySubFunctions() ? subFunctions[i] : HVFunction();
}

// The bound on nesting is what allows everything else, the destructor included, to recurse into
// sub-functions.
void HVFunctionStorage::SetSubFunctions(const HVFunction *functions, int count)
{
    const std::span given(functions, std::max(count, 0));
    // Stays 0 without functions. A function of nesting 63 gives 64 and is accepted; one of 64
    // gives 65 and is refused before anything is written.
    int deepest = 0;
    for (const HVFunction &function : given)
        deepest = std::max(deepest, function.Content()->nesting + 1);
    if (deepest > kDeepestNesting)
        return HVErrorMessage("HVFunctionStorage::SetSubFunctions",
                              "Sub functions are nested too deeply.");
    subFunctions = std::vector(given.begin(), given.end());
    nesting = deepest;
}

// Even the empty expression has a record, because the methods follow `content` without a test for
// null.
HVFunction::HVFunction() : content(std::make_shared<HVFunctionStorage>()) {}

HVFunction::HVFunction(const HVPointer<HVFunctionStorage> &content) : content(content) {}

const HVList<std::string> &HVFunction::ConstantNames() const
{
    return content->constantNames;
}

HVFunction HVFunction::ChangeConstantOrder(const HVList<std::string> &names) const
{
    HVFunction reordered;
    Allocating(kReorderLocation, [&] { reordered = Reordered(*this, names); });
    return reordered;
}

HVFunction HVDetail::Wrapped(HVFunctionStorage storage)
{
    return HVFunction(
        HVPointer<HVFunctionStorage>(std::make_shared<HVFunctionStorage>(std::move(storage))));
}
