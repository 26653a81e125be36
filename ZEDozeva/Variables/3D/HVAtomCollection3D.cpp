/*
 * Checks, changes, prints and stores collections of atoms. The constructors fill the members first
 * and then call `EmptyUnlessValid`, which resets the whole object if the arrays do not agree.
 * Replacing bonds or charges builds a new collection through the same constructor, so the complete
 * set is checked again. Reading starts with locations and atoms and then adds the optional arrays
 * in that way.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/1D/HVRegion1D.h>
#include <ZEDozeva/Variables/3D/HVAtomCollection3D.h>

using namespace HVDetail;

namespace {

/// What is wrong with the arrays of a collection that has locations, or null.
const char *FaultOf(const HVAtomCollection3D &collection)
{
    // The location columns set the count that the other arrays are measured against. Comparing
    // them with their own count leaves the number of rows as the real test.
    const int count = collection.Locations().n();
    if (!HasShape(collection.Locations(), 3, count))
        return "Location array needs to be a 3xN array.";
    if (!IsColumnOf(collection.Atoms(), count))
        return "Atom length needs to equal number of points.";
    // With 3 atoms, a bond that names atom 3 is refused, as the last one is number 2.
    if (!AllBelow(collection.Bonds(), count))
        return "Bonds are referring to atoms outside of list.";
    // Charges may be missing, whereas the atom codes above may not.
    if (collection.Charges().NotEmpty() && !IsColumnOf(collection.Charges(), count))
        return "Invalid length of charge array.";
    return nullptr;
}

} // namespace

HVAtomCollection3D::HVAtomCollection3D(const HVFloatArray &locations, const HVUCharArray &atoms)
    : locations(locations), atoms(atoms)
{
    EmptyUnlessValid("HVAtomCollection3D(locations,atoms)");
}

HVAtomCollection3D::HVAtomCollection3D(const HVFloatArray &locations, const HVUCharArray &atoms,
                                       const HVIntArray &bonds, const HVFloatArray &charges)
    : locations(locations), atoms(atoms), bonds(bonds), charges(charges)
{
    EmptyUnlessValid("HVAtomCollection3D(locations,atoms,bonds,charges)");
}

void HVAtomCollection3D::EmptyUnlessValid(const char *location)
{
    // Without locations the other arrays are dropped as well, so an empty collection holds no
    // stray atoms, bonds or charges.
    if (IsEmpty()) {
        *this = {};
    } else if (const char *fault = FaultOf(*this)) {
        HVErrorMessage(location, fault);
        *this = {};
    }
}

void HVAtomCollection3D::pinfo() const
{
    if (IsEmpty())
        return PrintLine("Empty");
    // Bonds are counted by columns, while the atoms are counted by the length of their array.
    PrintLine(Counted(atoms.Length(), "atom"), charges.IsEmpty() ? "" : ", charges defined",
              bonds.IsEmpty() ? "" : ", " + Counted(bonds.n(), "bond"));
}

HVAtomCollection3D SetBonds(const HVAtomCollection3D &collection, const HVIntArray &bonds)
{
    // An empty array removes the bonds. One that does not fit costs the whole collection, not just
    // its bonds.
    return {collection.Locations(), collection.Atoms(), bonds, collection.Charges()};
}

HVAtomCollection3D SetCharges(const HVAtomCollection3D &collection, const HVFloatArray &charges)
{
    return {collection.Locations(), collection.Atoms(), collection.Bonds(), charges};
}

HVRegion3D BoundingBox(const HVAtomCollection3D &collection)
{
    return BoundingBox3D(collection.Locations());
}

void Read(const HVDataStorage &storage, const std::string &name, HVAtomCollection3D &collection)
{
    collection = {storage.ReadFloatArray(name), storage.ReadUCharArray(name + "_A")};
    // Nothing can be attached to an empty collection, so the optional arrays are not even looked
    // up.
    if (collection.IsEmpty())
        return;
    if (IsSaved(storage, name + "_B"))
        collection = SetBonds(collection, storage.ReadIntArray(name + "_B"));
    // If the bonds were refused, the collection is empty by now, and `SetCharges` returns it empty
    // without a second report.
    if (IsSaved(storage, name + "_Q"))
        collection = SetCharges(collection, storage.ReadFloatArray(name + "_Q"));
}

void Write(HVDataStorage &storage, const std::string &name, const HVAtomCollection3D &collection)
{
    WriteGuarded([&] {
        Write(storage, name, collection.Locations());
        Write(storage, name + "_A", collection.Atoms());
        // Empty optional arrays get no entry, and `Read` takes a missing entry to mean that there
        // are none.
        if (collection.Bonds().NotEmpty())
            Write(storage, name + "_B", collection.Bonds());
        if (collection.Charges().NotEmpty())
            Write(storage, name + "_Q", collection.Charges());
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVAtomCollection3D &collection)
{
    WriteTagged(storage, name, collection, "3D Atom Collection");
}
