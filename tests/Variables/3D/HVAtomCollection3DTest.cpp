/*
 * Checks a collection of atoms: a 3 x N array of locations, one code per atom, and optional bonds
 * and charges. The constructor with four arrays checks bonds before charges, and reading applies
 * the same checks, so a bad saved entry leaves the collection empty just as a bad argument does.
 * Optional arrays are saved when they are present.
 */
#include <ZEDozeva/Variables/3D/HVAtomCollection3D.h>

#include "Helpers/Arrays.h"
#include "Helpers/Storages.h"

namespace {

// Atom i lies at (3i, 3i + 1, 3i + 2) and has the code i.
HVAtomCollection3D Atoms(int count)
{
    return {Counting<float>(3, count), Counting<unsigned char>(count)};
}

const std::string kTwo = "HVAtomCollection3D(locations,atoms): ";
const std::string kFour = "HVAtomCollection3D(locations,atoms,bonds,charges): ";
const std::string kBadBond = "Bonds are referring to atoms outside of list.";

TEST(AtomCollection3D, BadArraysAreReportedAndLeaveItEmpty)
{
    const auto refusal = [](const auto &...arrays) {
        return RefusalOf<HVAtomCollection3D>(arrays...);
    };
    const HVFloatArray locations = Atoms(4).Locations();
    const HVUCharArray codes = Atoms(4).Atoms();
    const HVFloatArray row = Counting<float>(1, 4);

    EXPECT_EQ(refusal(Counting<float>(3, 4, 2), codes),
              Lines{kTwo + "Location array needs to be a 3xN array."});
    EXPECT_EQ(refusal(locations, Counting<unsigned char>(4, 2)),
              Lines{kTwo + "Atom length needs to equal number of points."});
    // Four atoms allow the offsets 0 to 3, so 4 is one too far. The 1 x 4 charges are wrong as
    // well, but the bond is reported first.
    EXPECT_EQ(refusal(locations, codes, Vector<int>({0, 4}), row), Lines{kFour + kBadBond});
    // With good bonds the charges are reached: four values in a 1 x 4 array are refused, as a
    // plain vector is required.
    EXPECT_EQ(refusal(locations, codes, Vector<int>({0, 3}), row),
              Lines{kFour + "Invalid length of charge array."});
    // Without locations the result is empty and the bad bond goes unreported.
    EXPECT_EQ(refusal(HVFloatArray(), codes, Vector<int>({0, 4}), row), Lines{});
}

TEST(AtomCollection3D, SavesTheArraysThatItHas)
{
    const HVAtomCollection3D full =
        SetBonds(SetCharges(Atoms(4), Counting<float>(4)), Matrix<int>({{0, 3}, {1, 2}}));
    EXPECT_EQ(EntriesOf(full), (Lines{"v float 3x4", "v_A uchar 4", "v_B int 2x2", "v_Q float 4"}));
    EXPECT_EQ(EntriesOf(HVAtomCollection3D()), (Lines{"v float 0", "v_A uchar 0"}));
    EXPECT_EQ(TagOf(full), "3D Atom Collection");
    EXPECT_EQ(BoundingBox(full), HVRegion3D({0, 1, 2}, {9, 10, 11}));
    for (const HVAtomCollection3D &collection : {full, Atoms(4), HVAtomCollection3D()})
        ExpectRoundTrip(collection);
}

TEST(AtomCollection3D, ABadSavedBondEmptiesIt)
{
    Recorder storage;
    Write(storage, "v", SetCharges(Atoms(2), Counting<float>(2)));
    // Adds a bond entry next to the valid ones; -1 refers to no atom.
    Write(storage, "v_B", Vector<int>({-1, 1}));
    HVAtomCollection3D back;
    EXPECT_EQ(ReportsOf([&] { Read(storage, "v", back); }), Lines{kFour + kBadBond});
    EXPECT_EQ(EntriesOf(back), EntriesOf(HVAtomCollection3D()));
}

TEST(AtomCollection3D, PrintsItself)
{
    EXPECT_EQ(InfoOf(HVAtomCollection3D()), "Empty\n");
    EXPECT_EQ(InfoOf(Atoms(4)), "4 atoms\n");
    // A bond from an atom to itself is accepted, and single counts print without a plural s.
    EXPECT_EQ(InfoOf(SetCharges(SetBonds(Atoms(1), Vector<int>({0, 0})), Counting<float>(1))),
              "1 atom, charges defined, 1 bond\n");
}

} // namespace
