/*
 * Narrows a general expression to one in a fixed number of unknowns. The constructor passes its
 * argument through `Checked`, which takes the permitted names and the messages from `FormOf`. An
 * expression that does not fit is reported and replaced by a default-built `HVFunction`.
 */
#include <ZEDozeva/Variables/Support/HVFunctionOf.h>

using namespace HVDetail;

namespace {

struct Form {
    const char *location;
    const char *tooMany;
    const char *foreign;
    std::vector<std::string> names;
};

Form FormOf(int unknowns)
{
    if (unknowns == 1)
        return {"HVFunction1D(HVFunction)",
                "Can only have one unknown argument",
                R"(Can only depend on "x")",
                {"x"}};
    if (unknowns == 2)
        return {"HVFunction2D(HVFunction)",
                "Can only have two unknown arguments",
                R"(Can only depend on "x" and "y")",
                {"x", "y"}};
    return {"HVFunction3D(HVFunction)",
            "Can only have three unknown arguments",
            R"(Can only depend on "x", "y" or "z")",
            {"x", "y", "z"}};
}

HVFunction Checked(const HVFunction &expression, int unknowns)
{
    const Form form = FormOf(unknowns);
    const HVList<std::string> &names = expression.ConstantNames();
    const auto isAllowed = [&](const std::string &name) {
        return std::find(form.names.begin(), form.names.end(), name) != form.names.end();
    };
    // The test of the length keeps `std::equal` inside `form.names`. The names y, x are refused
    // for two unknowns, while for three they pass and are put in order below.
    const bool isMisordered = unknowns == 2 && names.Length() == 2 &&
                              !std::equal(names.begin(), names.end(), form.names.begin());

    if (names.Length() > unknowns)
        HVErrorMessage(form.location, form.tooMany);
    else if (isMisordered || !std::all_of(names.begin(), names.end(), isAllowed))
        HVErrorMessage(form.location, form.foreign);
    else
        return unknowns == 1 ? expression : expression.ChangeConstantOrder(ListOf(form.names));
    return {};
}

} // namespace

template <int unknowns>
HVFunctionOf<unknowns>::HVFunctionOf(const HVFunction &expression)
    : function(Checked(expression, unknowns))
{}

// The constructor is defined here and not in the header, so each count in use needs its own line;
// without one, the program would not link.
template HVFunctionOf<1>::HVFunctionOf(const HVFunction &);
template HVFunctionOf<2>::HVFunctionOf(const HVFunction &);
template HVFunctionOf<3>::HVFunctionOf(const HVFunction &);
