#include <ZEDozeva/DataFile/HVLiveUpdate.h>

// Shows a sum as it converges to any host that connects to the socket "live.socket".
int main()
{
    if (!HVLivePublish("live.socket"))
        return 1;
    HVLiveAddVariable("sum", "Real Number");

    HVDataContainer live = HVLiveDataObject();
    double sum = 0;
    for (int n = 1; n <= 1'000'000; ++n) {
        sum += 1.0 / n / n;
        Write(live, "sum", sum);
        HVLiveSynchronize(); // never waits for the host
    }
}
