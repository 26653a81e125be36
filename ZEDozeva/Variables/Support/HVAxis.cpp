/*
 * Checks the axes of a uniform grid and crops them to windows. CropAxes first cuts the axes from
 * below, which moves origins and shortens sizes, and then cuts from above using those new values.
 * If no axis has positions after the first pass, a test of the window ends takes the place of the
 * second. The cuts divide by the step, so a zero step has to be refused beforehand, as AreValid
 * does.
 */
#include <ZEDozeva/Support/HVError.h>
#include <ZEDozeva/Variables/Support/HVAxis.h>

#include <algorithm>
#include <cmath>

namespace HVDetail {

namespace {

constexpr double kSizelessTolerance = 1e-10;

bool HasNoSize(const Axis &axis)
{
    return axis.size == 0;
}

bool CutBelow(Axis &axis, CropWindow &window, double tolerance)
{
    if (!(window.low > axis.origin))
        return true;
    // The tolerance keeps a position that lies just below the bound: with origin 0, step 1 and
    // tolerance 0.01, a low of 2.005 gives ceil(1.995) = 2, while 2.3 gives 3.
    const double skipped = std::ceil((window.low - axis.origin) / axis.step - tolerance);
    // Skipping exactly the whole size is allowed and leaves 0. The limit also ensures that the
    // cast to int below fits.
    if (!std::isfinite(skipped) || (axis.size > 0 && skipped > axis.size))
        return false;

    axis.origin += skipped * axis.step;
    if (axis.size > 0 && skipped > 0) {
        window.skipped = static_cast<int>(skipped);
        axis.size -= window.skipped;
    }
    return true;
}

bool CutAbove(Axis &axis, const CropWindow &window, double tolerance)
{
    if (!(axis.Last() > window.high))
        return true;
    // With step 1, tolerance 0.01 and seven positions from 3 on, a high of 5.5 gives floor(2.51) +
    // 1 = 3 and keeps 3, 4 and 5.
    const double kept = std::floor((window.high - axis.origin) / axis.step + tolerance) + 1;
    if (!(kept >= 0))
        return false;
    axis.size = static_cast<int>(std::min<double>(kept, axis.size));
    return true;
}

/// A grid without points has none to cut. It keeps its new origin, unless the window in x ends
/// below that.
bool SurvivesWithoutSize(const Axis &x, std::span<const CropWindow> windows)
{
    const auto endsAtMinusInfinity = [](const CropWindow &w) { return w.high == -INFINITY; };
    // With step 1, a window in x from 2.5 to 2.9 has moved an origin of 0 to 3 and ends below it,
    // so the crop fails.
    const bool endsBelow = kSizelessTolerance + (windows[0].high - x.origin) / x.step < 0;
    return !endsBelow && std::ranges::none_of(windows, endsAtMinusInfinity);
}

} // namespace

bool AreValid(std::span<const Axis> axes, const char *location)
{
    // A NaN step makes this comparison and the next one false, and so passes.
    if (std::ranges::any_of(axes, [](const Axis &axis) { return axis.size < 0 || axis.step < 0; }))
        return Fail(location, "One of the size is negative.");
    if (std::ranges::any_of(axes, [](const Axis &axis) { return axis.step == 0; }))
        return Fail(location, "One of the size is zero.");
    return true;
}

void CollapseIfFlat(std::span<Axis> axes)
{
    if (std::ranges::any_of(axes, HasNoSize))
        for (Axis &axis : axes)
            axis.size = 0;
}

bool CropAxes(std::span<Axis> axes, std::span<CropWindow> windows, double tolerance)
{
    for (std::size_t a = 0; a < axes.size(); ++a)
        if (!CutBelow(axes[a], windows[a], tolerance))
            return false;
    if (std::ranges::all_of(axes, HasNoSize))
        return SurvivesWithoutSize(axes[0], windows);
    for (std::size_t a = 0; a < axes.size(); ++a)
        if (!CutAbove(axes[a], windows[a], tolerance))
            return false;
    return true;
}

} // namespace HVDetail
