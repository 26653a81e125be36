#pragma once

#include <ZEDozeva/Variables/Support/HVFunctionTable.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace HVDetail {

/// A tree laid out as a straight run of steps, which needs neither recursion nor allocation.
///
/// The steps work on a row of slots. Each finds its operands side by side from slot `at` on, and
/// leaves its result there; a sequence takes one slot for each value. The lengths of sequences, and
/// with them all that can go wrong, are known before any value is. A leaf that is the operand of
/// several others is worked out where it is first needed and kept, in slots above all others, for
/// the rest.
struct FunctionProgram {
    enum class Action : unsigned char {
        Number,
        Argument,
        Sum,
        Difference,
        Product,
        Quotient,
        Power, ///< the exponent comes first
        OfValue,
        OfSequence,
        Call,
        SequenceWithSequence,
        SequenceWithValue,
        ValueWithSequence, ///< the sequence comes first all the same
        Keep,              ///< `length` slots from `at` into those from `index`
        Recall,            ///< the other way round
        Report,
    };

    struct Step {
        Action action;
        int at = 0;
        int index = 0;  ///< of the argument, the sub-function, the kept slots or the report
        int length = 0; ///< of the sequence
        LeafType arithmetic = LeafType::Sum;
        double number = 0;
        const FunctionRow *function = nullptr;
    };

    /// The program that evaluates the root.
    static FunctionProgram Of(const HVFunctionStorage &storage);
    /// The program for the value, or the sequence, of any leaf whose operands are in `storage`.
    static FunctionProgram Of(const HVFunctionStorage &storage, const HVFunctionLeaf &top,
                              bool asSequence);

    /// Needs `slotCount` slots, and leaves the result in the first `resultLength` of them.
    void Run(const double *arguments, double *slots) const;
    /// The same as one of the runs of a call over many values. Each run has `spareSteps` of its
    /// own, but a function that would take more is reported only while `refused` is false, which
    /// the report sets.
    void Run(const double *arguments, double *slots, bool &refused) const;
    /// The same for a single value, with slots of its own.
    double Run(const double *arguments) const;

    /// What a run has left to spend on functions whose steps depend on their values, and whether
    /// one has been refused.
    struct Budget {
        std::int64_t spare = 0;
        bool refused = false;
    };

    std::vector<Step> steps;
    /// What one run may spend on functions whose steps depend on their values. A function that
    /// would take more is reported, once in a run, and gives 0.
    std::int64_t spareSteps = 0;
    std::vector<std::function<void()>> reports;
    /// One program for each record of a sub-function, however often it stands in the list.
    std::vector<std::shared_ptr<const FunctionProgram>> subFunctions;
    int slotCount = 1;
    int resultLength = 1;

private:
    /// `budget` is shared with the sub-functions that the run calls.
    void Run(const double *arguments, double *slots, Budget &budget) const;
};

} // namespace HVDetail
