#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>
#include <ZEDozeva/Variables/Support/HVFunctionLeaf.h>

#include <vector>

template <int unknowns>
class HVFunctionOf;

/// A formula over named unknowns, built with the operators and functions below. It never changes;
/// copies share the tree.
///
/// The empty expression has no leaves. Alone or as an operand, it is reported when it is evaluated
/// and counts as 0.
class HVFunction {
public:
    HVFunction();
    /// Nothing may write to the record from here on.
    HVFunction(const HVPointer<HVFunctionStorage> &content);
    HVFunction(const HVFunction &) = default;
    HVFunction &operator=(const HVFunction &) = default;

    /// The unknown of that name.
    static HVFunction Constant(const std::string &name);
    static HVFunction Value(double x);

    const HVPointer<HVFunctionStorage> &Content() const { return content; }
    /// The unknowns. Operators merge the two lists on the assumption that they ascend, so an
    /// operand in another order can leave a name in the result twice.
    const HVList<std::string> &ConstantNames() const;
    /// The same formula with `names` as its unknowns. They may include unused ones; a list that
    /// lacks one is reported and gives the empty expression.
    HVFunction ChangeConstantOrder(const HVList<std::string> &names) const;

    HVFunction operator+(const HVFunction &other) const;
    HVFunction operator-(const HVFunction &other) const;
    HVFunction operator*(const HVFunction &other) const;
    HVFunction operator/(const HVFunction &other) const;
    HVFunction power(const HVFunction &exponent) const;

    /// `arguments` holds a value for each of `ConstantNames`, in that order. A leaf that cannot be
    /// evaluated is reported and counts as 0. Several threads may evaluate at once.
    double Evaluate(const double *arguments) const;

    std::string StringVersion() const;
    void pinfo() const;

private:
    template <int unknowns>
    friend class HVFunctionOf;
    class Evaluator;

    /// For an expression of at most one unknown.
    HVMutableDoubleArray EvaluateEach(const HVDoubleArray &values) const;
    static std::shared_ptr<Evaluator> NewEvaluator();

    HVPointer<HVFunctionStorage> content;
    std::shared_ptr<Evaluator> evaluator = NewEvaluator();
};

/// The tree of an expression. Lists, sub-functions and the functions that have no builder get into
/// an expression through a record that is filled by hand, or through the saved form.
///
/// A tree may be of any depth, and a leaf may be the operand of several others: evaluating works
/// such a leaf out once, the text writes it out at each use. Both refuse, with a report, a tree
/// that leads back into itself. Beyond that, evaluating refuses sub-functions called, or shared
/// sequences used, so often that one value would take hundreds of millions of steps, and printing
/// refuses shared leaves and sub-functions that would fill the text with millions of copies;
/// reading refuses what evaluating refuses. A Bessel function whose order would take more steps
/// than are left is reported once in an evaluation, or in an evaluation over an array, and gives 0.
class HVFunctionStorage {
public:
    /// How deep sub-functions may lie inside sub-functions.
    static constexpr int kDeepestNesting = 64;

    HVFunctionStorage() = default;
    HVFunctionStorage(const HVList<HVFunctionLeaf> &leaves) : leaves(leaves) {}

    int HowManySubFunctions() const { return static_cast<int>(subFunctions.size()); }
    /// The empty expression, without a report, if there is no such sub-function.
    HVFunction SubFunction(int i) const;
    /// Functions that are nested too deeply are reported and change nothing.
    void SetSubFunctions(const HVFunction *functions, int count);

    /// Looks through the whole tree on each call. To evaluate often, use `HVFunction`.
    double Evaluate(const double *arguments) const;

    /// The root comes first.
    HVList<HVFunctionLeaf> leaves;
    /// For each list, the positions of its entries among the leaves.
    HVList<HVIntArray> lists;
    HVList<std::string> constantNames;

private:
    std::vector<HVFunction> subFunctions;
    int nesting = 0;
};

/// Numbers follow the stream's settings. The empty expression writes nothing.
std::ostream &operator<<(std::ostream &out, const HVFunctionStorage &storage);
std::ostream &operator<<(std::ostream &out, const HVFunction &function);

/// A leaf array of the wrong shape is reported and leaves `function` as it was. A malformed
/// sub-function is reported and becomes the empty expression within the whole.
void Read(const HVDataStorage &storage, const std::string &name, HVFunction &function);
/// A sub-function is saved in full at each of its places in a list of sub-functions, also where
/// one expression takes many places. An expression whose saved form would thus repeat more than
/// a gigabyte is reported, and nothing is saved.
void Write(HVDataStorage &storage, const std::string &name, const HVFunction &function);

HVFunction SingleOperator(HVFunctionLeaf::FunctionName name, const HVFunctionStorage &operand);

HVFunction operator||(const HVFunction &f, const HVFunction &g);
HVFunction operator&&(const HVFunction &f, const HVFunction &g);
HVFunction operator<(const HVFunction &f, const HVFunction &g);
HVFunction operator>(const HVFunction &f, const HVFunction &g);
HVFunction operator<=(const HVFunction &f, const HVFunction &g);
HVFunction operator>=(const HVFunction &f, const HVFunction &g);

HVFunction pow(const HVFunction &f, double exponent);
HVFunction erf(const HVFunction &f);
HVFunction j0(const HVFunction &f);
HVFunction j1(const HVFunction &f);
HVFunction y0(const HVFunction &f);
HVFunction y1(const HVFunction &f);

namespace HVDetail {

/// The expression that owns the record.
HVFunction Wrapped(HVFunctionStorage storage);

inline const HVFunction &Untyped(const HVFunction &f)
{
    return f;
}

template <int unknowns>
const HVFunction &Untyped(const HVFunctionOf<unknowns> &f)
{
    return f.Function();
}

template <class F>
concept Formula = OneOf<F, HVFunction, HVFunctionOf<1>, HVFunctionOf<2>, HVFunctionOf<3>>;

template <Formula F>
F Applied(FunctionName name, const F &f)
{
    return F(SingleOperator(name, *Untyped(f).Content()));
}

} // namespace HVDetail

/// \name For `HVFunction` and its forms of one, two and three unknowns
/// `gamma` is the absolute value of the gamma function, `round` takes halves upward, and `fact`
/// rounds its argument first.
/// \{
// clang-format off
template <HVDetail::Formula F> F operator+(const F &f, double a)
    { return F(HVDetail::Untyped(f) + HVFunction::Value(a)); }
template <HVDetail::Formula F> F operator+(double a, const F &f)
    { return F(HVFunction::Value(a) + HVDetail::Untyped(f)); }
template <HVDetail::Formula F> F operator-(const F &f, double a)
    { return F(HVDetail::Untyped(f) - HVFunction::Value(a)); }
template <HVDetail::Formula F> F operator-(double a, const F &f)
    { return F(HVFunction::Value(a) - HVDetail::Untyped(f)); }
template <HVDetail::Formula F> F operator*(const F &f, double a)
    { return F(HVDetail::Untyped(f) * HVFunction::Value(a)); }
template <HVDetail::Formula F> F operator*(double a, const F &f)
    { return F(HVFunction::Value(a) * HVDetail::Untyped(f)); }
template <HVDetail::Formula F> F operator/(const F &f, double a)
    { return F(HVDetail::Untyped(f) / HVFunction::Value(a)); }
template <HVDetail::Formula F> F operator/(double a, const F &f)
    { return F(HVFunction::Value(a) / HVDetail::Untyped(f)); }
template <HVDetail::Formula F> F operator-(const F &f)
    { return -1.0 * f; }

template <HVDetail::Formula F> F abs(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Abs, f); }
template <HVDetail::Formula F> F sin(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Sin, f); }
template <HVDetail::Formula F> F cos(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Cos, f); }
template <HVDetail::Formula F> F asin(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Asin, f); }
template <HVDetail::Formula F> F acos(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Acos, f); }
template <HVDetail::Formula F> F tan(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Tan, f); }
template <HVDetail::Formula F> F atan(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Atan, f); }
template <HVDetail::Formula F> F sinh(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Sinh, f); }
template <HVDetail::Formula F> F cosh(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Cosh, f); }
template <HVDetail::Formula F> F tanh(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Tanh, f); }
template <HVDetail::Formula F> F sqrt(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Sqrt, f); }
template <HVDetail::Formula F> F gamma(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Gamma, f); }
template <HVDetail::Formula F> F loggamma(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::LogGamma, f); }
template <HVDetail::Formula F> F exp(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Exp, f); }
template <HVDetail::Formula F> F log(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Log, f); }
template <HVDetail::Formula F> F log10(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Log10, f); }
template <HVDetail::Formula F> F erfc(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Erfc, f); }
template <HVDetail::Formula F> F floor(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Floor, f); }
template <HVDetail::Formula F> F ceil(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Ceil, f); }
template <HVDetail::Formula F> F round(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Round, f); }
template <HVDetail::Formula F> F fact(const F &f)
    { return HVDetail::Applied(HVDetail::FunctionName::Fact, f); }
// clang-format on
/// \}
