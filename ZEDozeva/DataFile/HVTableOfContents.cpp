#include <ZEDozeva/DataFile/HVTableOfContents.h>

#include <algorithm>
#include <functional>
#include <new>

namespace HVDetail {

namespace {

constexpr std::uint64_t kRowBits = 0xffffffff;

std::uint32_t HashOf(std::string_view name)
{
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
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

const HVDataEntry *TableOfContents::Find(std::string_view name) const
{
    if (slots.empty())
        return nullptr;
    const std::uint64_t slot = slots[SlotOf(name, HashOf(name))];
    return slot == 0 ? nullptr : &rows[RowOfSlot(slot)].entry;
}

// A name that is there already takes no memory, so it is looked for before the table grows. Where
// memory runs short, the table keeps its names and their entries: at most its slots have grown.
void TableOfContents::Set(std::string_view name, const HVDataEntry &entry)
{
    const std::uint32_t hash = HashOf(name);
    std::size_t at = slots.empty() ? 0 : SlotOf(name, hash);
    if (!slots.empty() && slots[at] != 0) {
        rows[RowOfSlot(slots[at])].entry = entry;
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
    rows.push_back(
        {entry, static_cast<std::uint32_t>(names.size()), static_cast<std::uint32_t>(name.size())});
    names.append(name);
    slots[at] = std::uint64_t{hash} << 32 | rows.size();
}

void TableOfContents::clear()
{
    slots.clear();
    rows.clear();
    names.clear();
}

bool TableOfContents::operator==(const TableOfContents &other) const
{
    return size() == other.size() && std::ranges::all_of(rows, [&](const Row &row) {
               const HVDataEntry *found = other.Find(NameOf(row));
               return found && *found == row.entry;
           });
}

std::size_t TableOfContents::SlotOf(std::string_view name, std::uint32_t hash) const
{
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = slots[at];
        if (slot == 0 || (HashOfSlot(slot) == hash && NameOf(rows[RowOfSlot(slot)]) == name))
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

} // namespace HVDetail
