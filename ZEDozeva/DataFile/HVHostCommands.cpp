#include <ZEDozeva/DataFile/HVHostCommands.h>

namespace HVDetail {

void Subscriptions::Set(const std::string &name, bool wanted)
{
    const std::scoped_lock lock(mutex);
    if (wanted)
        names.insert(name);
    else
        names.erase(name);
}

bool Subscriptions::Contains(const std::string &name) const
{
    const std::scoped_lock lock(mutex);
    return names.contains(name);
}

TurnEnd ReadHostCommands(const ByteSource &source, Subscriptions &subscriptions)
{
    for (bool first = true;; first = false) {
        const std::optional<std::string> command = ReadWireBytes(source, kHostWordBytes);
        if (!command)
            return first ? TurnEnd::NoCommand : TurnEnd::CommandCutShort;
        if (command->starts_with('S'))
            return TurnEnd::AsksForData;

        std::optional<int> length;
        while ((length = ReadWireInteger(source)) && *length > 0) {
            const std::optional<std::string> name = ReadWireBytes(source, *length);
            if (!name)
                return TurnEnd::NameCutShort;
            subscriptions.Set(*name, !command->starts_with('R'));
        }
        if (!length)
            return TurnEnd::LengthCutShort;
    }
}

} // namespace HVDetail
