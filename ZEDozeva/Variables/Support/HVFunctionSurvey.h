#pragma once

#include <ZEDozeva/Variables/Support/HVFunction.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace HVDetail {

/// Counts of work and of bytes stop here, far above any limit, so that no sum of them overflows.
inline constexpr std::int64_t kCountless = std::int64_t{1} << 60;

inline std::int64_t CountedSum(std::int64_t a, std::int64_t b)
{
    return a + b < kCountless ? a + b : kCountless;
}

/// What has to be known before a tree is walked: whether evaluating it, and whether printing it,
/// ends in reasonable time, which leaves give sequences and which are shared. Finding out takes
/// time in proportion to the size of the record, however its leaves are linked. The record has to
/// outlive the survey.
///
/// The two walks differ in cost. Evaluation takes the value of a shared leaf once, so what repeats
/// work is a call of a sub-function, each use of a kept sequence and each function that walks one;
/// the text writes a shared leaf out wherever it is used, and a sub-function's text, with the line
/// that names it, once for each place in the lists of sub-functions, however often it is called.
/// A record that stands in those lists several times is surveyed once. Evaluation is judged
/// against the leaves of what it calls, printing against those of every record.
class FunctionSurvey {
public:
    /// The surveys of the sub-functions met so far, by their records.
    using Known = std::map<const HVFunctionStorage *, std::unique_ptr<FunctionSurvey>>;

    /// Looks at what the root, or `top`, leads to, and at every sub-function.
    explicit FunctionSurvey(const HVFunctionStorage &storage);
    FunctionSurvey(const HVFunctionStorage &storage, const HVFunctionLeaf &top);
    /// The survey of a sub-function within another survey, which judges the whole and keeps
    /// `known`.
    FunctionSurvey(const HVFunctionStorage &storage, Known &known);

    /// Why the tree must not be evaluated, or null.
    const char *Fault() const;
    /// How many steps one evaluation may take beyond those that the survey counted: those of
    /// functions whose work depends on the values they are given.
    std::int64_t SpareSteps() const;
    /// Why its text must not be written, or null.
    const char *PrintFault() const;

    const HVFunctionStorage &Storage() const { return storage; }
    const std::vector<const FunctionSurvey *> &SubFunctions() const { return subFunctions; }

    /// Neither reports: a position outside the leaves holds the number 0.
    HVFunctionLeaf Leaf(int position) const;
    std::optional<int> SequenceLength(int position) const;
    /// The same for a leaf whose operands were surveyed. A single value has no length.
    std::optional<int> SequenceLength(const HVFunctionLeaf &leaf) const;
    /// True for a leaf that is the operand, or list entry, of more than one other.
    bool IsShared(int position) const;

private:
    struct Finding {
        bool isOpen = false;
        bool isSurveyed = false;
        int uses = 0;
        std::int64_t printSteps = 0; ///< to print the leaf with all it leads to
        std::optional<int> sequenceLength;
    };

    void Survey(const HVFunctionLeaf &top);
    void Explore(const HVFunctionLeaf &top);
    void FindWhatIsCalled();
    const char *FaultOf(std::int64_t repeated, std::int64_t most, const char *tooMany) const;
    void Finish(const HVFunctionLeaf &leaf, Finding &finding);

    const HVFunctionStorage &storage;
    std::unique_ptr<Known> ofWhole; ///< only in the survey of the whole
    Known *known;
    std::vector<const FunctionSurvey *> subFunctions;
    std::vector<Finding> findings;
    const char *loop = nullptr;
    /// Steps of the leaves themselves, each counted once, here and in the sub-functions that were
    /// first met here.
    std::int64_t size = 0;
    /// The same for the leaves here alone.
    std::int64_t ownSize = 0;
    /// The same for the leaves here and in every sub-function that evaluating calls, however
    /// often. Only in the survey of the whole.
    std::int64_t calledSize = 0;
    /// The sub-functions that the leaves here call, once for each calling leaf.
    std::vector<const FunctionSurvey *> called;
    /// Steps of one evaluation: sub-functions counted at each call, and a sequence at each use.
    std::int64_t evaluationSteps = 0;
    /// Steps of the text, with those of the sub-functions and the lines that name them.
    std::int64_t printSteps = 0;
    /// Of the names of the unknowns in such a line.
    std::int64_t charactersOfNames = 0;
};

/// Recursion that keeps its stack on the heap. Does the tasks in order; `perform` does one and
/// returns those that have to come before the next.
template <class Task, class Perform>
void Unfold(const std::vector<Task> &tasks, Perform perform)
{
    std::vector<Task> agenda(tasks.rbegin(), tasks.rend());
    while (!agenda.empty()) {
        const std::vector<Task> parts = perform(agenda.back());
        agenda.pop_back();
        agenda.insert(agenda.end(), parts.rbegin(), parts.rend());
    }
}

template <class T>
bool HasEntry(const T &list, int i)
{
    return 0 <= i && i < list.end() - list.begin();
}

} // namespace HVDetail
