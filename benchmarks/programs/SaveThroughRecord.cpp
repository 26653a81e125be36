// Saves one surface of the given numbers of points and triangles ten times, under ten names,
// through one save-info record, into Record.hvbin.

#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Variables/3D/HVSurface3D.h>

#include <numeric>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 1;
    const int points = std::stoi(argv[1]);
    const int triangles = std::stoi(argv[2]);
    HVMutableFloatArray coordinates(3, points);
    std::iota(coordinates.begin(), coordinates.end(), 0.0F);
    HVMutableIntArray connections(3, triangles);
    for (int i = 0; i < connections.Length(); ++i)
        connections(i) = i % points;
    const HVSurface3D surface(connections, coordinates);

    HVDataFile file("Record.hvbin", HVFile::CreateNew);
    HVSurface3D_SaveInfo info;
    for (const char *name : {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"})
        Write(file, name, surface, info);
    return file.Contains("s9") && file.SavedAsString("s9") ? 0 : 1;
}
