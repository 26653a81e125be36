/*
 * Walks a tree before it is evaluated or printed, to find how long its sequences are, which leaves
 * have several users and how many steps the work would take. `Survey` takes the sub-functions
 * first; then `Explore` walks the leaves, and `Finish` adds each one up after its children. Nested
 * surveys share one `Known` map, so a record that appears in many places is surveyed once. For the
 * whole, `FindWhatIsCalled` comes last and supplies the count that `Fault` and `SpareSteps`
 * compare with.
 */
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Variables/Support/HVFunctionSurvey.h>

#include <algorithm>
#include <set>
#include <span>

namespace HVDetail {

namespace {

// Only what sharing adds is limited, so a tree without shared parts may have any size: the steps
// beyond those of the leaves themselves. A step takes a few nanoseconds to evaluate and a few
// characters of text.
constexpr std::int64_t kMostCalledSteps = std::int64_t{1} << 28;
constexpr std::int64_t kMostRepeatedPrintSteps = std::int64_t{1} << 24;
constexpr std::size_t kCharactersPerStep = 16;

/// The names of the unknowns, with the commas between them.
std::int64_t CharactersOfNames(const HVFunctionStorage &storage)
{
    std::int64_t characters = storage.constantNames.Length();
    for (const std::string &name : storage.constantNames)
        characters += std::ssize(name);
    return characters;
}

/// The line that names a sub-function and its unknowns in the text, as in " & f2(x,y) = ".
std::int64_t HeadingSteps(std::int64_t charactersOfNames, int place)
{
    constexpr int kAroundTheNames = 9; // " & f", "(" and ") = "
    // For the second sub-function, of x and y, this is 9 + 1 + 4 = 14 characters and so 1 step; 16
    // characters would make 2.
    const std::int64_t characters =
        kAroundTheNames + std::ssize(std::to_string(place + 1)) + charactersOfNames;
    return 1 + characters / std::int64_t{kCharactersPerStep};
}

// The span looks into the stored list and must not outlive it. An index outside the lists gives no
// entries, so such a leaf counts as a sequence of length 0.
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
    : storage(storage), ofWhole(std::make_unique<Known>()), known(ofWhole.get()),
      findings(storage.leaves.Length())
{
    Survey(top);
    FindWhatIsCalled();
}

// For a sub-function. It does not run `FindWhatIsCalled`, so `Fault` and `SpareSteps` are to be
// asked of the survey of the whole only.
FunctionSurvey::FunctionSurvey(const HVFunctionStorage &storage, Known &known)
    : storage(storage), known(&known), findings(storage.leaves.Length())
{
    Survey(storage.leaves.IsEmpty() ? HVFunctionLeaf() : storage.leaves(0));
}

void FunctionSurvey::Survey(const HVFunctionLeaf &top)
{
    charactersOfNames = CharactersOfNames(storage);
    // The sub-functions come before the leaves because `Finish` adds the steps of a callee to each
    // leaf that calls it.
    for (int i = 0; i < storage.HowManySubFunctions() && !loop; ++i) {
        const HVFunctionStorage &record = *storage.SubFunction(i).Content();
        const auto [found, isFirst] = known->try_emplace(&record);
        if (isFirst)
            found->second = std::make_unique<FunctionSurvey>(record, *known);
        const FunctionSurvey &survey = *found->second;
        subFunctions.push_back(&survey);
        loop = survey.loop;
        // A record of size 10 in three places adds 10 to `size` once, but its text to `printSteps`
        // three times. The difference is the repetition that `PrintFault` judges.
        if (isFirst)
            size = CountedSum(size, survey.size);
        printSteps = CountedSum(
            printSteps, CountedSum(survey.printSteps, HeadingSteps(survey.charactersOfNames, i)));
    }
    Explore(top);
}

// Each record that evaluating reaches counts once, however many leaves call it.
void FunctionSurvey::FindWhatIsCalled()
{
    std::set<const FunctionSurvey *> reached;
    std::vector<const FunctionSurvey *> agenda = called;
    calledSize = ownSize;
    while (!agenda.empty()) {
        const FunctionSurvey *next = agenda.back();
        agenda.pop_back();
        if (!reached.insert(next).second)
            continue;
        // Not `size`, which would also count sub-functions that are listed but not called.
        calledSize = CountedSum(calledSize, next->ownSize);
        agenda.insert(agenda.end(), next->called.begin(), next->called.end());
    }
}

// A loop is the first fault; then the steps that repeat those of the leaves, beyond `most`.
const char *FunctionSurvey::FaultOf(std::int64_t repeated, std::int64_t most,
                                    const char *tooMany) const
{
    // The walk stops at a loop, so the counts are incomplete then and must not be judged.
    if (loop)
        return loop;
    return repeated > most ? tooMany : nullptr;
}

const char *FunctionSurvey::Fault() const
{
    // A tree of 20 steps of its own that calls one record of 10 steps from five leaves takes 20 +
    // 50 = 70. `calledSize` is 30, so 40 steps are repeated.
    const bool calls = calledSize > ownSize;
    return FaultOf(evaluationSteps - calledSize, kMostCalledSteps,
                   calls ? "Invalid format - sub functions are called too often."
                         : "Invalid format - operands are shared too often.");
}

std::int64_t FunctionSurvey::SpareSteps() const
{
    // What repetition in the tree leaves of the limit may go to functions whose steps depend on
    // their values.
    return Fault() ? 0 : kMostCalledSteps - (evaluationSteps - calledSize);
}

const char *FunctionSurvey::PrintFault() const
{
    return FaultOf(printSteps - size, kMostRepeatedPrintSteps,
                   "Invalid format - operands are shared too often.");
}

// Depth first, and into each leaf once: meeting it again only counts the steps of its text once
// more.
void FunctionSurvey::Explore(const HVFunctionLeaf &top)
{
    // The path is a stack of its own, so a deep tree does not use up the call stack. The pointers
    // to findings hold because `findings` is not resized during the walk.
    struct Visit {
        const HVFunctionLeaf *leaf;
        Finding *finding;
        int nextChild = 0;
    };
    Finding ofTop;
    std::vector<Visit> path{{&top, &ofTop}};

    while (!path.empty() && !loop) {
        // These names refer into `path`, so nothing may use them after `pop_back` or `push_back`;
        // `printed` is copied out for that reason.
        auto &[leaf, finding, nextChild] = path.back();
        const std::optional<int> child = Child(storage, *leaf, nextChild);
        if (!child) {
            Finish(*leaf, *finding);
            const std::int64_t printed = finding->printSteps;
            path.pop_back();
            std::int64_t &total = path.empty() ? printSteps : path.back().finding->printSteps;
            total = CountedSum(total, printed);
            continue;
        }
        ++nextChild;
        // A child outside the leaves counts as one step of text and is no fault here.
        // `FunctionProgram` makes a report step for it.
        if (!HasEntry(findings, *child)) {
            finding->printSteps = CountedSum(finding->printSteps, 1);
            continue;
        }
        Finding &next = findings[*child];
        ++next.uses;
        // An open leaf is still on the path, so meeting it again closes a loop. One that is
        // already surveyed is merely shared.
        if (next.isOpen) {
            loop = "Invalid format - a leaf leads back to itself.";
        } else if (next.isSurveyed) {
            // The value is kept from its first use, and taken again from there.
            evaluationSteps = CountedSum(evaluationSteps, 1 + next.sequenceLength.value_or(0));
            finding->printSteps = CountedSum(finding->printSteps, next.printSteps);
        } else {
            next.isOpen = true;
            path.push_back({storage.leaves.Pointer() + *child, &next});
        }
    }
}

void FunctionSurvey::Finish(const HVFunctionLeaf &leaf, Finding &finding)
{
    finding.isOpen = false;
    finding.isSurveyed = true;
    finding.sequenceLength = SequenceLength(leaf);

    // A list leaf with 3 entries costs 4 steps beside those of its entries, and a function of it 1
    // + 3, as the lines below add.
    const std::int64_t own = 1 + finding.sequenceLength.value_or(0);
    size = CountedSum(size, own);
    ownSize = CountedSum(ownSize, own);
    evaluationSteps = CountedSum(evaluationSteps, own);
    if (leaf.type == LeafType::Function) // it walks the sequence of its operand
        evaluationSteps = CountedSum(evaluationSteps, SequenceLength(leaf.left).value_or(0));
    if (leaf.type == LeafType::SubFunction && HasEntry(subFunctions, leaf.subFunctionIndex)) {
        const FunctionSurvey *callee = subFunctions[leaf.subFunctionIndex];
        evaluationSteps = CountedSum(evaluationSteps, callee->evaluationSteps);
        called.push_back(callee);
    }

    // A name shorter than 16 characters adds nothing; one of 40 adds 40 / 16 = 2.
    std::int64_t printed = own;
    if (leaf.type == LeafType::Unknown && HasEntry(storage.constantNames, leaf.constantIndex))
        printed += storage.constantNames.Pointer()[leaf.constantIndex].size() / kCharactersPerStep;
    finding.printSteps = CountedSum(finding.printSteps, printed);
}

HVFunctionLeaf FunctionSurvey::Leaf(int position) const
{
    return HasEntry(storage.leaves, position) ? storage.leaves(position) : HVFunctionLeaf();
}

std::optional<int> FunctionSurvey::SequenceLength(int position) const
{
    return HasEntry(findings, position) ? findings[position].sequenceLength : std::nullopt;
}

// Reads the findings of the operands, so they must have been surveyed. The left one decides if it
// is a sequence: {1, 2, 3} + {4, 5} gets 3, and an empty left list gives 0. Unequal lengths are
// reported by the steps that `Compiler` lays out.
std::optional<int> FunctionSurvey::SequenceLength(const HVFunctionLeaf &leaf) const
{
    if (leaf.type == LeafType::List)
        return static_cast<int>(ListEntries(storage, leaf).size());
    if (!IsArithmetic(leaf.type))
        return std::nullopt;
    const std::optional<int> ofLeft = SequenceLength(leaf.left);
    return ofLeft ? ofLeft : SequenceLength(leaf.right);
}

bool FunctionSurvey::IsShared(int position) const
{
    return HasEntry(findings, position) && findings[position].uses > 1;
}

} // namespace HVDetail

bool HVFunctionLeaf::IsAList(const HVFunctionStorage &storage) const
{
    // Stays false if the survey cannot be completed.
    bool isAList = false;
    HVDetail::Allocating("HVFunctionLeaf::IsAList", [&] {
        isAList = HVDetail::FunctionSurvey(storage, *this).SequenceLength(*this).has_value();
    });
    return isAList;
}
