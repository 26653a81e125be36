#include <ZEDozeva/DataFile/HVContainerTransfer.h>
#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <string_view>
#include <vector>

namespace HVDetail {

namespace {

constexpr std::string_view kMagic = "HVDataContainerStart";
constexpr const char *kWriting = "HVDataContainer::WriteIntoSocket";
constexpr const char *kReading = "HVDataContainer::ReadFromSocket";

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

/// A small number that is read in the wrong order comes out large. The count alone leaves doubt,
/// since 256 turns into 65536, so it is weighed together with the length of the first name.
bool SenderHasOtherOrder(int count, int nameLength)
{
    const auto weight = [&](bool swap) {
        const std::uint64_t length = LoadNumber<std::uint32_t>(&nameLength, swap);
        return std::pair(length * LoadNumber<std::uint32_t>(&count, swap), length);
    };
    return weight(true) < weight(false);
}

/// Reads what follows the count. The first step that fails reports why, and is the last one taken.
class EntryReader {
public:
    explicit EntryReader(const ByteSource &source) : source(source) {}

    /// `sentCount` is above 0 in this machine's byte order, which may not be the sender's.
    bool ReadAll(int sentCount, ContainerContent &content)
    {
        int sentLength = 0;
        if (!Integer(sentLength, INT_MIN))
            return false;
        swap = SenderHasOtherOrder(sentCount, sentLength);
        const int count = LoadNumber<int>(&sentCount, swap);
        int nameLength = LoadNumber<int>(&sentLength, swap);
        if (count < 0 || nameLength < 1)
            return Fail(kReading, kMalformed);

        for (int i = 0; i < count; ++i) {
            std::string name;
            HVDataContainerEntry entry;
            if ((i > 0 && !Integer(nameLength, 1)) || !Text(name, nameLength) || !Value(entry))
                return false;
            content.insert_or_assign(std::move(name), std::move(entry));
        }
        return true;
    }

private:
    static constexpr const char *kMalformed = "Invalid size or type in the transfer.";
    static constexpr const char *kCutShort = "Could not read the whole transfer.";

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

    const ByteSource &source;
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
    const std::optional<int> count = ReadWireInteger(source);
    return count && (*count <= 0 || EntryReader(source).ReadAll(*count, content));
}

} // namespace HVDetail
