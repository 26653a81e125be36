#include <ZEDozeva/Variables/Support/HVFunction.h>

#include <numeric>

using namespace HVDetail;

namespace {

/// The parts of a new tree: a root, and behind it the trees of its operands.
class Joiner {
public:
    /// `operandLeaves` counts the leaves of all operands to come.
    explicit Joiner(int operandLeaves) : leaves(1 + operandLeaves) {}

    /// Gives the position of the operand's root. Its unknown k becomes unknown `places(k)`.
    int Append(const HVFunctionStorage &operand, const HVList<int> &places)
    {
        const int first = filled;
        const int count = operand.leaves.Length();
        // A position behind the operand's leaves stands for an empty expression. It has to stay
        // behind all leaves, or it would come to mean a part of the next operand.
        const auto moved = [&](int position) {
            return 0 <= position && position < count ? first + position : leaves.Length();
        };

        for (HVFunctionLeaf leaf : operand.leaves) {
            leaf.left = leaf.left == 0 ? 0 : moved(leaf.left);
            leaf.right = leaf.right == 0 ? 0 : moved(leaf.right);
            if (leaf.type == LeafType::Unknown)
                leaf.constantIndex = places(leaf.constantIndex);
            else if (leaf.type == LeafType::List)
                leaf.listIndex += static_cast<int>(lists.size());
            else if (leaf.type == LeafType::SubFunction)
                leaf.subFunctionIndex += static_cast<int>(subFunctions.size());
            leaves(filled++) = leaf;
        }
        for (const HVIntArray &list : operand.lists)
            lists.push_back(MapEntries(list, moved));
        for (int i = 0; i < operand.HowManySubFunctions(); ++i)
            subFunctions.push_back(operand.SubFunction(i));
        return moved(0);
    }

    HVFunction Finish(const HVFunctionLeaf &root, const HVList<std::string> &names)
    {
        leaves(0) = root;
        HVFunctionStorage joined(leaves);
        joined.lists = ListOf(lists);
        joined.constantNames = names;
        joined.SetSubFunctions(subFunctions.data(), static_cast<int>(subFunctions.size()));
        return Wrapped(std::move(joined));
    }

private:
    HVMutableList<HVFunctionLeaf> leaves;
    int filled = 1;
    std::vector<HVIntArray> lists;
    std::vector<HVFunction> subFunctions;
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
                placesOfA(i++) = place;
            if (order >= 0)
                placesOfB(j++) = place;
        }
    }

    std::vector<std::string> names;
    HVMutableList<int> placesOfA;
    HVMutableList<int> placesOfB;
};

HVFunction BinaryOperator(LeafType type, const HVFunction &left, const HVFunction &right)
{
    const HVFunctionStorage &a = *left.Content();
    const HVFunctionStorage &b = *right.Content();
    const MergedNames merged(a.constantNames, b.constantNames);
    Joiner joiner(a.leaves.Length() + b.leaves.Length());
    return joiner.Finish({.type = type,
                          .left = joiner.Append(a, merged.placesOfA),
                          .right = joiner.Append(b, merged.placesOfB)},
                         ListOf(merged.names));
}

} // namespace

HVFunction HVFunction::Constant(const std::string &name)
{
    return Joiner(0).Finish({.type = LeafType::Unknown}, ListOf(std::vector{name}));
}

HVFunction HVFunction::Value(double x)
{
    return Joiner(0).Finish({.value = x}, {});
}

HVFunction SingleOperator(FunctionName name, const HVFunctionStorage &operand)
{
    HVMutableList<int> places(operand.constantNames.Length());
    std::iota(places.begin(), places.end(), 0);
    Joiner joiner(operand.leaves.Length());
    return joiner.Finish(
        {.type = LeafType::Function, .left = joiner.Append(operand, places), .functionName = name},
        operand.constantNames);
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
