// Plays the host before a run: writes the input of the surface module and of module.cpp.

#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Variables/3D/HVSurface3DAlgorithms.h>

int main()
{
    HVDataFile input("Input.hvbin", HVFile::CreateNew);
    WriteOne(input, "input", Sphere(HVPoint3D(0, 0, 0), 1, 16));
    WriteOne(input, "a", 2);
    WriteOne(input, "values", HVMutableDoubleArray(3) = 1.5);
    input.pinfo();
    return HVErrorList().empty() ? 0 : 1;
}
