#include <ZEDozeva/Variables/Support/HVFunction.h>

#include <climits>
#include <cstdint>
#include <new>
#include <numeric>
#include <optional>
#include <span>

using namespace HVDetail;

namespace {

/// What `build` makes, or the empty expression where memory cannot be had for it, which is
/// reported once: by the list that could not be made, or else from `location`.
template <class Build>
HVFunction Built(const char *location, Build build)
{
    std::optional<HVFunction> built;
    Allocating(location, [&] { built = build(); });
    return built ? *std::move(built) : HVFunction();
}

/// The elements as a list, unless memory for it could not be had, which the list has reported.
template <class T>
std::optional<HVMutableList<T>> WholeList(const std::vector<T> &elements)
{
    HVMutableList<T> list = ListOf(elements);
    return std::ssize(elements) == list.Length() ? std::optional(list) : std::nullopt;
}

/// The parts of a new tree: a root, and behind it the trees of its operands.
class Joiner {
public:
    /// `operandLeaves` counts the leaves of all operands to come.
    explicit Joiner(std::int64_t operandLeaves)
    {
        // A list holds at most INT_MAX entries, so more cannot be had.
        if (operandLeaves >= INT_MAX)
            throw std::bad_alloc();
        leaves = HVMutableList<HVFunctionLeaf>(static_cast<int>(1 + operandLeaves));
        isShort = leaves.Length() != 1 + operandLeaves;
    }

    /// Gives the position of the operand's root. Its unknown k becomes unknown `places[k]`.
    int Append(const HVFunctionStorage &operand, std::span<const int> places)
    {
        const int first = filled;
        const int count = operand.leaves.Length();
        const int end = leaves.Length();
        if (isShort)
            return end;
        // A position behind the operand's leaves stands for an empty expression. It has to stay
        // behind all leaves, or it would come to mean a part of the next operand.
        const auto moved = [&](int position) {
            return 0 <= position && position < count ? first + position : end;
        };

        for (HVFunctionLeaf leaf : operand.leaves) {
            leaf.left = leaf.left == 0 ? 0 : moved(leaf.left);
            leaf.right = leaf.right == 0 ? 0 : moved(leaf.right);
            if (leaf.type == LeafType::Unknown)
                leaf.constantIndex = PlaceOf(leaf.constantIndex, places);
            else if (leaf.type == LeafType::List)
                leaf.listIndex += static_cast<int>(lists.size());
            else if (leaf.type == LeafType::SubFunction)
                leaf.subFunctionIndex += static_cast<int>(subFunctions.size());
            leaves.Pointer()[filled++] = leaf;
        }
        for (const HVIntArray &list : operand.lists) {
            lists.push_back(MapEntries(list, moved));
            isShort = isShort || lists.back().Length() != list.Length();
        }
        for (int i = 0; i < operand.HowManySubFunctions(); ++i)
            subFunctions.push_back(operand.SubFunction(i));
        return moved(0);
    }

    /// Nothing if memory ran short on the way, which has been reported.
    std::optional<HVFunction> Finish(const HVFunctionLeaf &root, const HVList<std::string> &names)
    {
        const std::optional<HVMutableList<HVIntArray>> listList = WholeList(lists);
        if (isShort || !listList)
            return std::nullopt;

        leaves.Pointer()[0] = root;
        HVFunctionStorage joined(leaves);
        joined.lists = *listList;
        joined.constantNames = names;
        joined.SetSubFunctions(subFunctions.data(), static_cast<int>(subFunctions.size()));
        return Wrapped(std::move(joined));
    }

private:
    /// As the bounds-tested list access: an unknown that has no place is reported and becomes the
    /// first.
    static int PlaceOf(int unknown, std::span<const int> places)
    {
        if (0 <= unknown && unknown < std::ssize(places))
            return places[unknown];
        HVErrorOutOfRange("HVList<T>", unknown, static_cast<int>(places.size()));
        return 0;
    }

    HVMutableList<HVFunctionLeaf> leaves;
    int filled = 1;
    std::vector<HVIntArray> lists;
    std::vector<HVFunction> subFunctions;
    bool isShort = false; ///< a list or array could not be had, which it has reported
};

/// Two ascending lists of names as one, and where each of their names went.
struct MergedNames {
    MergedNames(const HVList<std::string> &a, const HVList<std::string> &b)
        : placesOfA(a.Length()), placesOfB(b.Length())
    {
        for (int i = 0, j = 0; i < a.Length() || j < b.Length();) {
            const int order = i == a.Length() ? 1 : j == b.Length() ? -1 : a(i).compare(b(j));
            const int place = static_cast<int>(names.size());
            names.push_back(order <= 0 ? a(i) : b(j));
            if (order <= 0)
                placesOfA[i++] = place;
            if (order >= 0)
                placesOfB[j++] = place;
        }
    }

    std::vector<std::string> names;
    std::vector<int> placesOfA;
    std::vector<int> placesOfB;
};

HVFunction BinaryOperator(LeafType type, const HVFunction &left, const HVFunction &right)
{
    return Built("BinaryOperator(op,a,b)", [&]() -> std::optional<HVFunction> {
        const HVFunctionStorage &a = *left.Content();
        const HVFunctionStorage &b = *right.Content();
        const MergedNames merged(a.constantNames, b.constantNames);
        const std::optional<HVMutableList<std::string>> names = WholeList(merged.names);
        if (!names)
            return std::nullopt;
        Joiner joiner(std::int64_t{a.leaves.Length()} + b.leaves.Length());
        const int first = joiner.Append(a, merged.placesOfA);
        const int second = joiner.Append(b, merged.placesOfB);
        return joiner.Finish({.type = type, .left = first, .right = second}, *names);
    });
}

} // namespace

HVFunction HVFunction::Constant(const std::string &name)
{
    return Built("HVFunction::Constant", [&] {
        const std::optional<HVMutableList<std::string>> names = WholeList(std::vector{name});
        return names ? Joiner(0).Finish({.type = LeafType::Unknown}, *names) : std::nullopt;
    });
}

HVFunction HVFunction::Value(double x)
{
    return Built("HVFunction::Value", [&] { return Joiner(0).Finish({.value = x}, {}); });
}

HVFunction SingleOperator(FunctionName name, const HVFunctionStorage &operand)
{
    return Built("SingleOperator(name,a)", [&] {
        std::vector<int> places(operand.constantNames.Length());
        std::iota(places.begin(), places.end(), 0);
        Joiner joiner(operand.leaves.Length());
        const int first = joiner.Append(operand, places);
        return joiner.Finish({.type = LeafType::Function, .left = first, .functionName = name},
                             operand.constantNames);
    });
}

HVFunction HVFunction::operator+(const HVFunction &other) const
{
    return BinaryOperator(LeafType::Sum, *this, other);
}

HVFunction HVFunction::operator-(const HVFunction &other) const
{
    return BinaryOperator(LeafType::Difference, *this, other);
}

HVFunction HVFunction::operator*(const HVFunction &other) const
{
    return BinaryOperator(LeafType::Product, *this, other);
}

HVFunction HVFunction::operator/(const HVFunction &other) const
{
    return BinaryOperator(LeafType::Quotient, *this, other);
}

HVFunction HVFunction::power(const HVFunction &exponent) const
{
    return BinaryOperator(LeafType::Power, *this, exponent);
}

HVFunction operator||(const HVFunction &f, const HVFunction &g)
{
    return BinaryOperator(LeafType::Or, f, g);
}

HVFunction operator&&(const HVFunction &f, const HVFunction &g)
{
    return BinaryOperator(LeafType::And, f, g);
}

HVFunction operator<(const HVFunction &f, const HVFunction &g)
{
    return BinaryOperator(LeafType::Less, f, g);
}

HVFunction operator>(const HVFunction &f, const HVFunction &g)
{
    return BinaryOperator(LeafType::Greater, f, g);
}

HVFunction operator<=(const HVFunction &f, const HVFunction &g)
{
    return BinaryOperator(LeafType::LessOrEqual, f, g);
}

HVFunction operator>=(const HVFunction &f, const HVFunction &g)
{
    return BinaryOperator(LeafType::GreaterOrEqual, f, g);
}

HVFunction pow(const HVFunction &f, double exponent)
{
    return f.power(HVFunction::Value(exponent));
}

HVFunction erf(const HVFunction &f)
{
    return Applied(FunctionName::Erf, f);
}

HVFunction j0(const HVFunction &f)
{
    return Applied(FunctionName::J0, f);
}

HVFunction j1(const HVFunction &f)
{
    return Applied(FunctionName::J1, f);
}

HVFunction y0(const HVFunction &f)
{
    return Applied(FunctionName::Y0, f);
}

HVFunction y1(const HVFunction &f)
{
    return Applied(FunctionName::Y1, f);
}
