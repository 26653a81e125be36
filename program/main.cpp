#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Support/HVArguments.h>
#include <ZEDozeva/Support/HVSaveError.h>

#include "Computation.h"

#include <ctime>

namespace {

/// False if the file could not be created or written in full.
bool WriteOutput(const HVSurface3D &surface, double seconds)
{
    const std::size_t reportsBefore = HVErrorList().size();
    {
        HVDataFile output("Output.hvbin", HVFile::CreateNew);
        Write(output, "Var", surface);
        output.Save("Surface3D", "Seq_Var");
        output.Save(seconds, "ExecutionTime");
        output.Save("Real Number", "Seq_ExecutionTime");
        HVSaveError(output, "ExecutionErrors");
        output.Save("StringList", "Seq_ExecutionErrors");
    } // closing writes what is still buffered, and reports if it cannot
    return HVErrorList().size() == reportsBefore;
}

} // namespace

int main(int argc, const char **argv)
{
    HVSetArguments(argc, argv);

    const HVDataFile input("Input.hvbin", HVFile::OpenReadOnly);
    HVSurface3D surface;
    Read(input, "input", surface);
    const double a = input.ReadNumber("a");

    const std::clock_t start = std::clock();
    const HVSurface3D result = Computation(surface, a);
    const std::clock_t end = std::clock();

    // Modulo 2^32, so that a 32-bit clock may wrap between the readings.
    const std::uint32_t ticks = static_cast<std::uint32_t>(end) - static_cast<std::uint32_t>(start);
    return WriteOutput(result, ticks / 1e6) ? 0 : 1;
}
