#include <ZEDozeva/DataFile/HVContainerTransfer.h>
#include <ZEDozeva/DataFile/HVLiveUpdateStorage.h>

#include "Comparison.h"

#include <cstdlib>
#include <cstring>
#include <future>

#include <sys/mman.h>

using namespace HVDetail;

namespace {

constexpr std::size_t kBytes = 128 << 20;

/// Floats, because a snapshot has to copy them; doubles were copied when they were saved.
HVFloatArray LargeArray()
{
    HVMutableFloatArray array(kBytes / sizeof(float));
    return array = 1;
}

/// The fastest fresh memory that plain code can have.
std::unique_ptr<char, decltype(&std::free)> NewBuffer()
{
    void *block = std::aligned_alloc(2 << 20, kBytes);
#ifdef MADV_HUGEPAGE
    madvise(block, kBytes, MADV_HUGEPAGE);
#endif
    return {static_cast<char *>(block), std::free};
}

void TransferContainer(benchmark::State &state)
{
    HVDataContainer sender, receiver;
    sender.Save(LargeArray(), "array");
    sender.RegisterSocket(ScratchPath("transfer"));
    receiver.ConnectToServerSocket(ScratchPath("transfer"));
    sender.WaitForClient();
    for (auto _ : state) {
        const auto sending = std::async(std::launch::async, [&] { sender.WriteIntoSocket(); });
        receiver.ReadFromSocket();
        receiver.RemoveAllEntries();
    }
}

void SendAndReceive(benchmark::State &state)
{
    const HVFloatArray array = LargeArray();
    const std::pair<Socket, Socket> ends = Socket::Pair();
    for (auto _ : state) {
        const auto sending = std::async(
            std::launch::async, [&] { send(ends.first.Descriptor(), array.Pointer(), kBytes, 0); });
        recv(ends.second.Descriptor(), NewBuffer().get(), kBytes, MSG_WAITALL);
    }
}

/// Asks for the array, and reads no further than the notice.
void StallOn(const Socket &host)
{
    host.Connect(SocketAddress::Local(ScratchPath("live")));
    host.Write("Hello!Add..." + WireText("array") + WireInteger(0) + "SendIt");
    ReadWireBytes(BytesFrom(host), kHostWordBytes);
}

Comparison::Body Synchronize(bool withStalledHost)
{
    return [=](benchmark::State &state) {
        const Socket host = Socket::Open(AF_UNIX);
        HVLiveUpdateStorage live;
        live.Publish(ScratchPath("live"));
        HVDataContainer(live.DataObject()).Save(LargeArray(), "array");
        live.Synchronize();
        if (withStalledHost)
            StallOn(host);
        for (auto _ : state)
            live.Synchronize();
        if (ContainerContent received; withStalledHost)
            ReadTransfer(BytesFrom(host), received); // a transfer that is cut would be reported
    };
}

void CopyIntoNewBuffer(benchmark::State &state)
{
    const HVFloatArray array = LargeArray();
    for (auto _ : state) {
        const auto buffer = NewBuffer();
        benchmark::DoNotOptimize(std::memcpy(buffer.get(), array.Pointer(), kBytes));
    }
}

const Comparison kTransfer("Transfer 128 MB over a socket", 1.5, TransferContainer, SendAndReceive);
const Comparison kAlone("Synchronize 128 MB", 2, Synchronize(false), CopyIntoNewBuffer);
const Comparison kStalled("Synchronize 128 MB, host stalled", 2, Synchronize(true),
                          CopyIntoNewBuffer);

} // namespace
