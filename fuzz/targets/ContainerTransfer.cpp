#include <ZEDozeva/DataFile/HVContainerTransfer.h>
#include <ZEDozeva/DataFile/HVDataContainer.h>

#include "Storages.h"
#include "Target.h"

using namespace HVDetail;

namespace {

/// Hands out `bytes` as a socket on which all of them have arrived, and removes them from the front
/// of the view.
ByteStream Streaming(std::string_view &bytes)
{
    return [&bytes](std::span<std::byte> room, std::size_t) {
        const std::size_t count = bytes.copy(reinterpret_cast<char *>(room.data()), room.size());
        bytes.remove_prefix(count);
        return count;
    };
}

std::string TransferOf(const HVDataContainer &container)
{
    std::string bytes;
    const auto append = [&](std::span<const std::byte> piece) {
        bytes.append(reinterpret_cast<const char *>(piece.data()), piece.size());
        return piece.size();
    };
    WriteTransfer(append, {container.FirstEntry(), container.LastEntry()});
    return bytes;
}

} // namespace

std::vector<std::string> Seeds()
{
    HVDataContainer one, many;
    one.Save(0.5, "x");
    SaveSamples(many);
    return {TransferOf(HVDataContainer()) + TransferOf(one), TransferOf(many)};
}

void Exercise(std::string_view input)
{
    ContainerContent content;
    while (ReadTransfer(Streaming(input), content)) {
    }

    HVDataContainer container;
    for (const auto &[name, entry] : content)
        container.AddEntry(entry, name);
    ReadEverything(container);

    // What follows a transfer on the socket is the next message, which it leaves whole.
    constexpr std::string_view kNext = "NewAvl";
    const std::string sent = TransferOf(container) + std::string(kNext);
    std::string_view unread = sent;
    ContainerContent arrived;
    Require(ReadTransfer(Streaming(unread), arrived) && unread == kNext && arrived == content,
            "what was received can be sent on, and what follows it stays");
}
