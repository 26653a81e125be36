#include <ZEDozeva/DataFile/HVContainerTransfer.h>
#include <ZEDozeva/DataFile/HVLiveUpdateStorage.h>

#include "Comparison.h"
#include "Plain.h"

#include <cstring>
#include <future>

using namespace HVDetail;

namespace {

constexpr std::size_t kBytes = 128 << 20;

/// Floats, because a snapshot has to copy them; doubles were copied when they were saved.
HVFloatArray LargeArray()
{
    HVMutableFloatArray array(kBytes / sizeof(float));
    return array = 1;
}

/// Sends what `fill` saves from one container into another through a local socket, and reads it.
Comparison::Body Transfer(void (*fill)(HVDataContainer &), const char *socket)
{
    return [=](benchmark::State &state) {
        HVDataContainer sender, receiver;
        fill(sender);
        sender.RegisterSocket(ScratchPath(socket));
        receiver.ConnectToServerSocket(ScratchPath(socket));
        sender.WaitForClient();
        for (auto _ : state) {
            const auto sending = std::async(std::launch::async, [&] { sender.WriteIntoSocket(); });
            receiver.ReadFromSocket();
            receiver.RemoveAllEntries();
        }
    };
}

void SaveLargeArray(HVDataContainer &container)
{
    container.Save(LargeArray(), "array");
}

void SendAndReceive(benchmark::State &state)
{
    const HVFloatArray array = LargeArray();
    const std::pair<Socket, Socket> ends = Socket::Pair();
    for (auto _ : state) {
        const auto sending = std::async(
            std::launch::async, [&] { send(ends.first.Descriptor(), array.Pointer(), kBytes, 0); });
        recv(ends.second.Descriptor(), LargeBuffer<char>(kBytes).get(), kBytes, MSG_WAITALL);
    }
}

constexpr int kSmallEntries = 200000;

/// Numbers, short texts and arrays of four doubles, in turn.
void SaveSmallEntries(HVDataContainer &container)
{
    HVMutableDoubleArray four(4);
    four = 0.5;
    for (int i = 0; i < kSmallEntries; ++i) {
        const std::string name = "entry" + std::to_string(i);
        if (i % 3 == 0)
            container.Save(1.0 * i, name);
        else if (i % 3 == 1)
            container.Save("text " + std::to_string(i), name);
        else
            container.Save(four, name);
    }
}

void SaveIntoContainer(benchmark::State &state)
{
    for (auto _ : state) {
        HVDataContainer container;
        SaveSmallEntries(container);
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
        // Memory that a virtual machine touches for the first time can cost ten copies. Two
        // rounds bring in every buffer that the later ones take turns with.
        live.Synchronize();
        live.Synchronize();
        for (auto _ : state)
            live.Synchronize();
        if (ContainerContent received; withStalledHost)
            ReadTransfer(StreamFrom(host), received); // a transfer that is cut would be reported
    };
}

void CopyIntoNewBuffer(benchmark::State &state)
{
    const HVFloatArray array = LargeArray();
    for (auto _ : state) {
        const auto buffer = LargeBuffer<char>(kBytes);
        benchmark::DoNotOptimize(std::memcpy(buffer.get(), array.Pointer(), kBytes));
    }
}

const Comparison kTransfer("host: transfer 128 MB", 1.5, Transfer(SaveLargeArray, "transfer"),
                           SendAndReceive);
const Comparison kSmall("host: transfer 200,000 small entries", 2,
                        Transfer(SaveSmallEntries, "small"), SaveIntoContainer);
const Comparison kAlone("host: synchronize 128 MB", 2, Synchronize(false), CopyIntoNewBuffer);
const Comparison kStalled("host: synchronize 128 MB, stalled", 2, Synchronize(true),
                          CopyIntoNewBuffer);

} // namespace
