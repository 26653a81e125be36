#include <ZEDozeva/DataFile/HVContainerTransfer.h>
#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <string_view>
#include <tuple>
#include <vector>

namespace HVDetail {

namespace {

constexpr std::string_view kMagic = "HVDataContainerStart";
constexpr const char *kWriting = "HVDataContainer::WriteIntoSocket";
constexpr const char *kReading = "HVDataContainer::ReadFromSocket";
constexpr const char *kMalformed = "Invalid size or type in the transfer.";
constexpr const char *kCutShort = "Could not read the whole transfer.";

bool CanBeSent(const std::string &name, const HVDataContainerEntry &entry)
{
    return !name.empty() && entry.type >= 0 && std::max(name.size(), entry.text.size()) <= INT_MAX;
}

/// All of an entry but the elements of its array.
std::string HeaderOf(const std::string &name, const HVDataContainerEntry &entry)
{
    const std::string start = WireText(name) + WireInteger(entry.type);
    if (entry.type == kStringEntryCode)
        return start + WireText(entry.text);
    return start + WireInteger(entry.m()) + WireInteger(entry.n()) + WireInteger(entry.o());
}

/// The codes that the container gives a meaning, from 0 for none.
constexpr int kLargestTypeCode = 9;

/// Gives back the bytes that were read ahead, before it reads on from the source.
class Lookahead {
public:
    explicit Lookahead(const ByteSource &source) : source(source) {}

    /// Reads the next `count` bytes ahead, or gives nothing if the source or the memory ends first.
    /// After that nothing more is read, ahead or on.
    std::optional<std::string_view> Ahead(std::size_t count)
    {
        std::optional<std::string> more;
        if (!broken)
            more = ReadWireBytes(source, count);
        if (!more || !TryAllocating([&] { ahead += *more; })) {
            broken = true;
            return std::nullopt;
        }
        return std::string_view(ahead).substr(ahead.size() - count);
    }

    ByteSource Source()
    {
        return [this](std::span<std::byte> bytes) {
            const std::size_t given = std::string_view(ahead).substr(replayed).copy(
                reinterpret_cast<char *>(bytes.data()), bytes.size());
            replayed += given;
            return given == bytes.size() || (!broken && source(bytes.subspan(given)));
        };
    }

private:
    const ByteSource &source;
    std::string ahead;
    std::size_t replayed = 0;
    bool broken = false;
};

/// True if the sender's byte order is not this machine's, for a transfer whose count, `sent`, is
/// positive in both orders. Each byte it looks at belongs to the transfer in both, and is read
/// again from the lookahead's source.
///
/// In the sender's order the first name is at least 1 byte long and followed by a type, which is
/// not negative. So where both orders give such a length, the 4 bytes after the shorter name tell
/// which order gave it: a negative type rules it out, and a type the container knows chooses it.
/// (In the other order they belong to the name, which is longer by a multiple of 255 bytes.) Where
/// that leaves doubt, the order that makes the count and the first name smaller is the sender's.
bool SenderHasOtherOrder(std::span<const std::byte> sent, Lookahead &lookahead)
{
    const auto number = [](const void *bytes, bool swap) {
        return LoadNumber<std::int32_t>(bytes, swap);
    };
    const std::optional<std::string_view> length = lookahead.Ahead(sizeof(std::int32_t));
    if (!length)
        return false;
    const std::int32_t ours = number(length->data(), false);
    const std::int32_t theirs = number(length->data(), true);
    if (ours < 1 || theirs < 1)
        return ours < 1 && theirs >= 1;

    const std::int32_t shorter = std::min(ours, theirs);
    lookahead.Ahead(static_cast<std::size_t>(shorter));
    const std::optional<std::string_view> after = lookahead.Ahead(sizeof(std::int32_t));
    const auto doubt = [&](bool swap) {
        const std::int32_t nameLength = swap ? theirs : ours;
        const bool typeFollows = after && nameLength == shorter;
        const std::int32_t type = typeFollows ? number(after->data(), swap) : -1;
        const auto count = static_cast<std::uint32_t>(number(sent.data(), swap));
        return std::tuple(typeFollows && type < 0, !typeFollows || type > kLargestTypeCode,
                          std::uint64_t{count} * static_cast<std::uint32_t>(nameLength),
                          nameLength);
    };
    return doubt(true) < doubt(false);
}

/// Reads what follows the count. The first step that fails reports why, and is the last one taken.
class EntryReader {
public:
    explicit EntryReader(ByteSource source) : source(std::move(source)) {}

    /// `count` is positive, and `otherOrder` says that the sender's byte order is not this
    /// machine's.
    bool ReadAll(int count, bool otherOrder, ContainerContent &content)
    {
        swap = otherOrder;
        for (int i = 0; i < count; ++i) {
            int nameLength = 0;
            std::string name;
            HVDataContainerEntry entry;
            if (!Integer(nameLength, 1) || !Text(name, nameLength) || !Value(entry))
                return false;
            content.insert_or_assign(std::move(name), std::move(entry));
        }
        return true;
    }

private:
    bool Integer(int &number, int least)
    {
        const std::optional<int> sent = ReadWireInteger(source, swap);
        if (!sent)
            return Fail(kReading, kCutShort);
        number = *sent;
        return number >= least || Fail(kReading, kMalformed);
    }

    bool Text(std::string &text, int length)
    {
        std::optional<std::string> sent = ReadWireBytes(source, length);
        if (!sent)
            return Fail(kReading, kCutShort);
        text = std::move(*sent);
        return true;
    }

    bool Value(HVDataContainerEntry &entry)
    {
        if (!Integer(entry.type, 0))
            return false;
        if (entry.type == kStringEntryCode) {
            int length = 0;
            return Integer(length, 0) && Text(entry.text, length);
        }
        int m = 0, n = 0, o = 0;
        if (!Integer(m, 0) || !Integer(n, 0) || !Integer(o, 0))
            return false;
        return std::min({m, n, o}) == 0 || Elements(entry, m, n, o);
    }

    bool Elements(HVDataContainerEntry &entry, int m, int n, int o)
    {
        const std::optional<ElementType> type = kArrayEntryCodes.Find(entry.type);
        if (!type)
            return Fail("Unexpected type sent over",
                        "Sent over the type number " + std::to_string(entry.type));
        const auto array = AnyArray::Filled(*type, m, n, o, [&](std::span<std::byte> bytes) {
            if (!source(bytes))
                return Fail(kReading, kCutShort);
            if (swap)
                ReverseGroups(bytes, kElementBytes[*type]);
            return true;
        });
        if (array)
            entry = HVDataContainerEntry(*array);
        return array.has_value();
    }

    const ByteSource source;
    bool swap = false;
};

} // namespace

std::optional<std::string> WriteTransfer(const ByteSink &sink, const ContainerContent &content)
{
    const auto send = [&](const auto &bytes) { return sink(std::as_bytes(std::span(bytes))); };

    std::vector<const ContainerContent::value_type *> variables;
    for (const auto &variable : content) {
        if (CanBeSent(variable.first, variable.second))
            variables.push_back(&variable);
        else
            HVErrorMessage(kWriting, "The variable " + Quoted(variable.first) + " cannot be sent.");
    }

    const int count = static_cast<int>(variables.size());
    if (!send(std::string(kMagic) + WireInteger(count)))
        return "Socket failed (0)";
    for (const auto *variable : variables) {
        const auto &entry = variable->second;
        std::string header;
        if (!TryAllocating([&] { header = HeaderOf(variable->first, entry); }))
            return kNoMemory;
        if (!send(header))
            return "Socket failed (7)";
        const std::optional<AnyArray> array = entry.Array();
        if (array && !send(array->Bytes()))
            return "Socket failed (8)";
    }
    return std::nullopt;
}

bool ReadTransfer(const ByteSource &source, ContainerContent &content)
{
    const std::optional<std::string> magic = ReadWireBytes(source, kMagic.size());
    if (!magic)
        return false;
    if (*magic != kMagic)
        return Fail(kReading, "Invalid response from server.");
    std::byte sent[sizeof(std::int32_t)];
    if (!source(sent))
        return false;

    // No sender sends a negative count, so one that is negative in a single byte order is read in
    // the other. Only a count that is negative in both is surely negative in the sender's order.
    const int ours = LoadNumber<std::int32_t>(sent, false);
    const int theirs = LoadNumber<std::int32_t>(sent, true);
    if (ours == 0)
        return true;
    if (ours < 0 && theirs < 0) {
        HVErrorMessage(kReading, kMalformed);
        return true;
    }
    Lookahead lookahead(source);
    const bool swap = ours < 0 || (theirs > 0 && SenderHasOtherOrder(sent, lookahead));
    return EntryReader(lookahead.Source()).ReadAll(swap ? theirs : ours, swap, content);
}

} // namespace HVDetail
