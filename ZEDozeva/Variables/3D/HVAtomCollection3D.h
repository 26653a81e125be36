#pragma once

#include <ZEDozeva/Variables/3D/HVRegion3D.h>

/// N atoms, each with a location and a one-byte code, and perhaps bonds and charges. Copies share
/// the arrays.
///
/// A constructor that reports its arguments leaves the collection empty. So do empty locations,
/// without a report, whatever the other arrays hold.
class HVAtomCollection3D {
public:
    HVAtomCollection3D() = default;
    /// `locations` is 3 x N and `atoms` is N x 1.
    HVAtomCollection3D(const HVFloatArray &locations, const HVUCharArray &atoms);
    /// Each column of `bonds` is one bond, as zero-based atom numbers, and `charges` is N x 1.
    /// Either may be empty.
    HVAtomCollection3D(const HVFloatArray &locations, const HVUCharArray &atoms,
                       const HVIntArray &bonds, const HVFloatArray &charges);

    const HVFloatArray &Locations() const { return locations; }
    const HVUCharArray &Atoms() const { return atoms; }
    const HVIntArray &Bonds() const { return bonds; }
    const HVFloatArray &Charges() const { return charges; }
    bool IsEmpty() const { return locations.IsEmpty(); }

    void pinfo() const;

private:
    void EmptyUnlessValid(const char *location);

    HVFloatArray locations;
    HVUCharArray atoms;
    HVIntArray bonds;
    HVFloatArray charges;
};

/// A collection with the one array replaced; the empty one, with a report, if that does not fit.
HVAtomCollection3D SetBonds(const HVAtomCollection3D &collection, const HVIntArray &bonds);
HVAtomCollection3D SetCharges(const HVAtomCollection3D &collection, const HVFloatArray &charges);

HVRegion3D BoundingBox(const HVAtomCollection3D &collection);

/// Does not follow a name that refers to another.
void Read(const HVDataStorage &storage, const std::string &name, HVAtomCollection3D &collection);
void Write(HVDataStorage &storage, const std::string &name, const HVAtomCollection3D &collection);
void WriteOne(HVDataStorage &storage, const std::string &name,
              const HVAtomCollection3D &collection);
