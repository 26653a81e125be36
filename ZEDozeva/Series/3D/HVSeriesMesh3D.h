/*
 * Stores 3D meshes over time, and derives a standard grid from the three sizes of an array of
 * values.
 */
#pragma once

#include <ZEDozeva/Series/HVUniformMeshSeries.h>
#include <ZEDozeva/Variables/3D/HVMesh3D.h>

class HVSeriesMesh3D : public HVUniformMeshSeries<HVSeriesMesh3D, HVMesh3D, HVMesh3DGrid> {
public:
    using HVUniformMeshSeries::HVUniformMeshSeries;

private:
    friend HVTypedSeries;
    /* Friendship is not inherited, so the uniform mesh base needs its own to reach the private
       members. */
    friend HVUniformMeshSeries;
    static constexpr const char *kType = "Mesh3D";
    static constexpr std::array kOptionalSuffixes{"_loc", "_dom"};

    static HVMesh3DGrid StandardGridOf(const HVDoubleArray &values)
    {
        return {values.m(), values.n(), values.o()};
    }
};

inline auto &HVGlobalSeriesMesh3D = HVSeriesMesh3D::Registry();
