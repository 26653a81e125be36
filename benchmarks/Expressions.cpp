#include <ZEDozeva/Variables/1D/HVFunction1D.h>

#include "Comparison.h"

#include <cmath>

using HVDetail::MapEntries;

namespace {

/// The same text gives the compiled formula and the expression.
template <class T>
T Formula(const T &x)
{
    using std::sin;
    return sin(x) * x + 2 / (1 + x * x);
}

/// Times a function from an array of a million values to a new array.
template <class Function>
Comparison::Body OnAMillionValues(Function function)
{
    return [function](benchmark::State &state) {
        HVMutableDoubleArray values(1'000'000);
        for (int i = 0; i < values.Length(); ++i)
            values(i) = i * 1e-5;
        for (auto _ : state)
            benchmark::DoNotOptimize(function(values).Pointer());
    };
}

const HVFunction expression = Formula(HVFunction::Constant("x"));

const Comparison::Body compiled = OnAMillionValues([](const HVDoubleArray &values) {
    return MapEntries(values, [](double x) { return Formula(x); });
});

const Comparison onArray("expression: on an array", 4, OnAMillionValues(HVFunction1D(expression)),
                         compiled);

const Comparison
    valueByValue("expression: value by value", 4, OnAMillionValues([](const HVDoubleArray &values) {
                     return MapEntries(values, [](double x) { return expression.Evaluate(&x); });
                 }),
                 compiled);

} // namespace
