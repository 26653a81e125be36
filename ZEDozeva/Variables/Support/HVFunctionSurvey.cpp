#include <ZEDozeva/Variables/Support/HVFunctionSurvey.h>

#include <span>
#include <utility>

namespace HVDetail {

namespace {

/// Only what sharing adds is limited, so a tree without shared parts may have any size.
constexpr std::int64_t kMostRepeatedSteps = 1 << 22;
constexpr std::size_t kCharactersPerStep = 16;

std::span<const int> ListEntries(const HVFunctionStorage &storage, const HVFunctionLeaf &leaf)
{
    if (!HasEntry(storage.lists, leaf.listIndex))
        return {};
    const HVIntArray &list = storage.lists.Pointer()[leaf.listIndex];
    return {list.begin(), list.end()};
}

/// The position of operand or list entry k, if the leaf has that many.
std::optional<int> Child(const HVFunctionStorage &storage, const HVFunctionLeaf &leaf, int k)
{
    if (leaf.type == LeafType::List) {
        const std::span<const int> entries = ListEntries(storage, leaf);
        return HasEntry(entries, k) ? std::optional(entries[k]) : std::nullopt;
    }
    if (k >= OperandCount(leaf.type))
        return std::nullopt;
    return k == 0 ? leaf.left : leaf.right;
}

} // namespace

FunctionSurvey::FunctionSurvey(const HVFunctionStorage &storage)
    : FunctionSurvey(storage, storage.leaves.IsEmpty() ? HVFunctionLeaf() : storage.leaves(0))
{}

FunctionSurvey::FunctionSurvey(const HVFunctionStorage &storage, const HVFunctionLeaf &top)
    : storage(storage), findings(storage.leaves.Length())
{
    for (int i = 0; i < storage.HowManySubFunctions() && !fault; ++i) {
        const FunctionSurvey &survey = subFunctions.emplace_back(*storage.SubFunction(i).Content());
        fault = survey.fault;
        Repeat(survey.repeatedSteps);
    }
    Explore(top);
}

// Depth first, and into each leaf once: meeting it again only counts its steps once more.
void FunctionSurvey::Explore(const HVFunctionLeaf &top)
{
    struct Visit {
        const HVFunctionLeaf *leaf;
        Finding *finding;
        int nextChild = 0;
    };
    Finding ofTop;
    std::vector<Visit> path{{&top, &ofTop}};

    while (!path.empty() && !fault) {
        auto &[leaf, finding, nextChild] = path.back();
        const std::optional<int> child = Child(storage, *leaf, nextChild);
        if (!child) {
            *finding = {false, finding->steps + OwnSteps(*leaf), SequenceLength(*leaf)};
            const std::int64_t finished = finding->steps;
            path.pop_back();
            (path.empty() ? steps : path.back().finding->steps) += finished;
            continue;
        }
        ++nextChild;
        if (!HasEntry(findings, *child)) {
            ++finding->steps;
        } else if (Finding &next = findings[*child]; next.isOpen) {
            fault = "Invalid format - a leaf leads back to itself.";
        } else if (next.steps > 0) {
            finding->steps += next.steps;
            Repeat(next.steps);
        } else {
            next.isOpen = true;
            path.push_back({storage.leaves.Pointer() + *child, &next});
        }
    }
}

std::int64_t FunctionSurvey::OwnSteps(const HVFunctionLeaf &leaf)
{
    if (leaf.type == LeafType::Unknown && HasEntry(storage.constantNames, leaf.constantIndex))
        return 1 + storage.constantNames.Pointer()[leaf.constantIndex].size() / kCharactersPerStep;
    if (leaf.type == LeafType::SubFunction && HasEntry(subFunctions, leaf.subFunctionIndex)) {
        FunctionSurvey &called = subFunctions[leaf.subFunctionIndex];
        if (std::exchange(called.isCalled, true))
            Repeat(called.steps);
        return 1 + called.steps;
    }
    return 1 + SequenceLength(leaf).value_or(0);
}

void FunctionSurvey::Repeat(std::int64_t count)
{
    repeatedSteps += count;
    if (repeatedSteps > kMostRepeatedSteps && !fault)
        fault = "Invalid format - operands are shared too often.";
}

HVFunctionLeaf FunctionSurvey::Leaf(int position) const
{
    return HasEntry(storage.leaves, position) ? storage.leaves(position) : HVFunctionLeaf();
}

std::optional<int> FunctionSurvey::SequenceLength(int position) const
{
    return HasEntry(findings, position) ? findings[position].sequenceLength : std::nullopt;
}

std::optional<int> FunctionSurvey::SequenceLength(const HVFunctionLeaf &leaf) const
{
    if (leaf.type == LeafType::List)
        return static_cast<int>(ListEntries(storage, leaf).size());
    if (!IsArithmetic(leaf.type))
        return std::nullopt;
    const std::optional<int> ofLeft = SequenceLength(leaf.left);
    return ofLeft ? ofLeft : SequenceLength(leaf.right);
}

} // namespace HVDetail

bool HVFunctionLeaf::IsAList(const HVFunctionStorage &storage) const
{
    return HVDetail::FunctionSurvey(storage, *this).SequenceLength(*this).has_value();
}
