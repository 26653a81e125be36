// The variables of no and of one dimension, masks, and the values that are only a few numbers.

#include <ZEDozeva/Utilities/HVRandom.h>
#include <ZEDozeva/Variables/0D/HVColor.h>
#include <ZEDozeva/Variables/0D/HVColorList.h>
#include <ZEDozeva/Variables/1D/HVMesh1DGrid.h>
#include <ZEDozeva/Variables/2D/HVCoordinateLine2D.h>
#include <ZEDozeva/Variables/2D/HVPointVector2D.h>
#include <ZEDozeva/Variables/2D/HVShiftScale2D.h>
#include <ZEDozeva/Variables/3D/HVCoordinatePlane3D.h>
#include <ZEDozeva/Variables/3D/HVPlane3D.h>
#include <ZEDozeva/Variables/3D/HVShiftScale3D.h>

#include "Series/SeriesSamples.h"
#include "Variables.h"

using namespace SeriesSamples;

namespace {

// The second value can be ignored, because TypeOf calls this again with the two exchanged.
void UseStrings(const HVStringList &list, const HVStringList &)
{
    for (int i = 0; i < list.NumberOfStrings(); ++i)
        list(i);
}

// Drawing needs a generator that is not const, so it works on a copy and leaves the value that was
// read as it is.
void Draw(const HVRandom &read, const HVRandom &)
{
    HVRandom generator = read;
    generator.UniformHalf53();
    generator.Beta(0.5, 20.5);
    generator.Binomial(0.3, 100);
    generator.Poisson(50);
}

void UsePlot(const HVPlot1D &plot, const HVPlot1D &)
{
    // Asks for the last loop, which is number -1 in a plot without loops. The last argument builds
    // a plot again from nothing but its x and y values.
    Use(BoundingRange(plot), plot.ExtractLoop(plot.NumberOfLoops() - 1),
        HVPlot1D(plot.XValues(), plot.YValues()));
    plot.ContainsX(0.5);
    plot.UniformlySpaced();
}

void UseMasks(const HVMask &a, const HVMask &b)
{
    a.Offsets();
    a.pstars();
    // The call with exchanged values forms b - a as well. An input may give the two masks
    // different sizes.
    Use(RemoveEdgeFromMask(a, 1), a - b);
}

/// A still larger one is quick again, since it gets no array.
bool IsLarge(const HVMask &mask)
{
    // The shift binds more tightly than the comparison, so the limit is 65536 elements: an array
    // of exactly that length is still used. In a mask that is picked, neither value of the pair is
    // used.
    return mask.MaskArray().Length() > 1 << 16;
}

// Serves the regions of one and of two dimensions. Their second sample is a default one, so the
// seeds already lead to a union with it on either side.
template <class Region>
void Unite(const Region &a, const Region &b)
{
    Use(Union(a, b));
}

// The position of a type is the first byte of its seeds. Samples are stored in pairs, and a last
// one without a partner is stored twice: the single HVRandom becomes both "a" and "b", while the
// four masks give two storages. The first sample is also what both values start from before they
// are read, so no list may be empty.
const std::vector<VariableType> types{
    TypeOf<HVColorRGBA>({{1, 0.5, 0, 1}}),
    TypeOf<HVColorCMYKA>({{1, 0.5, 0, 0.25, 1}}),
    TypeOf<HVColor>({HVColor(HVColorRGBA()), HVColor(HVColorCMYKA())}),
    TypeOf<HVColorList>({HVColorList(Values<float>(0, 3, 2)), HVColorList(Values<float>(0, 4))}),
    TypeOf<HVStringList>({HVStringList(ListOfBoth<std::string>("one", ""))}, UseStrings),
    TypeOf<HVRandom>({HVRandom(1)}, Draw),
    TypeOf<HVRegion1D>({{0, 1}, {}}, Unite),
    TypeOf<HVMesh1DGrid>({{1, 0.5, 3}, {}},
                         [](auto &a, auto &b) { a.FromSpaceToGrid(b.Origin()); }),
    TypeOf<HVPlot1D>({HVPlot1D(Rows<double>(2, {0, 1, 5, 5, 0, 2, 0, 1, 1, 2})),
                      {Rows<double>(3, {0, 1, 2}), Values<double>(0, 3)}},
                     UsePlot),
    TypeOf<HVMask>({{Rows<int>(2, {0, 2, 5, 6}), 4, 3, 1},
                    {Rows<int>(2, {5, 9}), 4, 3, 1},
                    {Rows<int>(2, {13, 13}), 3, 3, 3},
                    {3, 3, 3}},
                   UseMasks, IsLarge),
    TypeOf<HVPoint2D>({Point2D(1)}),
    TypeOf<HVPoint2DValue>({{Point2D(1), 2}}),
    TypeOf<HVPointVector2D>({{Point2D(1), {2, 3}}}),
    TypeOf<HVRegion2D>({{Point2D(0), Point2D(2)}, {}}, Unite),
    TypeOf<HVShiftScale2D>({{Point2D(1), 2, 3}}),
    TypeOf<HVCoordinateLine2D>({{HVCoordinateLine2D::YLine, 2}, {}}),
    TypeOf<HVPoint3D>({Point3D(1)}),
    TypeOf<HVPoint3DValue>({{Point3D(1), 2}}),
    TypeOf<HVPointVector3D>({{Point3D(1), {2, 3, 4}}}),
    TypeOf<HVRegion3D>(
        {{Point3D(0), Point3D(2)}, {Point3D(1), Point3D(4)}},
        [](auto &a, auto &b) { Use(Union(a, b), Intersection(a, b), Offset(a, -1)); }),
    TypeOf<HVShiftScale3D>({{Point3D(1), 2, 3, 4}}),
    TypeOf<HVCoordinatePlane3D>({{HVCoordinatePlane3D::ZPlane, 2}, {}},
                                [](auto &a, auto &) { a.Normal(); }),
    TypeOf<HVPlane3D>({{Point3D(1), {0, 0, 1}, {0, 1, 0}}}),
};

} // namespace

std::vector<std::string> Seeds()
{
    return SeedsOf(types);
}

void Exercise(std::string_view input)
{
    ExerciseOneOf(types, input);
    // Has to come after the exercise, whose reports it looks through, and before the error list is
    // emptied, which happens once this function has returned.
    RequireNoAccessOutOfRange();
}
