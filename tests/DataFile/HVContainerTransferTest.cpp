#include <ZEDozeva/DataFile/HVContainerTransfer.h>
#include <ZEDozeva/DataFile/HVDataContainer.h>

#include "Helpers/Arrays.h"
#include "Helpers/Files.h"
#include "Helpers/Reports.h"
#include "Helpers/Storages.h"
#include "ScriptedPeer.h"

#include <future>

using namespace HVDetail;

namespace {

using Entry = HVDataContainerEntry;

const std::string kReading = "HVDataContainer::ReadFromSocket: ";
const std::string kWriting = "HVDataContainer::WriteIntoSocket: ";
const std::string kCutShort = kReading + "Could not read the whole transfer.";

/// Bytes that follow a transfer on the same stream.
const std::string kNext = "NewAvl" + kWire.Start(0);

/// Reads a transfer from a stream that holds `bytes` and then `next`, all of which have arrived,
/// and counts the reads. True if the transfer was read whole and just `next` is left.
bool Decode(std::string_view bytes, ContainerContent &content, const std::string &next = "",
            int *reads = nullptr)
{
    const std::string all = std::string(bytes) + next;
    std::string_view unread = all;
    const ByteStream stream = [&](std::span<std::byte> room, std::size_t least) {
        EXPECT_LE(least, room.size());
        if (reads)
            ++*reads;
        const std::size_t count = unread.copy(reinterpret_cast<char *>(room.data()), room.size());
        unread.remove_prefix(count);
        return count;
    };
    return ReadTransfer(stream, content) && unread == next;
}

/// The bytes that get through to a sink with room for so many, and the failure to report.
std::pair<std::string, std::optional<std::string>> Sent(const ContainerContent &content,
                                                        std::size_t room)
{
    std::string bytes;
    bool full = false;
    const ByteSink sink = [&](std::span<const std::byte> more) {
        EXPECT_FALSE(full) << "wrote on after a failure";
        const std::size_t taken = std::min(more.size(), room - bytes.size());
        for (const std::byte byte : more.first(taken))
            bytes += static_cast<char>(byte);
        full = taken < more.size();
        return taken;
    };
    const char *failure = WriteTransfer(sink, content);
    EXPECT_EQ(failure != nullptr, full);
    return {bytes, failure ? std::optional<std::string>(failure) : std::nullopt};
}

std::string Encode(const ContainerContent &content)
{
    return Sent(content, SIZE_MAX).first;
}

ContainerContent EveryType()
{
    Entry unknown;
    unknown.type = 5;
    return {{"a", Entry("text")},
            {"b", Entry(Matrix<double>({{1.5}, {-2}}))},
            {"c", Entry(Vector<float>({0.25}))},
            {"d", Entry(Counting<int>(1, 1, 2))},
            {"e", unknown},
            {"f", Entry(Vector<short>({1, 2, -3}))},
            {"g", Entry(Vector<unsigned short>({60000}))},
            {"h", Entry(Vector<char>({-1, 2}))},
            {"i", Entry(Vector<unsigned char>({200, 1}))},
            {"j", Entry(HVFloatArray())},
            {"k", Entry("")}};
}

Lines EveryTypeSpelled(const Wire &wire)
{
    return {wire.String("a", "text"),
            wire.ArrayHeader("b", 2, 1, 2) + wire.Numbers({1.5, -2.0}),
            wire.ArrayHeader("c", 3, 1) + wire.Numbers({0.25F}),
            wire.ArrayHeader("d", 4, 1, 1, 2) + wire.Numbers({0, 1}),
            wire.ArrayHeader("e", 5, 0, 0, 0),
            wire.ArrayHeader("f", 6, 3) + wire.Numbers<short>({1, 2, -3}),
            wire.ArrayHeader("g", 7, 1) + wire.Numbers<unsigned short>({60000}),
            wire.ArrayHeader("h", 8, 2) + "\xff\x02",
            wire.ArrayHeader("i", 9, 2) + "\xc8\x01",
            wire.ArrayHeader("j", 3, 0, 0, 0),
            wire.String("k", "")};
}

std::string TransferOf(const Lines &entries, const Wire &wire = kWire)
{
    return std::accumulate(entries.begin(), entries.end(), wire.Start(int(entries.size())));
}

TEST(ContainerTransfer, OneNumberHasTheseBytes)
{
    const ContainerContent number{{"a", Entry(Vector<double>({2.5}))}};
    const std::string bytes =
        "HVDataContainerStart" + Hex("01 00 00 00  01 00 00 00 61  02 00 00 00  01 00 00 00 "
                                     "01 00 00 00  01 00 00 00  00 00 00 00 00 00 04 40");
    ContainerContent read;
    EXPECT_TRUE(Decode(bytes, read, kNext));
    EXPECT_TRUE(read == number);
    if (std::endian::native == std::endian::little) {
        EXPECT_EQ(Encode(number), bytes);
    }
}

TEST(ContainerTransfer, CarriesEveryTypeAndReadsBothByteOrders)
{
    EXPECT_EQ(Encode({}), kWire.Start(0));
    EXPECT_EQ(Encode(EveryType()), TransferOf(EveryTypeSpelled(kWire)));
    for (const Wire wire : {Wire{false}, Wire{true}}) {
        ContainerContent read{{"b", Entry("replaced")}, {"z", Entry("kept")}};
        EXPECT_TRUE(Decode(wire.Start(0), read, kNext));
        EXPECT_TRUE(Decode(TransferOf(EveryTypeSpelled(wire), wire), read, kNext));
        EXPECT_EQ(read.erase("z"), 1U);
        EXPECT_TRUE(read == EveryType());
    }
}

/// The same for a sender of this machine's byte order and one of the other.
class ContainerTransferFrom : public testing::TestWithParam<Wire> {};

INSTANTIATE_TEST_SUITE_P(, ContainerTransferFrom, testing::Values(Wire{false}, Wire{true}),
                         [](const auto &wire) {
                             return wire.param.swapped ? "TheOtherByteOrder" : "ThisByteOrder";
                         });

TEST_P(ContainerTransferFrom, TellsTheByteOrderOfDoubtfulCounts)
{
    // Counts that read as negative, or as another positive count, in the other byte order, and
    // first names whose lengths do the same. The type that follows the first name is 2.
    const std::pair<int, int> countsAndFirstNameLengths[] = {
        {1, 1},     {127, 1},   {128, 1},   {200, 1},   {255, 1},
        {256, 1},   {384, 1},   {65536, 1}, {65792, 1}, {70000, 1},
        {256, 256}, {512, 256}, {128, 128}, {200, 384}, {1, 65536}};
    const Wire wire = GetParam();
    const auto readsWhole = [&](int count, const std::string &first, const std::string &entry,
                                const Entry &value) {
        std::string bytes = wire.Start(count) + entry;
        const std::string other = wire.String("b", "");
        for (int i = 1; i < count; ++i)
            bytes += other;
        ContainerContent read;
        EXPECT_TRUE(Decode(bytes, read, kNext)) << count << ", " << first.size();
        EXPECT_EQ(read.size(), count > 1 ? 2U : 1U);
        EXPECT_TRUE(read[first] == value);
    };
    for (const auto &[count, length] : countsAndFirstNameLengths) {
        const std::string first(length, 'a');
        readsWhole(count, first, wire.Number(first, 1.5), Entry(Vector<double>({1.5})));
    }
    // A text first, whose length is all that follows its type.
    const std::pair<int, int> withTextFirst[] = {{127, 1},   {256, 1},   {256, 256},
                                                 {1, 65536}, {65536, 1}, {65792, 1}};
    for (const auto &[count, length] : withTextFirst) {
        const std::string first(length, 'a');
        readsWhole(count, first, wire.String(first, "x"), Entry("x"));
    }

    // A first name that holds a known type where the other order ends it, but no sizes that the
    // reader would take after it;
    std::string typeInside(65536, 'a');
    typeInside.replace(256, 4, Wire{!wire.swapped}.Int(2));
    readsWhole(1, typeInside, wire.Number(typeInside, 1.5), Entry(Vector<double>({1.5})));
    // and a first entry that reads the same in both orders, which leaves it to the next one.
    const std::string same(65792, 'a');
    readsWhole(65536, same, wire.ArrayHeader(same, 0, 0, 0, 0), Entry());

    // Of a count too large to send here, the first entry shows that it was read in order.
    const std::string first(256, 'a');
    ContainerContent read;
    EXPECT_EQ(ReportsOf([&] {
                  EXPECT_FALSE(Decode(wire.Start(1 << 24) + wire.Number(first, 1.5), read));
              }),
              Lines{kCutShort});
    EXPECT_TRUE((read == ContainerContent{{first, Entry(Vector<double>({1.5}))}}));
}

/// The entries that `SaveSmallEntries` saves.
ContainerContent ManySmallEntries(int count)
{
    HVDataContainer container;
    SaveSmallEntries(container, count);
    return {container.FirstEntry(), container.LastEntry()};
}

/// A transfer of texts and columns of doubles, spelled field by field.
std::string Spelled(const ContainerContent &content, const Wire &wire)
{
    std::string bytes = wire.Start(int(content.size()));
    for (const auto &[name, entry] : content) {
        if (entry.type == 1)
            bytes += wire.String(name, entry.text);
        else
            bytes += wire.ArrayHeader(name, 2, entry.m());
        for (const double element : entry.doubleArray)
            bytes += wire.Numbers({element});
    }
    return bytes;
}

TEST_P(ContainerTransferFrom, ManySmallEntriesArriveInLargePiecesAndLeaveWhatFollows)
{
    const ContainerContent content = ManySmallEntries(20000);
    const std::string bytes = Spelled(content, GetParam());
    ContainerContent read;
    int reads = 0;
    EXPECT_TRUE(Decode(bytes, read, kNext, &reads));
    EXPECT_TRUE(read == content);
    EXPECT_LT(reads, int(bytes.size() >> 16) + 40) << bytes.size() << " bytes";
}

TEST_P(ContainerTransferFrom, OnASocketATransferAndWhatFollowsItAreReadWhole)
{
    const ScratchFolder folder;
    HVDataContainer server;
    ASSERT_TRUE(server.RegisterSocket("socket"));
    const ScriptedPeer peer("socket");
    ASSERT_TRUE(server.WaitForClient());

    const ContainerContent many = ManySmallEntries(20000);
    const ContainerContent one{{"last", Entry("x")}};
    std::future<bool> first =
        std::async(std::launch::async, &HVDataContainer::ReadFromSocket, server);
    peer.Send(Spelled(many, GetParam()) + Spelled(one, GetParam()) + "NewAvl");
    EXPECT_TRUE(first.get());
    EXPECT_TRUE(server.ReadFromSocket());
    char word[8] = {};
    EXPECT_EQ(server.ReadFromStream(word, 6), 6U);
    EXPECT_STREQ(word, "NewAvl");

    ContainerContent both = many;
    both.insert(one.begin(), one.end());
    const std::scoped_lock lock(server.AccessLock());
    EXPECT_TRUE(ContainerContent(server.FirstEntry(), server.LastEntry()) == both);
}

TEST(ContainerTransfer, SendsPiecesOfAtMost64KiBAndALargeArrayFromItsMemory)
{
    ContainerContent content = ManySmallEntries(20000);
    const HVDoubleArray large = Counting<double>(1 << 17);
    content.emplace("large", Entry(large));

    std::string bytes;
    int pieces = 0;
    const ByteSink sink = [&](std::span<const std::byte> piece) {
        ++pieces;
        const bool fromArray = static_cast<const void *>(piece.data()) == large.Pointer();
        EXPECT_TRUE(piece.size() <= 1 << 16 || (fromArray && piece.size() == 8 << 17));
        bytes.append(reinterpret_cast<const char *>(piece.data()), piece.size());
        return piece.size();
    };
    EXPECT_EQ(WriteTransfer(sink, content), nullptr);
    EXPECT_EQ(bytes, Spelled(content, kWire));
    EXPECT_LE(pieces, int(bytes.size() >> 16) + 3) << bytes.size() << " bytes";
}

TEST_P(ContainerTransferFrom, ACountNegativeInBothByteOrdersEndsIt)
{
    for (const int count : {-1, -128, INT_MIN + 128, INT_MIN + 255}) {
        ContainerContent read;
        EXPECT_EQ(ReportsOf([&] { EXPECT_TRUE(Decode(GetParam().Start(count), read, kNext)); }),
                  Lines{kReading + "Invalid size or type in the transfer."});
        EXPECT_TRUE(read.empty());
    }
}

TEST(ContainerTransfer, CutAtAnyByteFailsAndKeepsTheWholeEntries)
{
    const Lines entries = EveryTypeSpelled(kWire);
    const std::string bytes = TransferOf(entries);
    const std::size_t start = kWire.Start(0).size();
    const ContainerContent all = EveryType();

    std::size_t whole = 0;
    std::size_t nextEnd = start + entries[0].size();
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        if (cut == nextEnd)
            nextEnd += entries[++whole].size();
        ContainerContent read;
        EXPECT_EQ(ReportsOf([&] { EXPECT_FALSE(Decode(bytes.substr(0, cut), read)); }),
                  cut < start ? Lines{} : Lines{kCutShort});
        EXPECT_TRUE(read == ContainerContent(all.begin(), std::next(all.begin(), whole))) << cut;
    }
}

TEST(ContainerTransfer, MalformedEntriesAreReportedAndEndIt)
{
    const std::string invalid = kReading + "Invalid size or type in the transfer.";
    const std::pair<std::string, std::string> cases[] = {
        {kWire.String("", "x"), invalid},
        {kWire.ArrayHeader("b", -1, 0), invalid},
        {kWire.Text("b") + kWire.Numbers({1, -1}), invalid},
        {kWire.ArrayHeader("b", 2, 1, -1, -1), invalid},
        {kWire.ArrayHeader("b", 5, 1), "Unexpected type sent over: Sent over the type number 5"},
        {kWire.ArrayHeader("b", 2, 65536, 65536),
         "HVMutableDoubleArray(m,n,o): The array is too large."},
        {kWire.Int(INT_MAX), kCutShort},
        {kWire.Text("b") + kWire.Numbers({1, INT_MAX}), kCutShort}};
    for (const auto &[entry, report] : cases) {
        const std::string bytes =
            TransferOf({kWire.String("a", "x"), entry, kWire.String("c", "")});
        ContainerContent read;
        EXPECT_EQ(ReportsOf([&] { EXPECT_FALSE(Decode(bytes, read)); }), Lines{report});
        EXPECT_TRUE((read == ContainerContent{{"a", Entry("x")}}));
    }

    ContainerContent read;
    EXPECT_EQ(ReportsOf([&] {
                  EXPECT_FALSE(Decode("HVDataContainerStop!" + kWire.Int(0), read));
                  EXPECT_FALSE(Decode(TransferOf({kWire.String("", "")}), read));
              }),
              (Lines{kReading + "Invalid response from server.", invalid}));
}

TEST(ContainerTransfer, LeavesOutTheEntryWithoutAName)
{
    std::string bytes;
    EXPECT_EQ(ReportsOf([&] {
                  bytes = Encode({{"", Entry("lost")}, {"a", Entry("x")}});
              }),
              Lines{kWriting + "The variable \"\" cannot be sent."});
    EXPECT_EQ(bytes, TransferOf({kWire.String("a", "x")}));
}

TEST(ContainerTransfer, StopsAtTheFirstFailedWrite)
{
    const ContainerContent content{{"a", Entry(Vector<double>({1}))}, {"b", Entry("x")}};
    const std::pair<int, std::string> roomsAndCodes[] = {
        {23, "0"}, {24, "7"}, {52, "8"}, {53, "7"}};
    for (const auto &[room, code] : roomsAndCodes)
        EXPECT_EQ(Sent(content, room).second, "Socket failed (" + code + ")");
}

} // namespace
