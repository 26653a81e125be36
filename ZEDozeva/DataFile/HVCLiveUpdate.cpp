/*
 * Puts a null check in front of the live publishing functions for C callers: the wrappers that
 * take texts pass them to AreTexts first and call their namesake only if it gives true.
 */
#include <ZEDozeva/DataFile/HVCLiveUpdate.h>
#include <ZEDozeva/DataFile/HVLiveUpdate.h>

namespace {

bool AreTexts(const char *location, std::initializer_list<const char *> texts)
{
    if (std::ranges::find(texts, nullptr) == texts.end())
        return true;
    return HVDetail::Fail(location, "Called with a null pointer.");
}

} // namespace

int HVCLivePublishLocal(const char *path)
{
    return AreTexts("HVCLivePublishLocal", {path}) && HVLivePublish(path);
}

int HVCLivePublishRemote(int port, const char *greeting, const char *password)
{
    // With a null password the && stops after AreTexts, so nothing is published and the false
    // becomes 0.
    return AreTexts("HVCLivePublishRemote", {greeting, password}) &&
           HVLivePublish(port, greeting, password);
}

void HVCLiveAddVariable(const char *name, const char *hostType)
{
    if (AreTexts("HVCLiveAddVariable", {name, hostType}))
        HVLiveAddVariable(name, hostType);
}

void HVCLiveSynchronize()
{
    HVLiveSynchronize();
}

int HVCLiveCurrentlyConnected()
{
    return HVLiveCurrentlyConnected();
}

int HVCLiveCurrentlySendingOver(const char *name)
{
    return AreTexts("HVCLiveCurrentlySendingOver", {name}) && HVLiveCurrentlySendingOver(name);
}
