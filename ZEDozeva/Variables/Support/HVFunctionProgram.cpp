/*
 * Lays a tree of leaves out as the steps of a `FunctionProgram`, without evaluating it. A
 * `FunctionSurvey` first supplies the lengths of sequences, the shared leaves and any fault, and
 * `Compiler` relies on these. `Finish` lays out the sub-functions and then unfolds tasks:
 * `Perform` answers an `Operand` with the tasks that make it up, and appends a `Step` to the
 * program. A fault becomes a report step, so its message comes when the program runs.
 */
#include <ZEDozeva/Variables/Support/HVFunctionProgram.h>
#include <ZEDozeva/Variables/Support/HVFunctionSurvey.h>

#include <map>
#include <variant>

namespace HVDetail {

namespace {

using Action = FunctionProgram::Action;
using Step = FunctionProgram::Step;

/// A leaf whose steps are still to be laid out.
struct Operand {
    int position;
    // The slot for the result. Those below it may hold values still in use, so the steps of this
    // operand work from here upwards.
    int at;
    bool asSequence = false;
};

using Task = std::variant<Operand, Step>;
using Tasks = std::vector<Task>;

constexpr const char *kValueLocation = "HVFunctionLeaf::Evaluate";
constexpr const char *kSequenceLocation = "HVFunctionLeaf::EvaluateArray";
constexpr const char *kUnsupported = "Not supported yet";

/// The programs of the sub-functions laid out so far, by their surveys.
using Compiled = std::map<const FunctionSurvey *, std::shared_ptr<const FunctionProgram>>;

// Good for one program only, since `Finish` moves `program` out and may leave `compiled` pointing
// at its local map.
class Compiler {
public:
    /// Only the survey of the whole judges whether the tree may be evaluated.
    explicit Compiler(const FunctionSurvey &survey, Compiled *compiled = nullptr)
        : survey(survey), storage(survey.Storage()), compiled(compiled)
    {}

    FunctionProgram OfRoot() { return Finish({Operand{0, 0}}); }

    // `top` need not stand among the leaves, so it is laid out directly and not as an `Operand`. A
    // faulty tree gives a sequence of length 0.
    FunctionProgram Of(const HVFunctionLeaf &top, bool asSequence)
    {
        if (asSequence)
            program.resultLength = survey.Fault() ? 0 : survey.SequenceLength(top).value_or(0);
        return Finish(asSequence ? SequenceOf(top, 0) : ValueOf(top, 0));
    }

private:
    FunctionProgram Finish(const Tasks &tasks)
    {
        Compiled ofWhole;
        if (!compiled) {
            if (survey.Fault()) {
                program.steps = {Report(kValueLocation, survey.Fault()), Zero(0)};
                return std::move(program);
            }
            compiled = &ofWhole;
            program.spareSteps = survey.SpareSteps();
        }
        // This comes before the steps because `Perform` reads the slot count of a callee from
        // `program.subFunctions`. The reference `found` stays valid while the nested compiler adds
        // entries, as a `std::map` does not move its elements.
        for (const FunctionSurvey *subFunction : survey.SubFunctions()) {
            std::shared_ptr<const FunctionProgram> &found = (*compiled)[subFunction];
            if (!found)
                found =
                    std::make_shared<FunctionProgram>(Compiler(*subFunction, compiled).OfRoot());
            program.subFunctions.push_back(found);
        }
        Unfold(tasks, [this](const Task &task) {
            return std::visit([this](const auto &kind) { return Perform(kind); }, task);
        });

        // The kept values go above the slots that the steps work in, which are now known.
        for (Step &step : program.steps)
            if (step.action == Action::Keep || step.action == Action::Recall)
                step.index += program.slotCount;
        // Added only after the loop, which must shift by the working slots alone: with 5 of them,
        // kept index 2 becomes slot 7, and 3 kept slots make 8 in all.
        program.slotCount += keptSlots;
        return std::move(program);
    }

    Tasks Perform(const Step &step)
    {
        // A call needs room for its arguments and all the slots of its callee: at slot 4, with 2
        // arguments and a callee of 3 slots, the program needs 9. A recalled sequence fills slots
        // that no operand has claimed, so its length counts as well.
        int slots = 1;
        if (step.action == Action::Call)
            slots = step.length + program.subFunctions[step.index]->slotCount;
        else if (step.action == Action::Recall)
            slots = std::max(step.length, 1);
        program.slotCount = std::max(program.slotCount, step.at + slots);
        program.steps.push_back(step);
        return {};
    }

    Tasks Perform(const Operand &operand)
    {
        if (!HasEntry(storage.leaves, operand.position))
            program.steps.push_back(ReportOutside(operand.position, storage.leaves.Length()));
        const HVFunctionLeaf leaf = survey.Leaf(operand.position);
        Tasks tasks = operand.asSequence ? SequenceOf(leaf, operand.at) : ValueOf(leaf, operand.at);
        if (!survey.IsShared(operand.position))
            return tasks;

        // Steps come in the order in which they run, so the first use works the value out.
        const int length =
            operand.asSequence ? survey.SequenceLength(operand.position).value_or(0) : 1;
        // The key has both parts because one leaf can be wanted as a value in one place and as a
        // sequence in another. On a later use `tasks` is dropped in favour of a `Recall`, so what
        // the first use reports is not repeated.
        const auto [found, isFirst] =
            kept.try_emplace({operand.position, operand.asSequence}, keptSlots);
        const Step step{.action = isFirst ? Action::Keep : Action::Recall,
                        .at = operand.at,
                        .index = found->second,
                        .length = length};
        if (!isFirst)
            return {step};
        keptSlots += length;
        tasks.push_back(step);
        return tasks;
    }

    Tasks ValueOf(const HVFunctionLeaf &leaf, int at)
    {
        // The second operand works from `at + 1` upwards and leaves the first result alone. For a
        // - (b - c) at slot 0, a goes to 0, b to 1 and c to 2; the inner step leaves its result in
        // 1, the outer one in 0.
        const auto joined = [at](Action action, int first, int second) -> Tasks {
            return {Operand{first, at}, Operand{second, at + 1}, Step{action, at}};
        };
        switch (leaf.type) {
        case LeafType::Number:
            return {Step{.action = Action::Number, .at = at, .number = leaf.value}};
        case LeafType::Unknown:
            if (!HasEntry(storage.constantNames, leaf.constantIndex))
                return {ReportOutside(leaf.constantIndex, storage.constantNames.Length()),
                        Zero(at)};
            return {Step{Action::Argument, at, leaf.constantIndex}};
        case LeafType::Sum:
            return joined(Action::Sum, leaf.left, leaf.right);
        case LeafType::Difference:
            return joined(Action::Difference, leaf.left, leaf.right);
        case LeafType::Product:
            return joined(Action::Product, leaf.left, leaf.right);
        case LeafType::Quotient:
            return joined(Action::Quotient, leaf.left, leaf.right);
        case LeafType::Power:
            return joined(Action::Power, leaf.right, leaf.left);
        case LeafType::Function:
            return FunctionOf(leaf, at);
        case LeafType::SubFunction:
            return CallOf(leaf, at);
        default:
            return {Report(kValueLocation, kUnsupported), Zero(at)};
        }
    }

    Tasks FunctionOf(const HVFunctionLeaf &leaf, int at)
    {
        // The operand decides which form of the function is wanted. If the row lacks that form,
        // the operand is laid out all the same, so its own reports come first, and the 0 then
        // takes its slot.
        const FunctionRow &row = RowOf(leaf.functionName);
        const std::optional<int> length = survey.SequenceLength(leaf.left);
        const Operand operand{leaf.left, at, length.has_value()};
        if (length ? !row.ofSequence : !row.ofValue)
            return {operand, Report(kValueLocation, kUnsupported), Zero(at)};
        return {operand, Step{.action = length ? Action::OfSequence : Action::OfValue,
                              .at = at,
                              .length = length.value_or(1),
                              .function = &row}};
    }

    Tasks CallOf(const HVFunctionLeaf &leaf, int at)
    {
        const std::optional<int> length = survey.SequenceLength(leaf.left);
        const Operand operand{leaf.left, at, length.has_value()};
        const int index = leaf.subFunctionIndex;
        if (!HasEntry(survey.SubFunctions(), index))
            return {operand, ReportOutside(0, 0), Zero(at)}; // as for the empty expression
        // Surplus values are allowed: a sub-function of x and y takes a list of 3, but not a
        // single value, which counts as 1.
        if (length.value_or(1) < storage.SubFunction(index).ConstantNames().Length())
            return {operand, Report(kValueLocation, "Too few values for the sub function."),
                    Zero(at)};
        return {operand, Step{Action::Call, at, index, length.value_or(1)}};
    }

    // The reports here need no 0 after them: the survey gives such a leaf length 0 or none, so
    // there is no slot to fill.
    Tasks SequenceOf(const HVFunctionLeaf &leaf, int at)
    {
        if (IsArithmetic(leaf.type))
            return ArithmeticOf(leaf, at);
        if (leaf.type != LeafType::List)
            return {Report(kSequenceLocation, kUnsupported)};
        if (!HasEntry(storage.lists, leaf.listIndex))
            return {ReportOutside(leaf.listIndex, storage.lists.Length())};
        Tasks entries;
        // The slots ascend, so an entry may use those of later entries as working room before they
        // are filled.
        for (const int position : storage.lists(leaf.listIndex))
            entries.push_back(Operand{position, at++});
        return entries;
    }

    Tasks ArithmeticOf(const HVFunctionLeaf &leaf, int at)
    {
        const std::optional<int> left = survey.SequenceLength(leaf.left);
        const std::optional<int> right = survey.SequenceLength(leaf.right);
        const int length = left.value_or(right.value_or(0));
        const auto step = [&](Action action) {
            return Step{.action = action, .at = at, .length = length, .arithmetic = leaf.type};
        };
        // The sequence is laid out first although it is the right operand: 2 - {5, 6, 7} at slot 0
        // puts the list into 0 to 2 and the number into 3.
        if (!left)
            return {Operand{leaf.right, at, true}, Operand{leaf.left, at + length},
                    step(Action::ValueWithSequence)};

        const Operand first{leaf.left, at, true};
        const Operand second{leaf.right, at + length, right.has_value()};
        // No arithmetic step follows, so the left sequence stands as the result, with the length
        // that the survey gives this leaf.
        if (right && *right != length) {
            constexpr const char *kLocations[] = {"A+=B", "A-=B", "A*=B", "A/=B"};
            // The four operators must stand in `LeafType` in the order of `kLocations`: `Product`
            // gives index 2 and so "A*=B".
            const int which = static_cast<int>(leaf.type) - static_cast<int>(LeafType::Sum);
            return {first, second, Report(kLocations[which], "Incompatible sizes.")};
        }
        return {first, second,
                step(right ? Action::SequenceWithSequence : Action::SequenceWithValue)};
    }

    static Step Zero(int at) { return {Action::Number, at}; }

    // The pointers are captured, not the texts, so both must outlive the program, as string
    // literals do.
    Step Report(const char *location, const char *message)
    {
        return Report([=] { HVErrorMessage(location, message); });
    }

    Step ReportOutside(int index, int length)
    {
        return Report([=] { HVErrorOutOfRange("HVList<T>", index, length); });
    }

    Step Report(std::function<void()> report)
    {
        program.reports.push_back(std::move(report));
        return {.action = Action::Report, .index = static_cast<int>(program.reports.size()) - 1};
    }

    const FunctionSurvey &survey;
    const HVFunctionStorage &storage;
    Compiled *compiled;
    FunctionProgram program;
    /// Where the value, or the sequence, of each shared leaf is kept, counted from the first kept.
    std::map<std::pair<int, bool>, int> kept;
    int keptSlots = 0;
};

} // namespace

FunctionProgram FunctionProgram::Of(const HVFunctionStorage &storage)
{
    // The temporary survey lasts to the end of the full expression, which `Compiler` needs because
    // it holds a reference to it.
    return Compiler(FunctionSurvey(storage)).OfRoot();
}

FunctionProgram FunctionProgram::Of(const HVFunctionStorage &storage, const HVFunctionLeaf &top,
                                    bool asSequence)
{
    return Compiler(FunctionSurvey(storage, top)).Of(top, asSequence);
}

} // namespace HVDetail
