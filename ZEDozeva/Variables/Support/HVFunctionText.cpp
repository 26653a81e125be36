/*
 * Writes function trees as text. Printer breaks a leaf into pieces of text and operands, which
 * Unfold works off in order from a heap agenda, so that a deep tree does not use up the call
 * stack. A survey comes first: it says whether the text may be written at all and which operands
 * are sequences and may need brackets. Sub-functions follow their caller in braces, each with a
 * Printer of its own on the survey already made for it.
 */
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/Support/HVFunctionSurvey.h>
#include <ZEDozeva/Variables/Support/HVFunctionTable.h>

#include <sstream>
#include <variant>

using namespace HVDetail;

namespace {

constexpr const char *kLocation = "stream << function";

struct Operand {
    int position;
    bool isWrapped = false;
};

using Piece = std::variant<const char *, Operand>;
using Pieces = std::vector<Piece>;

/// The sign of a leaf of two operands.
const char *SignOf(LeafType type)
{
    // Runs parallel to LeafType, counted from Sum, so a change to the order of that enumeration
    // has to be repeated here.
    constexpr const char *kSigns[] = {" + ",  " - ",  "*",    "/", "^", "",   "",  " || ",
                                      " && ", " != ", " == ", "<", ">", "<=", ">="};
    return kSigns[static_cast<int>(type) - static_cast<int>(LeafType::Sum)];
}

// Keeps references to the stream and the survey, which both have to outlive it. A survey made as a
// temporary in the call lasts until the end of that full expression, which is long enough for
// printing.
class Printer {
public:
    /// Only the survey of the whole judges whether the tree may be printed.
    Printer(std::ostream &out, const FunctionSurvey &survey, bool isPartOfWhole = false)
        : out(out), survey(survey), storage(survey.Storage()), isPartOfWhole(isPartOfWhole)
    {}

    /// False, after a report, if the tree cannot be printed.
    bool Print(const HVFunctionLeaf &top)
    {
        if (!isPartOfWhole && survey.PrintFault())
            return Fail(kLocation, survey.PrintFault());
        // The first Begin may already write text; what it returns is the agenda. For later pieces
        // std::visit picks the overload for text or for an operand.
        Unfold(Begin(top), [this](const Piece &piece) {
            return std::visit([this](const auto &kind) { return Begin(kind); }, piece);
        });
        return true;
    }

    // A root that calls one sub-function gives, for example, "f1(x) {f1(x) = x^2} ". Sub-functions
    // with their own sub-functions nest their braces, by recursion on the call stack.
    void PrintWithSubFunctions()
    {
        // The order of the tests matters: the root is printed by the second, and a refusal there
        // also keeps the sub-functions from being written.
        if (storage.leaves.IsEmpty() || !Print(storage.leaves(0)) || survey.SubFunctions().empty())
            return;
        int number = 0;
        for (const FunctionSurvey *subFunction : survey.SubFunctions()) {
            ++number;
            out << (number == 1 ? " {f" : " & f") << number << '(';
            const HVList<std::string> &names = subFunction->Storage().constantNames;
            for (int i = 0; i < names.Length(); ++i)
                out << (i == 0 ? "" : ",") << names(i);
            out << ") = ";
            Printer(out, *subFunction, true).PrintWithSubFunctions();
        }
        out << "} ";
    }

private:
    // Each `Begin` writes what it can at once and returns the pieces that have to follow.

    Pieces Begin(const char *text)
    {
        out << text;
        return {};
    }

    Pieces Begin(const Operand &operand)
    {
        // The operand goes back on the agenda with isWrapped unset, so that it is not bracketed
        // again without end.
        if (operand.isWrapped)
            return {"(", Operand{operand.position}, ")"};
        return Begin(storage.leaves(operand.position));
    }

    Pieces Begin(const HVFunctionLeaf &leaf)
    {
        if (OperandCount(leaf.type) == 2)
            return {Operand{leaf.left, NeedsWrapping(leaf.type, leaf.left, false)},
                    SignOf(leaf.type),
                    Operand{leaf.right, NeedsWrapping(leaf.type, leaf.right, true)}};

        switch (leaf.type) {
        case LeafType::Number:
            out << leaf.value;
            return {};
        case LeafType::Unknown:
            out << storage.constantNames(leaf.constantIndex);
            return {};
        case LeafType::List:
            return Separated(storage.lists(leaf.listIndex));
        case LeafType::Function:
            // The brackets come from here and the commas from the list itself, as in max(1,2).
            return {RowOf(leaf.functionName).text, Operand{leaf.left, true}};
        case LeafType::SubFunction:
            // Added as long long, so that even the largest int index cannot overflow.
            out << 'f' << leaf.subFunctionIndex + 1LL;
            return {Operand{leaf.left, true}};
        default:
            HVErrorMessage(kLocation, "Not done");
            return {"(not done)"};
        }
    }

    static Pieces Separated(const HVIntArray &entries)
    {
        Pieces pieces;
        for (const int position : entries)
            pieces.insert(pieces.end(), {pieces.empty() ? "" : ",", Operand{position}});
        return pieces;
    }

    // Decides where brackets keep the meaning: a - (b + c) needs them, a + b + c does not. Factors
    // go bare only as atoms or powers, and a power within a power is wrapped: (x^2)^3. A negative
    // number is no atom, hence x^(-2). A sequence in a sum is wrapped, as its commas would
    // otherwise split the sum.
    bool NeedsWrapping(LeafType parent, int position, bool isRight) const
    {
        const HVFunctionLeaf operand = survey.Leaf(position);
        const bool isList = survey.SequenceLength(position).has_value();
        const bool isTerms = operand.type == LeafType::Sum || operand.type == LeafType::Difference;
        const bool isAtom = OperandCount(operand.type) == 1 || operand.type == LeafType::Unknown ||
                            (operand.type == LeafType::Number && operand.value >= 0);
        switch (parent) {
        case LeafType::Sum:
            return isList;
        case LeafType::Difference:
            return isList || (isRight && isTerms);
        case LeafType::Product:
        case LeafType::Quotient:
            return !isAtom && operand.type != LeafType::Power;
        case LeafType::Power:
            return !isAtom;
        default:
            return true;
        }
    }

    std::ostream &out;
    const FunctionSurvey &survey;
    const HVFunctionStorage &storage;
    bool isPartOfWhole;
};

} // namespace

// Writes the tree under this leaf alone. Sub-functions appear by number, without their
// definitions.
void HVFunctionLeaf::outputIntoStream(std::ostream &out, const HVFunctionStorage &storage) const
{
    Allocating(kLocation, [&] { Printer(out, FunctionSurvey(storage, *this)).Print(*this); });
}

namespace {

/// Can run short of memory for the survey or the text.
void WriteText(std::ostream &out, const HVFunctionStorage &storage)
{
    Printer(out, FunctionSurvey(storage)).PrintWithSubFunctions();
}

} // namespace

std::ostream &operator<<(std::ostream &out, const HVFunctionStorage &storage)
{
    Allocating(kLocation, [&] { WriteText(out, storage); });
    return out;
}

std::ostream &operator<<(std::ostream &out, const HVFunction &function)
{
    return out << *function.Content();
}

// Memory can run out while writing, which may show only in the state of the stream, and again
// while copying the text out. All three are tested before the version counts as complete.
std::string HVFunction::StringVersion() const
{
    std::ostringstream text;
    std::string version;
    // A string stream that cannot grow goes bad instead of throwing.
    if (!TryAllocating([&] { WriteText(text, *content); }) || !text ||
        !TryAllocating([&] { version = text.str(); }))
        RefuseForMemory("HVFunction::StringVersion");
    return version;
}

void HVFunction::pinfo() const
{
    TryAllocating([&] { PrintLine(*this); });
}
