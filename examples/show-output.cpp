// Plays the host after a run: shows what the surface module has written.

#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Variables/3D/HVSurface3D.h>

int main()
{
    const HVDataFile output("Output.hvbin", HVFile::OpenReadOnly);
    output.pinfo();

    HVSurface3D surface;
    Read(output, "Var", surface);
    surface.pinfo();
    BoundingBox(surface).pinfo();
    return HVErrorList().empty() ? 0 : 1;
}
