#include <ZEDozeva/DataFile/HVDataContainerStorage.h>
#include <ZEDozeva/DataFile/HVLiveUpdateStorage.h>
#include <ZEDozeva/Support/HVAllocation.h>

#include <csignal>
#include <system_error>

#include <unistd.h>

using namespace HVDetail;

namespace {

constexpr const char *kPublishing = "HVLiveUpdateStorage::Publish";

/// The content with no array that the program can still write to. Null if memory is short, which
/// has been reported.
std::shared_ptr<const ContainerContent> Frozen(const HVDataContainer &container)
{
    const std::scoped_lock lock(container.AccessLock());
    std::shared_ptr<ContainerContent> content;
    if (!Allocating("HVLiveUpdateStorage::Synchronize", [&] {
            content =
                std::make_shared<ContainerContent>(container.FirstEntry(), container.LastEntry());
        }))
        return nullptr;
    for (auto &[name, entry] : *content) {
        const std::optional<AnyArray> array = entry.Array();
        // A saved double array is a copy already, with no writable handle on it.
        if (!array ||
            (array->Type() == ElementType::Double && entry.doubleArray.MutableReferences() == 0))
            continue;
        const AnyArray copy = array->Copy();
        if (copy.Shape() != array->Shape())
            return nullptr;
        entry = HVDataContainerEntry(copy);
    }
    return content;
}

} // namespace

bool HVLiveUpdateStorage::Publish(const std::string &path)
{
    return MayPublish() && RemoveSocketFileAt(path, kPublishing) && server.RegisterSocket(path) &&
           StartThread();
}

bool HVLiveUpdateStorage::Publish(unsigned short port, const std::string &greeting,
                                  const std::string &password)
{
    return MayPublish() && server.RegisterSocket(port, greeting, password) && StartThread();
}

bool HVLiveUpdateStorage::MayPublish() const
{
    std::signal(SIGPIPE, SIG_IGN);
    return !publisher || Fail(kPublishing, "Calling this function twice.");
}

bool HVLiveUpdateStorage::StartThread()
{
    try {
        if (doorbell.Install())
            thread = std::thread([this] { RunCommunication(); });
    } catch (const std::system_error &) {
        // reported below
    }
    if (!thread.joinable()) {
        HVErrorMessage(kPublishing, "Could not start the communication thread.");
        server = HVDataContainer();
        return false;
    }
    publisher = getpid();
    return true;
}

void HVLiveUpdateStorage::Stop()
{
    if (publisher != getpid() || !thread.joinable())
        return;
    quit = true;
    doorbell.Ring();
    server.ForceQuit();
    thread.join();
}

void HVLiveUpdateStorage::AddVariable(const std::string &name, const std::string &hostType)
{
    const std::scoped_lock lock(pendingLock);
    pending.push_back({name, hostType});
}

void HVLiveUpdateStorage::Synchronize()
{
    Snapshot other = Frozen(liveData);
    if (!other)
        return;
    const std::scoped_lock lock(snapshotLock);
    snapshot.swap(other); // the old one is freed outside the lock
    if (!std::exchange(newData, true))
        doorbell.Ring();
}

bool HVLiveUpdateStorage::CurrentlySendingOver(const std::string &name) const
{
    return connected && requested.Contains(name);
}

void HVLiveUpdateStorage::RunCommunication()
{
    while (server.WaitForClient()) {
        host = server.storage->endpoint.Client();
        connected = true;
        // Unless `Stop` has just dropped it. Memory that runs short ends this host's turn.
        if (host)
            Allocating("HVLiveUpdateStorage::RunCommunication", [this] { Converse(); });
        server.ClientFailed();
        server.RemoveAllEntries();
        lastSent.clear();
        host = nullptr;
        connected = false;
    }
}

bool HVLiveUpdateStorage::HasSnapshot() const
{
    const std::scoped_lock lock(snapshotLock);
    return snapshot != nullptr;
}

bool HVLiveUpdateStorage::HasNewData() const
{
    const std::scoped_lock lock(snapshotLock);
    return newData;
}

/// The program's next step may be hours away. A host that hangs up meanwhile must not keep its
/// successor waiting, so the wait gives false as soon as the next host connects.
bool HVLiveUpdateStorage::WaitForNewData()
{
    SharedSocket watched = host;
    while (!quit && !HasNewData()) {
        if (doorbell.Wait(watched.get()))
            continue;
        if (watched != host)
            break;
        watched = host->AtEnd() ? server.storage->endpoint.Listener() : nullptr;
    }
    return !quit && HasNewData();
}

HVLiveUpdateStorage::Snapshot HVLiveUpdateStorage::TakeSnapshot()
{
    const std::scoped_lock lock(snapshotLock);
    newData = false;
    return snapshot;
}

std::vector<HVLiveUpdateNameType> HVLiveUpdateStorage::TakePending()
{
    const std::scoped_lock lock(pendingLock);
    return std::exchange(pending, {});
}
