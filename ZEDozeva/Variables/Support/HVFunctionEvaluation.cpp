/*
 * Evaluates expressions by running a flat program of steps over an array of slots, where a step
 * finds its operands from slot `at` on and leaves its result there, so that the final result lies
 * in slot 0. An expression keeps its program after the first use, while a record or a single leaf
 * has one laid out on each call. For an array of values, a program of plain single-value steps
 * runs on many values at once, and other programs run value by value. Each public entry works
 * inside `Allocating` and starts from a zero or empty result, which stands if the work is not
 * completed.
 */
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Variables/Support/HVFunction.h>
#include <ZEDozeva/Variables/Support/HVFunctionProgram.h>

#include <algorithm>
#include <cmath>
#include <mutex>

using namespace HVDetail;

namespace {

using Action = FunctionProgram::Action;

double Combined(LeafType arithmetic, double a, double b)
{
    switch (arithmetic) {
    case LeafType::Sum:
        return a + b;
    case LeafType::Difference:
        return a - b;
    case LeafType::Product:
        return a * b;
    default:
        return a / b;
    }
}

// The sequence fills the first `length` slots and the other operand, a sequence or one value,
// follows directly. Results replace the first sequence, so the single value stays intact
// throughout the loop.
void CombineEach(const FunctionProgram::Step &step, double *values)
{
    const double *other = values + step.length;
    for (int i = 0; i < step.length; ++i) {
        if (step.action == Action::SequenceWithSequence)
            values[i] = Combined(step.arithmetic, values[i], other[i]);
        else if (step.action == Action::SequenceWithValue)
            values[i] = Combined(step.arithmetic, values[i], *other);
        else if (step.arithmetic == LeafType::Difference)
            values[i] = -(values[i] - *other); // equal values give -0, which `angle` can tell
        else
            values[i] = Combined(step.arithmetic, *other, values[i]);
    }
}

/// Values that a program of single values takes side by side, one dispatch of a step serving all.
constexpr int kLanes = 128;

/// Beyond this, the slots of all lanes would take more memory than the lanes save time.
constexpr int kMostLaneSlots = 512;

/// True if every step takes and gives single values, of the one unknown at most.
bool WorksLaneByLane(const FunctionProgram &program)
{
    // At the limit, 512 slots of 128 lanes take 65536 doubles, or 512 KiB at 8 bytes each.
    if (program.slotCount > kMostLaneSlots)
        return false;
    return std::ranges::all_of(program.steps, [](const FunctionProgram::Step &step) {
        switch (step.action) {
        case Action::Argument:
            // `RunLanes` copies the same `x` for an argument of whatever index, so a second
            // unknown would wrongly get the values of the first.
            return step.index == 0;
        case Action::Number:
        case Action::Sum:
        case Action::Difference:
        case Action::Product:
        case Action::Quotient:
        case Action::Power:
        case Action::OfValue:
        case Action::Keep:
        case Action::Recall:
            return true;
        default:
            return false;
        }
    });
}

/// Runs a program that works lane by lane at `count` values of the unknown. Slot s of lane l is
/// `slots[s * kLanes + l]`, so each step is a plain loop over its lanes, with the same operations
/// in the same order as `Run`.
void RunLanes(const FunctionProgram &program, const double *x, int count, double *slots)
{
    for (const FunctionProgram::Step &step : program.steps) {
        double *const v = slots + static_cast<std::ptrdiff_t>(step.at) * kLanes;
        // The second operand is one slot on, which is 128 doubles further: lane 5 of slot 3 is
        // entry 389, and of slot 4 entry 517.
        const double *const w = v + kLanes;
        switch (step.action) {
        case Action::Number:
            std::fill_n(v, count, step.number);
            break;
        case Action::Argument:
            std::copy_n(x, count, v);
            break;
        case Action::Sum:
            for (int l = 0; l < count; ++l)
                v[l] += w[l];
            break;
        case Action::Difference:
            for (int l = 0; l < count; ++l)
                v[l] -= w[l];
            break;
        case Action::Product:
            for (int l = 0; l < count; ++l)
                v[l] *= w[l];
            break;
        case Action::Quotient:
            for (int l = 0; l < count; ++l)
                v[l] /= w[l];
            break;
        case Action::Power:
            for (int l = 0; l < count; ++l)
                v[l] = std::pow(w[l], v[l]);
            break;
        case Action::OfValue:
            for (int l = 0; l < count; ++l)
                v[l] = step.function->ofValue(v[l]);
            break;
        case Action::Keep:
            for (int k = 0; k < step.length; ++k)
                std::copy_n(v + k * kLanes, count, slots + std::ptrdiff_t{step.index + k} * kLanes);
            break;
        case Action::Recall:
            for (int k = 0; k < step.length; ++k)
                std::copy_n(slots + std::ptrdiff_t{step.index + k} * kLanes, count, v + k * kLanes);
            break;
        default:
            break; // excluded by WorksLaneByLane
        }
    }
}

} // namespace

namespace {

/// The function of a sequence, if what is left of the budget allows for the steps that it takes.
double OfSequence(const FunctionRow &function, Sequence values, FunctionProgram::Budget &budget)
{
    // A function without `stepsOf` costs nothing and so still runs after a refusal. With 1000
    // steps to spare, a cost of 600 leaves 400; a second 600 is then refused and sets the rest to
    // 0, so that even a later 300 is refused, without another report.
    const std::int64_t steps = function.stepsOf ? function.stepsOf(values) : 0;
    if (steps <= budget.spare) {
        budget.spare -= steps;
        return function.ofSequence(values);
    }
    if (!budget.refused)
        HVErrorMessage("HVFunctionLeaf::Evaluate",
                       "Invalid format - a Bessel function of so large an order takes too long.");
    budget = {.spare = 0, .refused = true}; // nothing more of the kind in this run
    return 0;
}

} // namespace

void FunctionProgram::Run(const double *arguments, double *slots) const
{
    bool refused = false;
    Run(arguments, slots, refused);
}

void FunctionProgram::Run(const double *arguments, double *slots, bool &refused) const
{
    // The steps to spare start afresh on each call, but `refused` comes from the caller and goes
    // back to it. A caller that passes the same flag for many values thus gets one report, and a
    // value that was refused takes no steps from the next.
    Budget budget{.spare = spareSteps, .refused = refused};
    Run(arguments, slots, budget);
    refused = budget.refused;
}

void FunctionProgram::Run(const double *arguments, double *slots, Budget &budget) const
{
    for (const Step &step : steps) {
        double *const v = slots + step.at;
        switch (step.action) {
        case Action::Number:
            v[0] = step.number;
            break;
        case Action::Argument:
            v[0] = arguments[step.index];
            break;
        case Action::Sum:
            v[0] += v[1];
            break;
        case Action::Difference:
            v[0] -= v[1];
            break;
        case Action::Product:
            v[0] *= v[1];
            break;
        case Action::Quotient:
            v[0] /= v[1];
            break;
        case Action::Power:
            // The operands lie the other way round than for a quotient: the exponent is in the
            // first slot and the base in the second, so {3, 2} gives 2 to the power of 3, which is
            // 8.
            v[0] = std::pow(v[1], v[0]);
            break;
        case Action::OfValue:
            v[0] = step.function->ofValue(v[0]);
            break;
        case Action::OfSequence:
            v[0] = OfSequence(*step.function, {v, step.length}, budget);
            break;
        case Action::Call:
            // The arguments double as the callee's argument array, and its slots begin right
            // behind them. With two arguments it works from v[2] on and leaves its result there,
            // to be moved to v[0]. The budget is passed on, so nested calls draw on the same
            // steps.
            subFunctions[step.index]->Run(v, v + step.length, budget);
            v[0] = v[step.length];
            break;
        case Action::SequenceWithSequence:
        case Action::SequenceWithValue:
        case Action::ValueWithSequence:
            CombineEach(step, v);
            break;
        case Action::Keep:
            // Saves a result in slots set apart by `index`, from which `Recall` can fetch it later
            // in the run, so the `Keep` has to come first.
            std::copy_n(v, step.length, slots + step.index);
            break;
        case Action::Recall:
            std::copy_n(slots + step.index, step.length, v);
            break;
        case Action::Report:
            reports[step.index]();
            break;
        }
    }
}

double FunctionProgram::Run(const double *arguments) const
{
    constexpr int kUsualSlots = 64;
    double usual[kUsualSlots];
    // Stays empty for up to 64 slots, which spares small programs an allocation and also tells the
    // next line which array to use.
    std::vector<double> many(slotCount > kUsualSlots ? slotCount : 0);
    double *slots = many.empty() ? usual : many.data();
    Run(arguments, slots);
    return slots[0];
}

/// The program of an expression, laid out when it is first needed: most expressions are only parts
/// of larger ones.
class HVFunction::Evaluator {
public:
    const FunctionProgram &Program(const HVFunctionStorage &storage)
    {
        // Threads that arrive together wait for one layout. If it throws, the flag stays unset and
        // the next call tries again. Copies of an expression share the evaluator along with the
        // record, so `storage` has to be the same record on each call: later ones are not looked
        // at.
        std::call_once(once, [&] { program = FunctionProgram::Of(storage); });
        return program;
    }

private:
    std::once_flag once;
    FunctionProgram program;
};

// Defined here because `Evaluator` is a complete type only in this place, while the header needs a
// way to create one.
std::shared_ptr<HVFunction::Evaluator> HVFunction::NewEvaluator()
{
    return std::make_shared<Evaluator>();
}

double HVFunction::Evaluate(const double *arguments) const
{
    double value = 0;
    Allocating("HVFunction::Evaluate",
               [&] { value = evaluator->Program(*content).Run(arguments); });
    return value;
}

namespace {

HVMutableDoubleArray EachValue(const FunctionProgram &program, const HVDoubleArray &values)
{
    if (!WorksLaneByLane(program)) {
        std::vector<double> slots(program.slotCount);
        bool refused = false; // reported once for the whole array
        // Each value serves as an argument array of length one, so the program may read no other
        // unknown. The slots are reused from value to value.
        return MapEntries(values, [&](double x) {
            program.Run(&x, slots.data(), refused);
            return slots[0];
        });
    }

    HVMutableDoubleArray results(values.m(), values.n(), values.o());
    std::vector<double> slots(static_cast<std::size_t>(program.slotCount) * kLanes);
    // Takes 300 values in passes of 128, 128 and 44. The bound is the length of the results, not
    // of `values`, so results that came out shorter are not written past their end.
    for (int first = 0; first < results.Length(); first += kLanes) {
        const int count = std::min(kLanes, results.Length() - first);
        RunLanes(program, values.Pointer() + first, count, slots.data());
        // Slot 0 of all lanes is the front of the array, so the results already lie side by side.
        std::copy_n(slots.data(), count, results.Pointer() + first);
    }
    return results;
}

} // namespace

HVMutableDoubleArray HVFunction::EvaluateEach(const HVDoubleArray &values) const
{
    HVMutableDoubleArray results;
    Allocating("HVFunction::EvaluateEach",
               [&] { results = EachValue(evaluator->Program(*content), values); });
    return results;
}

double HVFunctionStorage::Evaluate(const double *arguments) const
{
    double value = 0;
    // The leaves and lists of a record are open to change between calls, so no program is kept.
    Allocating("HVFunction::Evaluate", [&] { value = FunctionProgram::Of(*this).Run(arguments); });
    return value;
}

double HVFunctionLeaf::Evaluate(const double *arguments, const HVFunctionStorage &storage) const
{
    double value = 0;
    Allocating("HVFunctionLeaf::Evaluate",
               [&] { value = FunctionProgram::Of(storage, *this, false).Run(arguments); });
    return value;
}

HVMutableDoubleArray HVFunctionLeaf::EvaluateArray(const double *arguments,
                                                   const HVFunctionStorage &storage) const
{
    HVMutableDoubleArray values;
    Allocating("HVFunctionLeaf::EvaluateArray", [&] {
        const FunctionProgram program = FunctionProgram::Of(storage, *this, true);
        std::vector<double> slots(program.slotCount);
        program.Run(arguments, slots.data());
        // The sequence starts at slot 0 and takes `resultLength` slots; the rest was working
        // space.
        values = ArrayFrom<double>(slots.data(), program.resultLength);
    });
    return values;
}
