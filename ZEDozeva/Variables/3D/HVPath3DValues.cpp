/*
 * Attaches a number to each point of a path in loop form. The values are a column with one entry
 * for each column of the path's array, so the entry at a loop header holds the loop length and not
 * a value. That lets the same Loops<3> walk serve both arrays. The constructor checks this layout
 * before it takes the pair, and code that computes new values restores the header entries with
 * WithLoopLengths.
 */
#include <ZEDozeva/Arrays/HVDoubleArrayOperators.h>
#include <ZEDozeva/Variables/3D/HVPath3DValues.h>
#include <ZEDozeva/Variables/Support/HVPathArray.h>
#include <ZEDozeva/Variables/Support/HVPathOperations.h>

using namespace HVDetail;

namespace {

constexpr const char *kNeedsLoops = "Path needs to be stored as loops";

/// What is wrong with values for a path that is not empty, or null.
const char *FaultOf(const HVPath3D &path, const HVDoubleArray &values)
{
    if (path.StoredAsSegments())
        return kNeedsLoops;
    // Must precede the loop below, which indexes the values by the path's header columns.
    if (!IsColumnOf(values, path.Data().n()))
        return "incompatible arguments.  Need to have the same length";
    // A header entry of 0 is accepted as well: for a loop of 5 points both 0 and 5 pass, but 4
    // does not.
    for (const auto loop : Loops<3>(path.Data()))
        if (values(loop.header) != 0 && values(loop.header) != loop.length)
            return "value array does not have the same loop structure as the path.";
    return nullptr;
}

HVMutableDoubleArray WithLoopLengths(HVMutableDoubleArray values, const HVPath3D &path)
{
    // An empty array has no entries to set. For loops of 4 and 3 points the headers are in columns
    // 0 and 5, so entries 0 and 5 become 4 and 3.
    if (values.NotEmpty())
        for (const auto loop : Loops<3>(path.Data()))
            values(loop.header) = loop.length;
    return values;
}

} // namespace

HVPath3DValues::HVPath3DValues(const HVPath3D &path, const HVDoubleArray &values)
{
    // Returns without a report and without looking at the values.
    if (path.IsEmpty())
        return;
    if (const char *fault = FaultOf(path, values))
        HVErrorMessage("HVPath3DValues(path,values)", fault);
    else
        Take(path, {values});
}

void HVPath3DValues::pall() const
{
    if (IsEmpty())
        return PrintLine("Empty");
    Loops<3>(grid.Data()).Print([&](const Loop<3> &loop) {
        for (int i = 0; i < loop.length; ++i) {
            const double *point = loop.Point(i);
            PrintLine(i, " : ", point[0], ", ", point[1], ", ", point[2], " : ",
                      loop.ValuesIn(Values())[i]);
        }
    });
}

HVMutablePath3DValues::HVMutablePath3DValues(const HVPath3D &path)
{
    if (path.StoredAsSegments()) {
        HVErrorMessage("HVMutablePath3DValues(Path)", kNeedsLoops);
        return;
    }
    // In loop form n() counts the headers too, which gives the column its length. An empty path
    // gives no values, and the object stays empty.
    const HVMutableDoubleArray values = WithLoopLengths(Zeros(path.Data().n()), path);
    if (values.NotEmpty())
        TakeWritable(path, values);
}

HVMutablePath3DValues &HVMutablePath3DValues::operator=(double value)
{
    HVMutableDoubleArray &values = Values();
    // Fills the points and passes over the header entries, as overwriting these would destroy the
    // loop lengths.
    if (values.NotEmpty())
        for (const auto loop : Loops<3>(grid.Data()))
            std::fill_n(loop.ValuesIn(values).begin(), loop.length, value);
    return *this;
}

bool operator==(const HVPath3DValues &a, const HVPath3DValues &b)
{
    return a.Values() == b.Values() && a.Path() == b.Path();
}

HVPath3DValues operator-(const HVPath3DValues &a, const HVPath3DValues &b)
{
    if (a.Path() != b.Path()) {
        HVErrorMessage("HVPath3DValues-HVPath3DValues", "Needs to be defined on the same path");
        return {};
    }
    // Subtraction also acts on the header entries, where 5 - 5 leaves 0, so the lengths are put
    // back. The path, and with it the cropping box, is that of `a`; the comparison above does not
    // look at the boxes.
    return {a.Path(), WithLoopLengths(a.Values() - b.Values(), a.Path())};
}

HVPath3DValues Combine(const HVList<HVPath3DValues> &list)
{
    // A single item comes back as it is, with its cropping box; the joined path below is built
    // without one.
    if (list.Length() == 1)
        return list(0);
    const auto loopsOf = [](const HVPath3DValues &item) { return item.Path().Data(); };
    // Both arrays are joined in list order with their headers, so columns and values stay aligned.
    return {HVPath3D(Concatenate(list, loopsOf, 3)), Concatenate(list, &HVPath3DValues::Values, 1)};
}

HVPath3DValues ExtractLoop(const HVPath3DValues &values, int k)
{
    const HVPath3D &path = values.Path();
    const auto loop = Loops<3>(path.Data()).Find(k);
    if (!loop) {
        HVErrorMessage("ExtractLoop(HVPath3DValues,int)", "Index out of bounds");
        return {};
    }
    // The count is one more than the loop length, to include the header entry. A loop of 3 points
    // with its header in column 5 takes entries 5 to 8.
    return {HVPath3D(loop->Copy(), path.CroppingBox()),
            SubArray(values.Values(), loop->header, loop->length + 1, 0, 1, 0, 1)};
}

HVRegion1D ValueRange(const HVPath3DValues &values)
{
    // The path's array is passed along because the values alone do not show which entries are loop
    // lengths.
    return PathArray<3>::BoundsOfValues(values.Path().Data(), values.Values()).As<HVRegion1D>();
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVPath3DValues &values)
{
    WriteTagged(storage, name, values, "3D Path Values");
}
