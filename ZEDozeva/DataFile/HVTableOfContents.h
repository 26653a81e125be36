#pragma once

#include <ZEDozeva/DataFile/HVDataEntry.h>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HVDetail {

/// The entries of a binary data file by name. A series adds two at every step, so this is built
/// for adding: the rows stay where they were put, in the order they came, and an open hash table
/// of their positions finds them. A name is never taken out, but the whole table may be cleared.
/// Growing throws `std::bad_alloc` where memory runs short, as the standard containers do.
class TableOfContents {
public:
    using value_type = std::pair<std::string, HVDataEntry>;
    using key_type = std::string;

    /// Nothing if the name is not in the table.
    const HVDataEntry *Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    /// Adds the name, or gives it this entry if it is there already, which takes no memory.
    void Set(std::string_view name, const HVDataEntry &entry);

    void clear();
    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

    /// The same names with the same entries, in whatever order they came.
    bool operator==(const TableOfContents &other) const;

private:
    /// Where the slot of a name is, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view name, std::uint32_t hash) const;
    void Grow();

    /// A slot holds the hash of a name in its upper half and the row's position plus one in its
    /// lower half, so that a search seldom reads a row that does not match. Zero is empty.
    std::vector<std::uint64_t> slots;
    std::deque<value_type> rows;
};

} // namespace HVDetail
