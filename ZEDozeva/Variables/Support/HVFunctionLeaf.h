#pragma once

#include <ZEDozeva/Arrays/HVDoubleArray.h>

#include <iosfwd>

class HVFunctionStorage;

/// One node of an expression. It names its operands by their positions among the leaves of an
/// `HVFunctionStorage`. The default leaf is the number 0.
class HVFunctionLeaf {
public:
    // clang-format off
    /// The comparisons and the logical operators can be built, printed and saved, not evaluated.
    enum class LeafType : int {
        Number, List, Unknown, Sum, Difference, Product, Quotient, Power, Function, SubFunction,
        Or, And, NotEqual, Equal, Less, Greater, LessOrEqual, GreaterOrEqual
    };

    enum class FunctionName : int {
        None, Abs, Sin, Cos, Asin, Acos, Tan, Atan, Sinh, Cosh,
        Tanh, Sqrt, Gamma, LogGamma, Exp, Log, Log10, Erfc, Erf, Floor,
        Ceil, Round, Fact, Min, Max, Norm, SignSwitch, Angle, J0, J1,
        Jn, Y0, Y1, Yn, Mod, Sinc, Rect, Tri, Heaviside, Sign
    };
    // clang-format on

    /// Whether the value is a sequence: that of a list, or of +, -, * or / with a sequence.
    bool IsAList(const HVFunctionStorage &storage) const;

    /// These two look through the whole tree on each call. To evaluate often, use `HVFunction`.
    double Evaluate(const double *arguments, const HVFunctionStorage &storage) const;
    HVMutableDoubleArray EvaluateArray(const double *arguments,
                                       const HVFunctionStorage &storage) const;

    void outputIntoStream(std::ostream &out, const HVFunctionStorage &storage) const;

    LeafType type = LeafType::Number;
    double value = 0;
    int listIndex = 0;
    int constantIndex = 0;
    int subFunctionIndex = 0;
    /// 0 stands for no operand, since leaf 0 is the root. A single operand is the left one.
    int left = 0;
    int right = 0;
    FunctionName functionName = FunctionName::None;
};

namespace HVDetail {

using LeafType = HVFunctionLeaf::LeafType;
using FunctionName = HVFunctionLeaf::FunctionName;

constexpr bool IsArithmetic(LeafType type)
{
    return LeafType::Sum <= type && type <= LeafType::Quotient;
}

/// How many of `left` and `right` a leaf uses.
constexpr int OperandCount(LeafType type)
{
    if (type == LeafType::Function || type == LeafType::SubFunction)
        return 1;
    return LeafType::Sum <= type && type <= LeafType::GreaterOrEqual ? 2 : 0;
}

} // namespace HVDetail
