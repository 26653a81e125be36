#pragma once

#include <ZEDozeva/DataFile/HVWire.h>

#include <mutex>
#include <set>

namespace HVDetail {

/// The length of every command, notice and reply in the conversation with the host.
inline constexpr std::size_t kHostWordBytes = 6;

/// The names of the entries that the host wants. Any thread may use them.
class Subscriptions {
public:
    void Set(const std::string &name, bool wanted);
    bool Contains(const std::string &name) const;

private:
    mutable std::mutex mutex;
    std::set<std::string> names;
};

enum class TurnEnd { AsksForData, NoCommand, LengthCutShort, NameCutShort, CommandCutShort };

/// Reads the host's turn, and no byte behind it. Only the first byte of a command counts: "S" asks
/// for the data and ends the turn. Every other command is followed by names, up to a length below
/// 1, which "R" unsubscribes and the rest subscribe. Each name takes effect as it arrives.
TurnEnd ReadHostCommands(const ByteSource &source, Subscriptions &subscriptions);

} // namespace HVDetail
