#include <ZEDozeva/Arrays/HVDoubleArrayOperators.h>
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/Series/0D/HVSeriesNumberList.h>

// Lets five bodies cool for ten steps. Run again, or after a crash, it goes on where it stopped.
int main()
{
    const bool exists = HVFile::CanOpen("Cooling.hvbin", HVFile::OpenReadOnly);
    HVDataFile file("Cooling.hvbin", exists ? HVFile::OpenExisting : HVFile::CreateNew);
    HVSeriesNumberList series(file, "temperature");
    if (series.HowManySaved() == 0)
        series.Add(HVMutableDoubleArray(5) = 100, 0);

    double time = series.TimeNumber(series.HowManySaved() - 1);
    HVDoubleArray temperature = series.Get(time);
    for (int step = 0; step < 10; ++step) {
        temperature = 20 + 0.9 * (temperature - 20);
        time += 0.5;
        series.Add(temperature, time); // safe from a crash once this returns
    }
    series.pinfo();
    return HVErrorList().empty() ? 0 : 1;
}
