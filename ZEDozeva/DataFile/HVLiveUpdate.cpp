#include <ZEDozeva/DataFile/HVLiveUpdate.h>
#include <ZEDozeva/DataFile/HVLiveUpdateStorage.h>

#include <cstdlib>

namespace {

/// Stopped at exit but never destroyed, so that static objects may use it as they come and go.
HVLiveUpdateStorage &SharedStorage()
{
    static HVLiveUpdateStorage &sharedStorage = *new HVLiveUpdateStorage;
    [[maybe_unused]] static const int teardown = std::atexit([] { sharedStorage.Stop(); });
    return sharedStorage;
}

} // namespace

bool HVLivePublish(const std::string &path)
{
    return SharedStorage().Publish(path);
}

bool HVLivePublish(int port, const std::string &greeting, const std::string &password)
{
    return SharedStorage().Publish(static_cast<unsigned short>(port), greeting, password);
}

void HVLiveAddVariable(const std::string &name, const std::string &hostType)
{
    SharedStorage().AddVariable(name, hostType);
}

HVDataContainer HVLiveDataObject()
{
    return SharedStorage().DataObject();
}

void HVLiveSynchronize()
{
    SharedStorage().Synchronize();
}

bool HVLiveCurrentlyConnected()
{
    return SharedStorage().CurrentlyConnected();
}

bool HVLiveCurrentlySendingOver(const std::string &name)
{
    return SharedStorage().CurrentlySendingOver(name);
}
