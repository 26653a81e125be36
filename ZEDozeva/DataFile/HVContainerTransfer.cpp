#include <ZEDozeva/Arrays/HVArrayStorage.h>
#include <ZEDozeva/DataFile/HVContainerTransfer.h>
#include <ZEDozeva/DataFile/HVEndianSwap.h>
#include <ZEDozeva/Support/HVPrint.h>

#include <algorithm>
#include <array>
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

constexpr std::size_t kNumberBytes = sizeof(std::int32_t);
constexpr std::size_t kStartBytes = kMagic.size() + kNumberBytes;
/// A name of one byte, its type and a text length of 0.
constexpr std::size_t kLeastEntryBytes = 3 * kNumberBytes + 1;
/// What each end gathers before a system call: few calls, and little memory.
constexpr std::size_t kPieceBytes = std::size_t{1} << 16;

/// The codes that the container gives a meaning, from 0 for none.
constexpr int kLargestTypeCode =
    std::max(kStringEntryCode, std::ranges::max(kArrayEntryCodes.values));

using Variables = std::vector<const ContainerContent::value_type *>;

bool CanBeSent(const std::string &name, const HVDataContainerEntry &entry)
{
    return !name.empty() && entry.type >= 0 && std::max(name.size(), entry.text.size()) <= INT_MAX;
}

/// All of an entry but the elements of its array.
std::size_t HeaderBytes(const std::string &name, const HVDataContainerEntry &entry)
{
    const std::size_t value =
        entry.type == kStringEntryCode ? kNumberBytes + entry.text.size() : 3 * kNumberBytes;
    return 2 * kNumberBytes + name.size() + value;
}

std::size_t ElementBytes(const HVDataContainerEntry &entry)
{
    const std::optional<AnyArray> array = entry.Array();
    return array ? array->Bytes().size() : 0;
}

/// The report of a transfer of which the sink took only the first `taken` bytes: the part in which
/// it failed.
const char *FailureAt(std::uint64_t taken, const Variables &variables)
{
    std::uint64_t end = kStartBytes;
    if (taken < end)
        return "Socket failed (0)";
    for (const auto *variable : variables) {
        end += HeaderBytes(variable->first, variable->second);
        if (taken < end)
            break;
        end += ElementBytes(variable->second);
        if (taken < end)
            return "Socket failed (8)";
    }
    return "Socket failed (7)";
}

/// Gathers bytes into pieces for the sink. Bytes that fill a piece by themselves go to the sink
/// straight from where they are. Once the sink has failed, nothing more is passed on.
class Outgoing {
public:
    /// Takes all the memory that it needs.
    Outgoing(const ByteSink &sink, std::size_t pieceBytes) : sink(sink)
    {
        piece.reserve(pieceBytes);
    }

    void Add(std::span<const std::byte> bytes)
    {
        if (piece.size() + bytes.size() > piece.capacity())
            Flush();
        if (bytes.size() >= piece.capacity())
            Pass(bytes);
        else
            piece.insert(piece.end(), bytes.begin(), bytes.end());
    }
    void Add(std::string_view text) { Add(std::as_bytes(std::span(text))); }
    void Add(int number)
    {
        char bytes[kNumberBytes];
        StoreNumber<std::int32_t>(bytes, number, false);
        Add(std::string_view(bytes, sizeof bytes));
    }

    void Flush()
    {
        Pass(piece);
        piece.clear();
    }

    bool Failed() const { return failed; }
    /// All the bytes, unless the sink failed.
    std::uint64_t Taken() const { return taken; }

private:
    void Pass(std::span<const std::byte> bytes)
    {
        if (failed || bytes.empty())
            return;
        const std::size_t through = sink(bytes);
        taken += through;
        failed = through < bytes.size();
    }

    const ByteSink &sink;
    std::vector<std::byte> piece;
    std::uint64_t taken = 0;
    bool failed = false;
};

/// The bytes of one transfer as they arrive. Each step says how many bytes the transfer holds at
/// least after the ones that it asks for, and no read reaches further.
class Arrivals {
public:
    explicit Arrivals(const ByteStream &stream) : stream(stream) {}

    /// Fills `bytes`, or gives false if the stream ends first.
    bool Take(std::span<std::byte> bytes, std::size_t after)
    {
        const std::size_t held = std::min(buffer.size() - start, bytes.size());
        std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(start), held, bytes.begin());
        start += held;
        bytes = bytes.subspan(held);
        if (bytes.empty())
            return true;
        if (bytes.size() >= kPieceBytes)
            return stream(bytes, bytes.size()) == bytes.size();
        if (!Arrive(bytes.size(), after))
            return false;
        std::copy_n(buffer.begin(), bytes.size(), bytes.begin());
        start = bytes.size();
        return true;
    }

    /// The next `size` bytes, which are still to be taken, or nothing if the stream ends first.
    /// They are valid until the next step.
    std::optional<std::string_view> Peek(std::size_t size, std::size_t after)
    {
        if (!Arrive(size, after))
            return std::nullopt;
        return std::string_view(reinterpret_cast<const char *>(buffer.data()), size);
    }

private:
    /// Moves what has not been taken to the front, and reads until it is `least` bytes. The buffer
    /// grows in steps as the bytes arrive, so a peer gains nothing by announcing a huge size.
    bool Arrive(std::size_t least, std::size_t after)
    {
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(start));
        start = 0;
        const std::size_t reach = least >= kPieceBytes
                                      ? least
                                      : std::min(kPieceBytes, least + std::min(after, kPieceBytes));
        while (buffer.size() < least) {
            const std::size_t held = buffer.size();
            buffer.resize(std::min(reach, held + kPieceBytes));
            const std::size_t wanted = std::min(least, buffer.size()) - held;
            const std::size_t arrived = stream(std::span(buffer).subspan(held), wanted);
            buffer.resize(held + arrived);
            if (arrived < wanted)
                return false;
        }
        return true;
    }

    const ByteStream &stream;
    std::vector<std::byte> buffer;
    std::size_t start = 0; ///< of the bytes not yet taken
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

/// How the start of a transfer reads in one byte order.
struct ByteOrder {
    ByteOrder(bool swap, std::span<const std::byte> countBytes)
        : swap(swap), count(LoadNumber<std::int32_t>(countBytes.data(), swap))
    {}

    /// Begins on the entry whose name length is at `at` of `bytes`.
    void Begin(std::string_view bytes, std::size_t at)
    {
        nameLength = Number(bytes, at);
        type.reset();
        ruledOut = false;
        bare = false;
    }

    const bool swap;
    const std::int32_t count;

    /// Of the entry looked at, as are the fields below.
    std::int32_t nameLength = 0;
    /// Nothing unless its type was found after the name, which for the longer name it is not.
    std::optional<std::int32_t> type;
    /// The reader would refuse it.
    bool ruledOut = false;
    /// It has no elements, so the next entry starts where its sizes end.
    bool bare = false;

    std::int32_t Number(std::string_view bytes, std::size_t at) const
    {
        return LoadNumber<std::int32_t>(bytes.data() + at, swap);
    }

    /// Judges the entry by the `fields` numbers after its type, which start at `at` of `bytes`
    /// (nothing if the stream ended first). One field is a text length; three are sizes.
    void Judge(std::optional<std::string_view> bytes, std::size_t at, std::size_t fields)
    {
        ruledOut = type && *type < 0;
        if (!type || ruledOut || !bytes)
            return;
        const auto field = [&](std::size_t i) { return Number(*bytes, at + i * kNumberBytes); };
        if (fields == 1) {
            ruledOut = field(0) < 0;
            return;
        }
        ruledOut = !ArrayFits(*type, field(0), field(1), field(2));
        bare = std::min({field(0), field(1), field(2)}) == 0;
    }

    /// Lower for the order that more likely is the sender's: one not ruled out, then one of a type
    /// that the container knows, then the one of the smaller count and name.
    auto Doubt() const
    {
        const bool doubtful = !type || *type > kLargestTypeCode;
        const std::uint64_t size = std::uint64_t{static_cast<std::uint32_t>(count)} *
                                   static_cast<std::uint32_t>(nameLength);
        return std::tuple(ruledOut, doubtful, size, nameLength);
    }
};

/// True if the sender's byte order is not this machine's, for a transfer whose count reads as
/// positive in both. Each byte it looks at belongs to the transfer in both, and stays to be taken.
///
/// In the sender's order a name is at least 1 byte long and followed by a type, which is not
/// negative, and then by a text length or by sizes that the reader takes. So where both orders
/// give such a name length, the fields after the shorter name tell which order gave it: one that
/// the reader would refuse rules it out, and a type that the container knows chooses it. (In the
/// other order they belong to the name, which is longer by a multiple of 255 bytes, more than
/// these fields take.) An entry that reads the same in both orders leaves the question to the next
/// one, while both counts reach it. Where doubt is left, the order that makes the count and the
/// name smaller is the sender's, and a full tie goes to this machine's order.
bool SenderHasOtherOrder(std::span<const std::byte> count, Arrivals &arrivals)
{
    std::array orders{ByteOrder(false, count), ByteOrder(true, count)};
    auto &[ours, theirs] = orders;
    const std::int32_t entries = std::min(ours.count, theirs.count);
    const std::uint64_t known =
        std::uint64_t{kLeastEntryBytes} * static_cast<std::uint32_t>(entries);
    const auto look = [&](std::size_t size) {
        return arrivals.Peek(size, static_cast<std::size_t>(std::min<std::uint64_t>(
                                       known > size ? known - size : 0, kPieceBytes)));
    };

    std::size_t at = 0;
    for (std::int32_t entry = 1;; ++entry) {
        const std::optional<std::string_view> start = look(at + kNumberBytes);
        if (!start)
            return false;
        for (ByteOrder &order : orders)
            order.Begin(*start, at);
        if (ours.nameLength < 1 || theirs.nameLength < 1)
            return ours.nameLength < 1 && theirs.nameLength >= 1;

        const std::int32_t shorter = std::min(ours.nameLength, theirs.nameLength);
        const std::size_t typeAt = at + kNumberBytes + static_cast<std::size_t>(shorter);
        const std::size_t fieldsAt = typeAt + kNumberBytes;
        if (const std::optional<std::string_view> type = look(fieldsAt))
            for (ByteOrder &order : orders)
                if (order.nameLength == shorter)
                    order.type = order.Number(*type, typeAt);

        // Of the fields after the type, only those that every order with a type has.
        const bool sized = (ours.type && *ours.type >= 0) || (theirs.type && *theirs.type >= 0);
        const std::size_t fields =
            ours.type == kStringEntryCode || theirs.type == kStringEntryCode ? 1 : 3;
        const std::size_t end = fieldsAt + fields * kNumberBytes;
        const std::optional<std::string_view> after = sized ? look(end) : std::nullopt;
        for (ByteOrder &order : orders)
            order.Judge(after, fieldsAt, fields);

        const bool same = ours.nameLength == theirs.nameLength && ours.type == theirs.type &&
                          ours.bare && theirs.bare && !ours.ruledOut && !theirs.ruledOut;
        if (!same || entry >= entries)
            return theirs.Doubt() < ours.Doubt();
        at = end;
    }
}

/// Reads what follows the count. The first step that fails reports why, and is the last one taken.
class EntryReader {
public:
    /// `otherOrder` says that the sender's byte order is not this machine's.
    EntryReader(Arrivals &arrivals, bool otherOrder) : arrivals(arrivals), swap(otherOrder) {}

    /// `count` is positive.
    bool ReadAll(int count, ContainerContent &content)
    {
        for (int i = 0; i < count; ++i) {
            // The entries after this one, as far as they matter to a read.
            later = static_cast<std::size_t>(std::min<std::uint64_t>(
                kPieceBytes,
                std::uint64_t{kLeastEntryBytes} * static_cast<std::uint32_t>(count - i - 1)));
            int nameLength = 0;
            std::string name;
            HVDataContainerEntry entry;
            if (!Integer(nameLength, 1, 1 + 2 * kNumberBytes) ||
                !Text(name, nameLength, 2 * kNumberBytes) || !Value(entry))
                return false;
            content.insert_or_assign(std::move(name), std::move(entry));
        }
        return true;
    }

    /// An array was refused for want of memory, which it has reported.
    bool RanOutOfMemory() const { return outOfMemory; }

private:
    /// `after` counts the bytes that the entry holds at least after this field.
    bool Integer(int &number, int least, std::size_t after)
    {
        std::byte bytes[kNumberBytes];
        if (!arrivals.Take(bytes, after + later))
            return Fail(kReading, kCutShort);
        number = LoadNumber<std::int32_t>(bytes, swap);
        return number >= least || Fail(kReading, kMalformed);
    }

    /// The text grows as its bytes arrive, so a peer gains nothing by announcing a huge one.
    bool Text(std::string &text, int length, std::size_t after)
    {
        const auto size = static_cast<std::size_t>(length);
        while (text.size() < size) {
            const std::size_t arrived = text.size();
            const std::size_t step = std::min(size - arrived, kPieceBytes);
            text.resize(arrived + step);
            const auto bytes = std::as_writable_bytes(std::span(text).subspan(arrived));
            if (!arrivals.Take(bytes, size - arrived - step + after + later))
                return Fail(kReading, kCutShort);
        }
        return true;
    }

    bool Value(HVDataContainerEntry &entry)
    {
        if (!Integer(entry.type, 0, kNumberBytes))
            return false;
        if (entry.type == kStringEntryCode) {
            int length = 0;
            return Integer(length, 0, 0) && Text(entry.text, length, 0);
        }
        int m = 0, n = 0, o = 0;
        if (!Integer(m, 0, 2 * kNumberBytes) || !Integer(n, 0, kNumberBytes) || !Integer(o, 0, 0))
            return false;
        return std::min({m, n, o}) == 0 || Elements(entry, m, n, o);
    }

    bool Elements(HVDataContainerEntry &entry, int m, int n, int o)
    {
        const std::optional<ElementType> type = kArrayEntryCodes.Find(entry.type);
        if (!type)
            return Fail("Unexpected type sent over",
                        "Sent over the type number " + std::to_string(entry.type));
        bool filled = false;
        const auto array = AnyArray::Filled(*type, m, n, o, [&](std::span<std::byte> bytes) {
            filled = true;
            if (!arrivals.Take(bytes, later))
                return Fail(kReading, kCutShort);
            if (swap)
                ReverseGroups(bytes, kElementBytes[*type]);
            return true;
        });
        // Sizes that no machine takes are the sender's fault; the rest, this machine's memory.
        outOfMemory = !array && !filled && ElementCount(m, n, o);
        if (array)
            entry = HVDataContainerEntry(*array);
        return array.has_value();
    }

    Arrivals &arrivals;
    const bool swap;
    std::size_t later = 0;
    bool outOfMemory = false;
};

/// Moves the entries over, replacing those of the same names, and takes no memory.
void MergeInto(ContainerContent &content, ContainerContent &arrived)
{
    content.merge(arrived);
    for (auto &[name, entry] : arrived)
        content.find(name)->second = std::move(entry);
}

} // namespace

const char *WriteTransfer(const ByteSink &sink, const ContainerContent &content)
{
    Variables variables;
    std::uint64_t total = kStartBytes;
    for (const auto &variable : content) {
        if (!CanBeSent(variable.first, variable.second)) {
            HVErrorMessage(kWriting, "The variable " + Quoted(variable.first) + " cannot be sent.");
            continue;
        }
        variables.push_back(&variable);
        total += HeaderBytes(variable.first, variable.second) + ElementBytes(variable.second);
    }

    Outgoing out(sink, static_cast<std::size_t>(std::min<std::uint64_t>(total, kPieceBytes)));
    out.Add(kMagic);
    out.Add(static_cast<int>(variables.size()));
    for (const auto *variable : variables) {
        const auto &[name, entry] = *variable;
        out.Add(static_cast<int>(name.size()));
        out.Add(name);
        out.Add(entry.type);
        if (entry.type == kStringEntryCode) {
            out.Add(static_cast<int>(entry.text.size()));
            out.Add(entry.text);
        } else {
            out.Add(entry.m());
            out.Add(entry.n());
            out.Add(entry.o());
            if (const std::optional<AnyArray> array = entry.Array())
                out.Add(array->Bytes());
        }
        if (out.Failed())
            break;
    }
    out.Flush();
    return out.Failed() ? FailureAt(out.Taken(), variables) : nullptr;
}

bool ReadTransfer(const ByteStream &stream, ContainerContent &content)
{
    Arrivals arrivals(stream);
    std::byte magic[kMagic.size()];
    // Nothing beyond the magic is taken before it is known to start a transfer.
    if (!arrivals.Take(magic, 0))
        return false;
    if (std::string_view(reinterpret_cast<const char *>(magic), sizeof magic) != kMagic)
        return Fail(kReading, "Invalid response from server.");
    std::byte count[kNumberBytes];
    if (!arrivals.Take(count, 0))
        return false;

    // No sender sends a negative count, so one that is negative in a single byte order is read in
    // the other. Only a count that is negative in both is surely negative in the sender's order.
    const int ours = LoadNumber<std::int32_t>(count, false);
    const int theirs = LoadNumber<std::int32_t>(count, true);
    if (ours == 0)
        return true;
    if (ours < 0 && theirs < 0) {
        HVErrorMessage(kReading, kMalformed);
        return true;
    }
    const bool swap = ours < 0 || (theirs > 0 && SenderHasOtherOrder(count, arrivals));

    // The entries join the content only once they are read, so that a shortage of memory on the
    // way leaves it as it was.
    ContainerContent arrived;
    EntryReader reader(arrivals, swap);
    const bool whole = reader.ReadAll(swap ? theirs : ours, arrived);
    if (!reader.RanOutOfMemory())
        MergeInto(content, arrived);
    return whole;
}

} // namespace HVDetail
