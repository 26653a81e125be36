#pragma once

#include <ZEDozeva/Variables/2D/HVMesh2D.h>
#include <ZEDozeva/Variables/2D/HVStructuredMesh2D.h>
#include <ZEDozeva/Variables/2D/HVTriangularMesh2D.h>

/// Any number of meshes as one variable. Nothing ties their grids together. Copies share the lists.
class HVCombinedMesh2D {
public:
    HVCombinedMesh2D() = default;
    HVCombinedMesh2D(const HVList<HVMesh2D> &uniform) : uniform(uniform) {}
    HVCombinedMesh2D(const HVList<HVStructuredMesh2D> &structured) : structured(structured) {}
    HVCombinedMesh2D(const HVList<HVTriangularMesh2D> &triangular) : triangular(triangular) {}
    HVCombinedMesh2D(const HVList<HVMesh2D> &uniform, const HVList<HVStructuredMesh2D> &structured,
                     const HVList<HVTriangularMesh2D> &triangular)
        : uniform(uniform), structured(structured), triangular(triangular)
    {}

    const HVList<HVMesh2D> &Uniform() const { return uniform; }
    const HVList<HVStructuredMesh2D> &Structured() const { return structured; }
    const HVList<HVTriangularMesh2D> &Triangular() const { return triangular; }
    bool IsEmpty() const
    {
        return uniform.IsEmpty() && structured.IsEmpty() && triangular.IsEmpty();
    }

    /// One line for each member.
    void pinfo() const;

private:
    HVList<HVMesh2D> uniform;
    HVList<HVStructuredMesh2D> structured;
    HVList<HVTriangularMesh2D> triangular;
};

/// A member of an unknown kind is skipped without a report.
void Read(const HVDataStorage &storage, const std::string &name, HVCombinedMesh2D &combined);
void Write(HVDataStorage &storage, const std::string &name, const HVCombinedMesh2D &combined);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVCombinedMesh2D &combined);
