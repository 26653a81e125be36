/*
 * Checks interpolation in time and counts how often steps are loaded for it. The fixture stores
 * four one-point fields whose values are the squares of their times, so each expected number can
 * be worked out by hand. Reads are noted by a storage whose copies share one list, and a test
 * empties that list whenever it compares it.
 */
#include <ZEDozeva/Series/3D/HVSeriesVectorField3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

/// Notes the steps that are read, by their x components.
class WatchedStorage : public Recorder {
public:
    HVMutablePointer<HVDataStorage> AsPointer() override
    {
        // The result is a copy of this storage. Reads through it still reach the test, since the
        // copy points to the same `reads`.
        return HVMutablePointer<HVDataStorage>(std::make_shared<WatchedStorage>(*this));
    }

    HVFloatArray ReadFloatArray(const std::string &name) const override
    {
        // Counting one component is enough to get one line for each step that is loaded.
        if (name.ends_with("_X"))
            reads->push_back(name);
        return Recorder::ReadFloatArray(name);
    }

    Lines TakeReads() { return std::exchange(*reads, {}); }

private:
    std::shared_ptr<Lines> reads = std::make_shared<Lines>();
};

/// The vector (v, 2v, -v) at one point.
HVVectorField3D Field(double v, double step = 1)
{
    return {HVMesh3DGrid({1, 2, 3}, step, 1, 1, 1, 1, 1), Vector<float>({v}),
            Vector<float>({2 * v}), Vector<float>({-v})};
}

class VectorFieldSeries : public testing::Test {
protected:
    void SetUp() override
    {
        // The values of v are 1, 4, 16 and 25 at times 1, 2, 4 and 5.
        for (const double time : {1, 2, 4, 5})
            series.Add(Field(time * time), time);
    }

    WatchedStorage storage;
    HVSeriesVectorField3D series{storage, "s"};
};

TEST_F(VectorFieldSeries, InterpolatesBetweenStepsAndExtrapolatesOnlyBeforeTheFirst)
{
    using HVDetail::SavedForm;
    // Time 2.5 lies a quarter of the way from 4 to 16, which gives 7. Time 0.5 continues the first
    // slope of 3 backwards: 1 - 1.5 = -0.5. Times within a millionth of 4 give exactly 16, and 9
    // gives the last step unchanged.
    const std::pair<double, double> cases[] = {{2.5, 7},       {1, 1},  {0.5, -0.5}, {4.000001, 16},
                                               {3.999999, 16}, {9, 25}, {1.25, 1.75}};
    for (const auto &[time, v] : cases) {
        SCOPED_TRACE(time);
        ExpectSameEntries(SavedForm::Of(series.GetInterpolated(time)), SavedForm::Of(Field(v)));
    }
    EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(series.GetInterpolated(-1).X().IsEmpty()); }),
              Lines{"HVSeries::Get: Time has to be >=0."});
    EXPECT_TRUE(HVSeriesVectorField3D().GetInterpolated(-1).X().IsEmpty());
}

TEST_F(VectorFieldSeries, ReadsEachStepOnceInEitherDirection)
{
    // These strides are exact in binary, so the sums hit the steps and both ends without rounding.
    for (const double stride : {0.25, 0.75, 1.0}) {
        SCOPED_TRACE(stride);
        const HVSeriesVectorField3D forwards = series;
        for (double time = 0; time <= 6; time += stride)
            forwards.GetInterpolated(time);
        // Step 2 is still held although step 3 was the last to be loaded; a second read would show
        // up in the next line.
        EXPECT_EQ(forwards.Get(4).X()(0), 16);
        EXPECT_EQ(storage.TakeReads(), (Lines{"s_0_X", "s_1_X", "s_2_X", "s_3_X"}));

        // The new copy has to load all four steps again, so loaded steps are not shared between
        // copies.
        const HVSeriesVectorField3D backwards = series;
        for (double time = 6; time >= 0; time -= stride)
            backwards.GetInterpolated(time);
        EXPECT_EQ(backwards.Get(2).X()(0), 4);
        EXPECT_EQ(storage.TakeReads(), (Lines{"s_3_X", "s_2_X", "s_1_X", "s_0_X"}));
    }
}

TEST_F(VectorFieldSeries, DoesNotInterpolateBetweenDifferentGrids)
{
    series.Add(Field(1, 0.5), 6);
    for (const double time : {5.25, 5.5})
        EXPECT_EQ(
            ReportsOf([&] { EXPECT_TRUE(series.GetInterpolated(time).X().IsEmpty()); }),
            Lines{
                "HVSeriesVectorField3D::GetInterpolated(time): Need to have the same grid in order to interpolate."});
    // Two failed attempts load each of the two steps just once, so a refusal does not drop what
    // was read.
    EXPECT_EQ(storage.TakeReads(), (Lines{"s_3_X", "s_4_X"}));
}

} // namespace
