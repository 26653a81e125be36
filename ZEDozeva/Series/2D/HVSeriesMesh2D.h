/*
 * Stores 2D meshes over time, and derives a standard grid from the two sizes of an array of
 * values.
 */
#pragma once

#include <ZEDozeva/Series/HVUniformMeshSeries.h>
#include <ZEDozeva/Variables/2D/HVMesh2D.h>

class HVSeriesMesh2D : public HVUniformMeshSeries<HVSeriesMesh2D, HVMesh2D, HVMesh2DGrid> {
public:
    using HVUniformMeshSeries::HVUniformMeshSeries;

private:
    friend HVTypedSeries;
    friend HVUniformMeshSeries;
    static constexpr const char *kType = "Mesh2D";
    static constexpr std::array kOptionalSuffixes{"_loc", "_dom"};

    /* Takes the grid size from the array: 3 by 4 values give the grid {3, 4}. */
    static HVMesh2DGrid StandardGridOf(const HVDoubleArray &values)
    {
        return {values.m(), values.n()};
    }
};

inline auto &HVGlobalSeriesMesh2D = HVSeriesMesh2D::Registry();
