/*
 * Checks a collection of uniform, structured and triangular meshes that is saved as one numbered
 * sequence. The numbering runs through the uniform members first, then the structured and the
 * triangular ones, and each member gets a type entry beside its data. Reading uses the type to put
 * a member back among its kind, and must cope with unknown types and with counts that don't match
 * the entries.
 */
#include <ZEDozeva/Variables/2D/HVCombinedMesh2D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

#include <gmock/gmock.h>

using HVDetail::ListOf;

namespace {

HVCombinedMesh2D TwoUniform()
{
    // One mesh has double values and the other float, so the two can be told apart after reading.
    return HVCombinedMesh2D(
        ListOf(std::vector<HVMesh2D>{{{}, Counting<double>(2)}, {{}, Counting<float>(3)}}));
}

HVCombinedMesh2D OfEveryKind()
{
    const HVStructuredGrid2D structured(Counting<float>(2, 2), Counting<float>(2, 2));
    const HVTriangularGrid2D triangle(Counting<int>(3), Counting<double>(2, 3));
    return {TwoUniform().Uniform(),
            ListOf(std::vector{HVStructuredMesh2D(structured, Counting<double>(2, 2))}),
            ListOf(std::vector{HVTriangularMesh2D(triangle, Counting<double>(3))})};
}

TEST(CombinedMesh2D, NumbersItsMembersAcrossTheKinds)
{
    EXPECT_EQ(
        EntriesOf(TwoUniform()),
        (Lines{"v_0type \"Uniform\"", "v_0data_bbox2D double 4", "v_0data double 2",
               "v_1type \"Uniform\"", "v_1data_bbox2D double 4", "v_1data float 3", "v int 1"}));
    EXPECT_THAT(EntriesOf(OfEveryKind()),
                testing::IsSupersetOf({"v_2type \"Structured\"", "v_3type \"Triangular\""}));
    // The 1 is the length of the count entry, not the count, so an empty collection shows the same
    // line.
    EXPECT_EQ(EntriesOf(HVCombinedMesh2D()), Lines{"v int 1"});
    EXPECT_EQ(TagOf(TwoUniform()), "2D Combined Mesh");
    for (const HVCombinedMesh2D &combined : {OfEveryKind(), HVCombinedMesh2D()})
        ExpectRoundTrip(combined);

    const HVList<HVMesh2D> members = TwoUniform().Uniform();
    EXPECT_EQ(InfoOf(TwoUniform()), InfoOf(members(0)) + InfoOf(members(1)));
    EXPECT_EQ(InfoOf(HVCombinedMesh2D()), "Empty\n");
}

TEST(CombinedMesh2D, ReadSkipsUnknownMembersAndDistrustsTheCount)
{
    Recorder storage;
    Write(storage, "v", TwoUniform());
    // Type names are case-sensitive: this makes member 0 unknown, and only member 1 is left to
    // read.
    Write(storage, "v_0type", std::string("uniform"));
    HVCombinedMesh2D back;
    const auto readWithCount = [&](int count) {
        storage.Save(count, "v");
        return ReportsOf([&] { Read(storage, "v", back); });
    };

    // Two members were saved, so the third is missing. What was found before it is kept.
    EXPECT_EQ(readWithCount(3), Lines{"Recorder: no v_2type"});
    // Stops here on a wrong length, since the next line accesses element 0.
    ASSERT_EQ(back.Uniform().Length(), 1);
    EXPECT_EQ(back.Uniform()(0), TwoUniform().Uniform()(1));

    // This is the last index that a count of INT_MAX would cover. Even with it present the count
    // is refused, and no report about the missing v_2type shows up.
    Write(storage, "v_2147483646type", std::string("Uniform"));
    EXPECT_EQ(readWithCount(INT_MAX), Lines{"Read(HVCombinedMesh2D): Invalid number of meshes."});
    EXPECT_TRUE(back.IsEmpty());
    EXPECT_EQ(readWithCount(-1), Lines{});
}

} // namespace
