#include <ZEDozeva/Arrays/HVDoubleArrayOperators.h>
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Support/HVSaveError.h>

// Scales the list "values" by the number "a".
int main()
{
    const HVDataFile input("Input.hvbin", HVFile::OpenReadOnly);
    const HVDoubleArray values = input.ReadDoubleArray("values");
    const double a = input.ReadNumber("a");

    const HVDoubleArray scaled = a * values;

    HVDataFile output("Output.hvbin", HVFile::CreateNew);
    WriteOne(output, "Var", scaled);
    HVSaveError(output, "ExecutionErrors"); // whatever went wrong above reaches the host
    output.Save("StringList", "Seq_ExecutionErrors");
    output.Flush();
    return HVErrorList().empty() ? 0 : 1;
}
