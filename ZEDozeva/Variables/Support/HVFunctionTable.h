#pragma once

#include <ZEDozeva/Variables/Support/HVFunctionLeaf.h>

#include <cstdint>

namespace HVDetail {

/// The values of a list. Like an array, it reports an entry that it does not have and gives 0.
struct Sequence {
    double operator()(int i) const;

    const double *values;
    int length;
};

/// All that is known of one of the functions that a leaf can apply.
struct FunctionRow {
    FunctionName name;
    const char *text;
    int savedCode;
    /// Null where the function does not take that kind of operand.
    double (*ofValue)(double) = nullptr;
    double (*ofSequence)(Sequence) = nullptr;
    /// Null where the work does not depend on the values: otherwise the steps that `ofSequence`
    /// takes for these, beyond the few of any function. It reports nothing.
    std::int64_t (*stepsOf)(Sequence) = nullptr;
};

/// Both give the row of `FunctionName::None` for a code that names no function.
const FunctionRow &RowOf(FunctionName name);
const FunctionRow &RowSavedAs(int savedCode);

} // namespace HVDetail
