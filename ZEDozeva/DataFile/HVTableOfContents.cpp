#include <ZEDozeva/DataFile/HVTableOfContents.h>

#include <cstring>
#include <new>

namespace HVDetail {

namespace {

constexpr std::uint64_t kRowBits = 0xffffffff;

// Eight bytes at a time, and then the rest, each piece stirred in by a multiplication. A product
// carries a byte only upwards, so the upper half is folded down and multiplied once more before it
// is taken: the slot comes from the lowest bits. A name is short, and every save hashes one.
std::uint32_t HashOf(std::string_view name)
{
    constexpr std::uint64_t kFactor = 0x9e3779b97f4a7c15;
    const auto stir = [](std::uint64_t hash) {
        hash *= kFactor;
        return hash ^ hash >> 32;
    };
    std::uint64_t hash = name.size();
    std::size_t at = 0;
    for (; at + 8 <= name.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + at, 8);
        hash = stir(hash ^ word);
    }
    // The leading one marks where the rest begins, so that zero bytes count.
    std::uint64_t rest = 1;
    for (; at < name.size(); ++at)
        rest = rest << 8 | static_cast<unsigned char>(name[at]);
    return static_cast<std::uint32_t>(stir(stir(hash ^ rest)) >> 32);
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

// A name that is there already is looked for before the table grows. It keeps its shape, or the
// shape itself changes where no other row has it, or else it takes another. Where memory runs
// short, the table keeps its names and their entries: at most its slots and the room for its names
// have grown.
void TableOfContents::Set(std::string_view name, const HVDataEntry &entry)
{
    const std::uint32_t hash = HashOf(name);
    std::size_t at = slots.empty() ? 0 : SlotOf(name, hash);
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
        at = SlotOf(name, hash);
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
