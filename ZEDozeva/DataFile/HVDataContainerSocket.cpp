// The members of HVDataContainer that make and use its connection.

#include <ZEDozeva/DataFile/HVContainerTransfer.h>
#include <ZEDozeva/DataFile/HVDataContainer.h>
#include <ZEDozeva/DataFile/HVDataContainerStorage.h>
#include <ZEDozeva/Support/HVAllocation.h>

using namespace HVDetail;

namespace {

constexpr const char *kWriting = "HVDataContainer::WriteIntoSocket";

// The reports here take no memory but their line, since the transfers guard only what they do.
SharedSocket ClientOrReport(const Endpoint &endpoint)
{
    SharedSocket client = endpoint.Client();
    if (!client)
        ReportLine("HVDataContainer::SocketNumber", "No client connected.");
    return client;
}

} // namespace

bool HVDataContainer::RegisterSocket(const std::string &path)
{
    return storage->endpoint.Listen(path);
}

bool HVDataContainer::RegisterSocket(unsigned short port, const std::string &greeting,
                                     const std::string &password)
{
    return storage->endpoint.Listen(port, {greeting, password});
}

bool HVDataContainer::WaitForClient()
{
    return storage->endpoint.WaitForClient();
}

bool HVDataContainer::ConnectToServerSocket(const std::string &path)
{
    return storage->endpoint.Connect(path);
}

bool HVDataContainer::ClientConnected() const
{
    return storage->endpoint.Client() != nullptr;
}

int HVDataContainer::SocketNumber() const
{
    if (const SharedSocket client = ClientOrReport(storage->endpoint))
        return client->Descriptor();
    return storage->endpoint.ClientWasDropped() ? 0 : -1;
}

unsigned long HVDataContainer::ReadFromStream(void *buffer, unsigned long count)
{
    const SharedSocket client = ClientOrReport(storage->endpoint);
    if (!client)
        return 0;
    storage->currentlyReading = true;
    const std::size_t arrived = client->Read({static_cast<std::byte *>(buffer), count});
    storage->currentlyReading = false;
    return arrived;
}

// A transfer takes all its memory before it sends its first byte. Still, the peer then waits for a
// transfer that does not come, so running short of memory gives the client up too.
bool HVDataContainer::WriteIntoSocket()
{
    const SharedSocket client = storage->endpoint.Client();
    if (!client)
        return false;
    const std::scoped_lock lock(AccessLock());
    const auto send = [&] {
        return WriteTransfer([&](auto bytes) { return client->Send(bytes); }, storage->content);
    };
    const char *failure = nullptr;
    if (!Allocating(kWriting, [&] { failure = send(); }))
        ClientFailed();
    else if (failure) {
        // Cutting the connection is how `ForceQuit` ends a transfer, which is no failure.
        if (!storage->endpoint.QuitRequested())
            ReportLine(kWriting, failure);
        ClientFailed();
    }
    return ClientConnected();
}

bool HVDataContainer::ReadFromSocket()
{
    const SharedSocket client = ClientOrReport(storage->endpoint);
    if (!client)
        return false;
    const std::scoped_lock lock(AccessLock());
    storage->currentlyReading = true;
    const bool whole = Guarded(
        "HVDataContainer::ReadFromSocket",
        [&] { return ReadTransfer(StreamFrom(*client), storage->content); }, false);
    storage->currentlyReading = false;
    return whole;
}

void HVDataContainer::TerminateCommunication()
{
    const std::scoped_lock lock(AccessLock());
    const SharedSocket client = storage->endpoint.Client();
    if (!client || !client->Write("Terminate"))
        ReportLine("HVDataContainer::TerminateCommunication",
                   "Could not terminate connection properly.");
}

void HVDataContainer::ClientFailed()
{
    storage->endpoint.DropClient();
}

bool HVDataContainer::WaitingForClient() const
{
    return storage->endpoint.WaitingForClient();
}

bool HVDataContainer::CurrentlyReading() const
{
    return storage->currentlyReading;
}

void HVDataContainer::ForceQuit()
{
    storage->endpoint.Quit();
}
