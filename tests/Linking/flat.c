#include <ZEDozeva/DataFile/HVCLiveUpdate.h>

/* 1 if every flat entry point answers as it should while no host is connected. */
int PublishFromC(void)
{
    if (HVCLivePublishRemote(0, "greeting", "port 0 is refused") || !HVCLivePublishLocal("socket"))
        return 0;
    HVCLiveAddVariable("a", "Real Number");
    HVCLiveSynchronize();
    return !HVCLiveCurrentlyConnected() && !HVCLiveCurrentlySendingOver("a");
}
