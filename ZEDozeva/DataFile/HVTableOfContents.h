#pragma once

#include <ZEDozeva/DataFile/HVDataEntry.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HVDetail {

/// The entries of a binary data file by name. A series adds two at every step, so this is built
/// for adding, and kept small, since every page of new memory costs a fault: the rows stay where
/// they were put, in the order they came, their names lie end to end in one buffer, and an open
/// hash table of their positions finds them. A name is never taken out, but the whole table may be
/// cleared. Growing throws `std::bad_alloc` where memory runs short, as the standard containers do,
/// and leaves the table as it was.
class TableOfContents {
    struct Row {
        HVDataEntry entry;
        std::uint32_t nameAt;
        std::uint32_t nameLength;
    };

public:
    using key_type = std::string;
    /// A name and its entry, both valid until the table next changes.
    using value_type = std::pair<std::string_view, const HVDataEntry &>;

    class const_iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using value_type = TableOfContents::value_type;
        using difference_type = std::ptrdiff_t;

        const_iterator() = default;
        value_type operator*() const { return table->RowAt(at); }
        auto operator->() const
        {
            struct Arrow {
                value_type row;
                const value_type *operator->() const { return &row; }
            };
            return Arrow{**this};
        }
        const_iterator &operator++()
        {
            ++at;
            return *this;
        }
        const_iterator operator++(int) { return std::exchange(*this, {table, at + 1}); }
        bool operator==(const const_iterator &other) const { return at == other.at; }

    private:
        friend TableOfContents;
        const_iterator(const TableOfContents *table, std::size_t at) : table(table), at(at) {}

        const TableOfContents *table = nullptr;
        std::size_t at = 0;
    };

    /// Nothing if the name is not in the table.
    const HVDataEntry *Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    /// Adds the name, or gives it this entry if it is there already, which takes no memory.
    void Set(std::string_view name, const HVDataEntry &entry);

    void clear();
    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, rows.size()}; }

    /// The same names with the same entries, in whatever order they came.
    bool operator==(const TableOfContents &other) const;

private:
    std::string_view NameOf(const Row &row) const
    {
        return {names.data() + row.nameAt, row.nameLength};
    }
    value_type RowAt(std::size_t at) const { return {NameOf(rows[at]), rows[at].entry}; }
    /// Where the slot of a name is, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view name, std::uint32_t hash) const;
    void Grow();

    /// A slot holds the hash of a name in its upper half and the row's position plus one in its
    /// lower half, so that a search seldom reads a row that does not match. Zero is empty.
    std::vector<std::uint64_t> slots;
    std::deque<Row> rows;
    std::string names;
};

} // namespace HVDetail
