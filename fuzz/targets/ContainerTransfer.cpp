#include <ZEDozeva/DataFile/HVContainerTransfer.h>
#include <ZEDozeva/DataFile/HVDataContainer.h>

#include "Storages.h"
#include "Target.h"

using namespace HVDetail;

namespace {

std::string TransferOf(const HVDataContainer &container)
{
    std::string bytes;
    const auto append = [&](std::span<const std::byte> piece) {
        bytes.append(reinterpret_cast<const char *>(piece.data()), piece.size());
        return true;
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
    while (ReadTransfer(Draining(input), content)) {
    }

    HVDataContainer container;
    for (const auto &[name, entry] : content)
        container.AddEntry(entry, name);
    ReadEverything(container);

    const std::string sent = TransferOf(container);
    std::string_view unread = sent;
    ContainerContent arrived;
    Require(ReadTransfer(Draining(unread), arrived) && unread.empty() && arrived == content,
            "what was received can be sent on");
}
