#pragma once

#include <ZEDozeva/Variables/Support/HVFunction.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace HVDetail {

/// What has to be known before a tree is walked: whether the walk ends in reasonable time, and
/// which leaves give sequences. Finding out takes time in proportion to the size of the record,
/// however its leaves are linked. The record has to outlive the survey.
class FunctionSurvey {
public:
    /// Looks at what the root, or `top`, leads to, and at every sub-function.
    explicit FunctionSurvey(const HVFunctionStorage &storage);
    FunctionSurvey(const HVFunctionStorage &storage, const HVFunctionLeaf &top);

    /// Why the tree must not be walked, or null.
    const char *Fault() const { return fault; }

    const HVFunctionStorage &Storage() const { return storage; }
    const std::vector<FunctionSurvey> &SubFunctions() const { return subFunctions; }

    /// Neither reports: a position outside the leaves holds the number 0.
    HVFunctionLeaf Leaf(int position) const;
    std::optional<int> SequenceLength(int position) const;
    /// The same for a leaf whose operands were surveyed. A single value has no length.
    std::optional<int> SequenceLength(const HVFunctionLeaf &leaf) const;

private:
    struct Finding {
        bool isOpen = false;
        std::int64_t steps = 0; ///< to evaluate or print the leaf; 0 until it has been surveyed
        std::optional<int> sequenceLength;
    };

    void Explore(const HVFunctionLeaf &top);
    std::int64_t OwnSteps(const HVFunctionLeaf &leaf);
    void Repeat(std::int64_t count);

    const HVFunctionStorage &storage;
    std::vector<FunctionSurvey> subFunctions;
    std::vector<Finding> findings;
    std::int64_t steps = 0;
    std::int64_t repeatedSteps = 0;
    bool isCalled = false;
    const char *fault = nullptr;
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
