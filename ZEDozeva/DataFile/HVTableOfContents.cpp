#include <ZEDozeva/DataFile/HVTableOfContents.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace HVDetail {

namespace {

constexpr std::uint64_t kRowBits = 0xffffffff;

// Eight bytes at a time, and then the rest, each piece stirred in by a multiplication whose upper
// half keeps the most of it. A name is short, and every save hashes one.
std::uint32_t HashOf(std::string_view name)
{
    constexpr std::uint64_t kFactor = 0x9e3779b97f4a7c15;
    std::uint64_t hash = name.size();
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, 8);
        hash = (hash ^ word) * kFactor;
        hash ^= hash >> 29;
    }
    std::uint64_t rest = 0;
    for (; at < name.size(); ++at)
        rest = rest << 8 | static_cast<unsigned char>(name[at]);
    hash = (hash ^ rest) * kFactor;
    return static_cast<std::uint32_t>(hash >> 32);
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

std::optional<HVDataEntry> TableOfContents::Find(std::string_view name) const
{
    if (slots.empty())
        return std::nullopt;
    const std::uint64_t slot = slots[SlotOf(name, HashOf(name))];
    if (slot == 0)
        return std::nullopt;
    return EntryOf(rows[RowOfSlot(slot)]);
}

// A name that is there already takes no memory but perhaps a shape, so it is looked for before the
// table grows. Where memory runs short, the table keeps its names and their entries: at most its
// slots have grown, and it has a shape that no row uses.
void TableOfContents::Set(std::string_view name, const HVDataEntry &entry)
{
    const std::uint32_t hash = HashOf(name);
    std::size_t at = slots.empty() ? 0 : SlotOf(name, hash);
    if (!slots.empty() && slots[at] != 0) {
        const std::uint32_t shape = ShapeOf(entry);
        Row &row = rows[RowOfSlot(slots[at])];
        row.location = entry.location;
        row.shape = shape;
        return;
    }
    if (rows.size() >= kRowBits || name.size() > kRowBits - names.size())
        throw std::bad_alloc();
    // No more than three quarters of the slots are taken, so that a search soon meets an empty one.
    if (4 * (rows.size() + 1) > 3 * slots.size()) {
        Grow();
        at = SlotOf(name, hash);
    }
    if (names.capacity() - names.size() < name.size())
        names.reserve(2 * names.capacity() + name.size());
    const std::uint32_t shape = ShapeOf(entry);
    rows.push_back({entry.location, static_cast<std::uint32_t>(names.size()), shape});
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

std::size_t TableOfContents::SlotOf(std::string_view name, std::uint32_t hash) const
{
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots[at];
        if (slot == 0 || (HashOfSlot(slot) == hash && NameOf(RowOfSlot(slot)) == name))
            return at;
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

std::uint32_t TableOfContents::ShapeOf(const HVDataEntry &entry)
{
    const Shape shape{entry.m, entry.n, entry.o, entry.type, entry.dataBytes};
    const std::uint64_t mixed =
        (std::uint64_t{static_cast<std::uint32_t>(shape.m)} * 0x9e3779b97f4a7c15U) ^
        (std::uint64_t{static_cast<std::uint32_t>(shape.n)} * 0xc2b2ae3d27d4eb4fU) ^
        (std::uint64_t{static_cast<std::uint32_t>(shape.o)} * 0x165667b19e3779f9U) ^
        (std::uint64_t{static_cast<std::uint32_t>(shape.type)} * 0xd6e8feb86659fd93U) ^
        (static_cast<std::uint64_t>(shape.dataBytes) * 0x27d4eb2f165667c5U);
    std::uint32_t &recent = recentShapes[(mixed >> 58) % recentShapes.size()];
    if (recent != 0 && shapes[recent - 1] == shape)
        return recent - 1;
    shapes.push_back(shape);
    recent = static_cast<std::uint32_t>(shapes.size());
    return recent - 1;
}

} // namespace HVDetail
