#include <ZEDozeva/Variables/Support/HVFunction.h>
#include <ZEDozeva/Variables/Support/HVFunctionProgram.h>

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

} // namespace

void FunctionProgram::Run(const double *arguments, double *slots) const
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
            v[0] = std::pow(v[1], v[0]);
            break;
        case Action::OfValue:
            v[0] = step.function->ofValue(v[0]);
            break;
        case Action::OfSequence:
            v[0] = step.function->ofSequence({v, step.length});
            break;
        case Action::Call:
            subFunctions[step.index].Run(v, v + step.length);
            v[0] = v[step.length];
            break;
        case Action::SequenceWithSequence:
        case Action::SequenceWithValue:
        case Action::ValueWithSequence:
            CombineEach(step, v);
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
        std::call_once(once, [&] { program = FunctionProgram::Of(storage); });
        return program;
    }

private:
    std::once_flag once;
    FunctionProgram program;
};

std::shared_ptr<HVFunction::Evaluator> HVFunction::NewEvaluator()
{
    return std::make_shared<Evaluator>();
}

double HVFunction::Evaluate(const double *arguments) const
{
    return evaluator->Program(*content).Run(arguments);
}

HVMutableDoubleArray HVFunction::EvaluateEach(const HVDoubleArray &values) const
{
    const FunctionProgram &program = evaluator->Program(*content);
    std::vector<double> slots(program.slotCount);
    return MapEntries(values, [&](double x) {
        program.Run(&x, slots.data());
        return slots[0];
    });
}

double HVFunctionStorage::Evaluate(const double *arguments) const
{
    return FunctionProgram::Of(*this).Run(arguments);
}

double HVFunctionLeaf::Evaluate(const double *arguments, const HVFunctionStorage &storage) const
{
    return FunctionProgram::Of(storage, *this, false).Run(arguments);
}

HVMutableDoubleArray HVFunctionLeaf::EvaluateArray(const double *arguments,
                                                   const HVFunctionStorage &storage) const
{
    const FunctionProgram program = FunctionProgram::Of(storage, *this, true);
    std::vector<double> slots(program.slotCount);
    program.Run(arguments, slots.data());
    return ArrayFrom<double>(slots.data(), program.resultLength);
}
