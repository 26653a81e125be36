#include <ZEDozeva/Arrays/HVArrayStorage.h>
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

constexpr std::size_t kNumberBytes = sizeof(std::int32_t);

/// Gives back the bytes that were read ahead, before it reads on from the source.
class Lookahead {
public:
    explicit Lookahead(const ByteSource &source) : source(source) {}

    /// The first `size` bytes, reading ahead as far as they reach, or nothing if the source or the
    /// memory ends first. After that nothing more is read, ahead or on. The bytes grow in steps as
    /// they arrive, so a peer gains nothing by announcing a huge name.
    std::optional<std::string_view> Upto(std::size_t size)
    {
        constexpr std::size_t kStepBytes = 1 << 16;
        while (!broken && ahead.size() < size) {
            const std::size_t held = ahead.size();
            const std::size_t step = std::min(size - held, kStepBytes);
            broken = !TryAllocating([&] { ahead.resize(held + step); }) ||
                     !source(std::as_writable_bytes(std::span(ahead).subspan(held)));
            if (broken)
                ahead.resize(held);
        }
        if (ahead.size() < size)
            return std::nullopt;
        return std::string_view(ahead).substr(0, size);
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

/// False if the entry reader of any machine would refuse an array of these sizes and this type.
/// What only this machine lacks the memory for says nothing of the sender's byte order.
bool ArrayFits(int type, std::int32_t m, std::int32_t n, std::int32_t o)
{
    const std::int32_t least = std::min({m, n, o});
    if (least <= 0)
        return least == 0;
    return kArrayEntryCodes.Find(type) && ElementCount(m, n, o);
}

/// What the start of an entry says of one byte order.
struct Reading {
    bool ruledOut = false;
    /// Its type lies beyond what may be read, or is one that the container gives no meaning.
    bool doubtful = true;
    /// It has no elements, so the next entry starts where its sizes end.
    bool bare = false;
};

/// True if the sender's byte order is not this machine's, for a transfer whose count, `sent`, is
/// positive in both orders. Each byte it looks at belongs to the transfer in both, and is read
/// again from the lookahead's source.
///
/// In the sender's order a name is at least 1 byte long and followed by a type, which is not
/// negative, and then by a text length or by sizes that the reader takes. So where both orders
/// give such a name length, the fields after the shorter name tell which order gave it: one that
/// the reader would refuse rules it out, and a type that the container knows chooses it. (In the
/// other order they belong to the name, which is longer by a multiple of 255 bytes, more than
/// these fields take.) An entry that reads the same in both orders leaves the question to the next
/// one, while both counts reach it. Where doubt is left, the order that makes the count and the
/// name smaller is the sender's, and a full tie goes to this machine's order.
bool SenderHasOtherOrder(std::span<const std::byte> sent, Lookahead &lookahead)
{
    const auto number = [](std::string_view bytes, std::size_t at, bool swap) {
        return LoadNumber<std::int32_t>(bytes.data() + at, swap);
    };
    const std::int32_t counts[] = {LoadNumber<std::int32_t>(sent.data(), false),
                                   LoadNumber<std::int32_t>(sent.data(), true)};
    std::size_t at = 0;
    for (std::int32_t entry = 1;; ++entry) {
        const std::optional<std::string_view> start = lookahead.Upto(at + kNumberBytes);
        if (!start)
            return false;
        const std::int32_t lengths[] = {number(*start, at, false), number(*start, at, true)};
        if (lengths[0] < 1 || lengths[1] < 1)
            return lengths[0] < 1 && lengths[1] >= 1;

        // Only an order that gives the shorter name finds its type here.
        const std::int32_t shorter = std::min(lengths[0], lengths[1]);
        const std::size_t typeAt = at + kNumberBytes + shorter;
        const std::size_t sizesAt = typeAt + kNumberBytes;
        const std::optional<std::string_view> type = lookahead.Upto(sizesAt);
        const bool typed[] = {type && lengths[0] == shorter, type && lengths[1] == shorter};
        const std::int32_t codes[] = {typed[0] ? number(*type, typeAt, false) : 0,
                                      typed[1] ? number(*type, typeAt, true) : 0};

        // Of the fields after the type, only those that every such order has.
        bool sized = false;
        std::size_t fields = 3;
        for (const bool swap : {false, true}) {
            sized = sized || (typed[swap] && codes[swap] >= 0);
            if (typed[swap] && codes[swap] == kStringEntryCode)
                fields = 1;
        }
        const std::string_view sizes =
            sized ? lookahead.Upto(sizesAt + fields * kNumberBytes).value_or("") : "";

        const auto read = [&](bool swap) {
            Reading reading;
            if (!typed[swap])
                return reading;
            reading.ruledOut = codes[swap] < 0;
            reading.doubtful = codes[swap] > kLargestTypeCode;
            if (reading.ruledOut || sizes.empty())
                return reading;
            const auto size = [&](std::size_t i) {
                return number(sizes, sizesAt + i * kNumberBytes, swap);
            };
            if (codes[swap] == kStringEntryCode || fields < 3) {
                reading.ruledOut = size(0) < 0;
                return reading;
            }
            reading.ruledOut = !ArrayFits(codes[swap], size(0), size(1), size(2));
            reading.bare = std::min({size(0), size(1), size(2)}) == 0;
            return reading;
        };
        const Reading readings[] = {read(false), read(true)};

        const bool same = lengths[0] == lengths[1] && codes[0] == codes[1] && readings[0].bare &&
                          readings[1].bare && !readings[0].ruledOut && !readings[1].ruledOut;
        if (same && entry < std::min(counts[0], counts[1])) {
            at = sizesAt + fields * kNumberBytes;
            continue;
        }
        const auto doubt = [&](bool swap) {
            const auto count = static_cast<std::uint32_t>(counts[swap]);
            return std::tuple(readings[swap].ruledOut, readings[swap].doubtful,
                              std::uint64_t{count} * static_cast<std::uint32_t>(lengths[swap]),
                              lengths[swap]);
        };
        return doubt(true) < doubt(false);
    }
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
