/*
 * Reads the steps of a vector field series and blends two of them for a time in between. Keep and
 * GetInterpolated both read through ReadStep, which tries the two slots before the base class.
 * Both then update the slots, whose step numbers have to stay in ascending order.
 */
#include <ZEDozeva/Arrays/HVFloatArrayOperators.h>
#include <ZEDozeva/Series/3D/HVSeriesVectorField3D.h>

#include <utility>

HVVectorField3D HVSeriesVectorField3D::ReadStep(int step) const
{
    if (step == first.step)
        return first.field;
    if (step == second.step)
        return second.field;
    return HVTypedSeries::ReadStep(step);
}

HVVectorField3D HVSeriesVectorField3D::Keep(int step) const
{
    const Slot slot{step, ReadStep(step)};
    // Slides the pair along: from slots 3 and 4, step 5 gives 4 and 5, and step 2 gives 2 and 3.
    if (step > second.step)
        first = std::exchange(second, slot);
    else if (step < first.step)
        second = std::exchange(first, slot);
    else if (step != second.step)
        first = slot;
    return slot.field;
}

HVVectorField3D HVSeriesVectorField3D::GetInterpolated(double time) const
{
    const int step = HowManySaved() == 0 ? -1 : IndexForTime(time);
    if (step < 0)
        return {};
    const double t0 = TimeNumber(step);
    const double t1 = TimeNumber(std::min(step + 1, HowManySaved() - 1));
    // Equal times would make the division below one by zero.
    if (step == HowManySaved() - 1 || t0 == t1 || TimeConsideredTheSame(time, t0))
        return Keep(step);

    const HVVectorField3D earlier = ReadStep(step);
    const HVVectorField3D later = ReadStep(step + 1);
    // The slots change only after both reads: going back from 3 and 4 to 2 and 3, an earlier
    // change of first would drop step 3 before it is used.
    first = {step, earlier};
    second = {step + 1, later};
    if (earlier.Grid() != later.Grid()) {
        HVErrorMessage("HVSeriesVectorField3D::GetInterpolated(time)",
                       "Need to have the same grid in order to interpolate.");
        return {};
    }
    // With t0 = 1, t1 = 3 and time = 1.5, the earlier step weighs 0.75 and the later one 0.25.
    const double weight = (t1 - time) / (t1 - t0);
    const auto blend = [weight](const HVFloatArray &a, const HVFloatArray &b) {
        return weight * a + (1 - weight) * b;
    };
    return {earlier.Grid(), blend(earlier.X(), later.X()), blend(earlier.Y(), later.Y()),
            blend(earlier.Z(), later.Z())};
}
