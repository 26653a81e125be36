#include <ZEDozeva/DataFile/HVTableOfContents.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <exception>
#include <new>
#include <random>

namespace HVDetail {

namespace {

constexpr std::uint64_t kRowBits = 0xffffffff;

template <class Word>
Word LittleEndian(const char *bytes)
{
    std::array<unsigned char, sizeof(Word)> word;
    std::memcpy(word.data(), bytes, word.size());
    if constexpr (std::endian::native == std::endian::big)
        std::ranges::reverse(word);
    return std::bit_cast<Word>(word);
}

// The bytes of a last word, fewer than 8, with zeros above them. Nothing past them is read: two
// loads of four that overlap, or below four bytes the first, the middle and the last, which are
// the same where there are fewer.
std::uint64_t TailWord(const char *bytes, std::size_t count)
{
    if (count >= 4)
        return LittleEndian<std::uint32_t>(bytes) |
               std::uint64_t{LittleEndian<std::uint32_t>(bytes + count - 4)} << 8 * (count - 4);
    if (count == 0)
        return 0;
    const auto byte = [&](std::size_t at) {
        return std::uint64_t{static_cast<unsigned char>(bytes[at])} << 8 * at;
    };
    return byte(0) | byte(count / 2) | byte(count - 1);
}

// The state of the hash, and the round that stirs it.
struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void Rounds(int count)
    {
        for (int round = 0; round < count; ++round) {
            v0 += v1;
            v1 = std::rotl(v1, 13) ^ v0;
            v0 = std::rotl(v0, 32);
            v2 += v3;
            v3 = std::rotl(v3, 16) ^ v2;
            v0 += v3;
            v3 = std::rotl(v3, 21) ^ v0;
            v2 += v1;
            v1 = std::rotl(v1, 17) ^ v2;
            v2 = std::rotl(v2, 32);
        }
    }
    void Absorb(std::uint64_t word)
    {
        constexpr int kCompressionRounds = 2;
        v3 ^= word;
        Rounds(kCompressionRounds);
        v0 ^= word;
    }
};

NameHashKey DrawKey()
{
    try {
        std::random_device source;
        const auto word = [&source] { return std::uint64_t{source()} << 32 | source(); };
        return {word(), word()};
    } catch (const std::exception &) {
    }
    // Not secret, but it differs from one run to the next, and with it what a name costs.
    const auto now = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const int onTheStack = 0;
    const NameHashKey mixed{now, reinterpret_cast<std::uintptr_t>(&onTheStack) ^
                                     reinterpret_cast<std::uintptr_t>(&DrawKey)};
    return {KeyedHash(mixed, "k0"), KeyedHash(mixed, "k1")};
}

std::uint32_t HashOfSlot(std::uint64_t slot)
{
    return static_cast<std::uint32_t>(slot >> 32);
}

std::size_t RowOfSlot(std::uint64_t slot)
{
    return static_cast<std::size_t>(slot & kRowBits) - 1;
}

} // namespace

NameHashKey NameHashKey::OfProcess()
{
    static const NameHashKey key = DrawKey();
    return key;
}

std::uint64_t KeyedHash(NameHashKey key, std::string_view bytes)
{
    constexpr int kFinalRounds = 4;
    SipState state{key.k0 ^ 0x736f6d6570736575, key.k1 ^ 0x646f72616e646f6d,
                   key.k0 ^ 0x6c7967656e657261, key.k1 ^ 0x7465646279746573};
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8)
        state.Absorb(LittleEndian<std::uint64_t>(bytes.data() + at));
    // The last word holds the bytes that are left and, in its top byte, the length modulo 256.
    state.Absorb(TailWord(bytes.data() + at, bytes.size() - at) | std::uint64_t{bytes.size()}
                                                                      << 56);
    state.v2 ^= 0xff;
    state.Rounds(kFinalRounds);
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

// A series looks for the entries of its step right after saving them, and those are the rows
// added last. Their names are compared before any is hashed; a name is in one row only, so the
// search gives the same either way.
std::optional<HVDataEntry> TableOfContents::Find(std::string_view name) const
{
    constexpr int kRecentRows = 2;
    std::size_t nameEnd = names.size();
    auto row = rows.end();
    for (int back = 0; back < kRecentRows && row != rows.begin(); ++back) {
        --row;
        if (std::string_view(names.data() + row->nameAt, nameEnd - row->nameAt) == name)
            return EntryOf(*row);
        nameEnd = row->nameAt;
    }
    if (slots.empty())
        return std::nullopt;
    const std::uint64_t slot = slots[SlotOf(name, HashOf(name)).slot];
    if (slot == 0)
        return std::nullopt;
    return EntryOf(rows[RowOfSlot(slot)]);
}

// A name that is there already is looked for before the table grows. It keeps its shape, or the
// shape itself changes where no other row has it, or else it takes another. Where memory runs
// short, the table keeps its names and their entries: at most its slots and the room for its names
// have grown.
void TableOfContents::Set(std::string_view name, const HVDataEntry &entry)
{
    const std::uint32_t hash = HashOf(name);
    std::size_t at = slots.empty() ? 0 : SlotOf(name, hash).slot;
    if (!slots.empty() && slots[at] != 0) {
        Row &row = rows[RowOfSlot(slots[at])];
        if (Shape &shape = shapes[row.shape]; shape.rowCount == 1)
            shape = Shape::Of(entry);
        else if (!shape.Fits(entry)) {
            const std::uint32_t taken = TakeShape(entry);
            --shapes[row.shape].rowCount;
            row.shape = taken;
        }
        row.location = entry.location;
        return;
    }
    if (rows.size() >= kRowBits || name.size() > kRowBits - names.size())
        throw std::bad_alloc();
    // No more than three quarters of the slots are taken, so that a search soon meets an empty one.
    if (4 * (rows.size() + 1) > 3 * slots.size()) {
        Grow();
        at = SlotOf(name, hash).slot;
    }
    if (names.capacity() - names.size() < name.size())
        names.reserve(2 * names.capacity() + name.size());
    rows.push_back({entry.location, static_cast<std::uint32_t>(names.size()), 0});
    try {
        rows.back().shape = TakeShape(entry);
    } catch (const std::bad_alloc &) {
        rows.pop_back();
        throw;
    }
    names.append(name);
    slots[at] = std::uint64_t{hash} << 32 | rows.size();
}

void TableOfContents::clear()
{
    slots.clear();
    rows.clear();
    names.clear();
    shapes.clear();
    recentShapes.fill(0);
}

bool TableOfContents::operator==(const TableOfContents &other) const
{
    if (size() != other.size())
        return false;
    for (std::size_t at = 0; at < rows.size(); ++at)
        if (other.Find(NameOf(at)) != EntryOf(rows[at]))
            return false;
    return true;
}

std::size_t TableOfContents::ProbesFor(std::string_view name) const
{
    return slots.empty() ? 0 : SlotOf(name, HashOf(name)).probes;
}

TableOfContents::Search TableOfContents::SlotOf(std::string_view name, std::uint32_t hash) const
{
    const std::size_t mask = slots.size() - 1;
    std::size_t probes = 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask, ++probes) {
        const std::uint64_t slot = slots[at];
        if (slot == 0 || (HashOfSlot(slot) == hash && NameOf(RowOfSlot(slot)) == name))
            return {at, probes};
    }
}

void TableOfContents::Grow()
{
    std::vector<std::uint64_t> larger(slots.empty() ? 16 : 2 * slots.size());
    const std::size_t mask = larger.size() - 1;
    for (const std::uint64_t slot : slots) {
        if (slot == 0)
            continue;
        std::size_t at = HashOfSlot(slot) & mask;
        while (larger[at] != 0)
            at = (at + 1) & mask;
        larger[at] = slot;
    }
    slots = std::move(larger);
}

// Rows share a shape only if their entries came close together, so that finding it takes no more
// than a look into `recentShapes`.
std::uint32_t TableOfContents::TakeShape(const HVDataEntry &entry)
{
    constexpr std::array<std::uint64_t, 5> kFactors{0x9e3779b97f4a7c15, 0xc2b2ae3d27d4eb4f,
                                                    0x165667b19e3779f9, 0xd6e8feb86659fd93,
                                                    0x27d4eb2f165667c5};
    const std::uint64_t mixed = (static_cast<std::uint32_t>(entry.m) * kFactors[0]) ^
                                (static_cast<std::uint32_t>(entry.n) * kFactors[1]) ^
                                (static_cast<std::uint32_t>(entry.o) * kFactors[2]) ^
                                (static_cast<std::uint32_t>(entry.type) * kFactors[3]) ^
                                (static_cast<std::uint64_t>(entry.dataBytes) * kFactors[4]);
    std::uint32_t &recent = recentShapes[(mixed >> 58) % recentShapes.size()];
    // A table that has been moved from has no shapes left for what it recalls.
    if (recent != 0 && recent <= shapes.size() && shapes[recent - 1].Fits(entry)) {
        ++shapes[recent - 1].rowCount;
        return recent - 1;
    }
    shapes.push_back(Shape::Of(entry));
    recent = static_cast<std::uint32_t>(shapes.size());
    return recent - 1;
}

} // namespace HVDetail
