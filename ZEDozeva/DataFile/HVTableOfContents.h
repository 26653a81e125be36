#pragma once

#include <ZEDozeva/DataFile/HVDataEntry.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HVDetail {

/// The key of the hash that places names in a table of contents.
struct NameHashKey {
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;

    /// Drawn from the system's random source the first time it is asked for, and the same for the
    /// rest of the process. Should that source fail, the clock and where the program was loaded
    /// stand in for it.
    static NameHashKey OfProcess();
};

/// SipHash-2-4 of the bytes: a 64-bit hash that cannot be steered without the key. Words are read
/// in little-endian order on every host, as its definition says.
std::uint64_t KeyedHash(NameHashKey key, std::string_view bytes);

/// The entries of a binary data file by name. A series adds two at every step, so this is built
/// for adding, and kept small, since every page of new memory costs a fault. The rows stay where
/// they were put, in the order they came, and hold no more than an entry's location, where its
/// name begins and its shape. The names lie end to end in one buffer. A shape, the sizes and type
/// that a series repeats at every step, is kept once for the rows of entries that came close
/// together, and counts them. An open hash table of the rows' positions finds them, after a look at
/// the last two rows, which hold what a series has just saved. A name is never taken out, but the
/// whole table may be cleared. Names come from files written elsewhere, perhaps by someone who
/// wants their reader to suffer, so they are hashed with a key that is not known outside the
/// process: nobody can choose names that crowd into one run of slots. Growing throws
/// `std::bad_alloc` where memory runs short, as the standard containers do, and leaves the table as
/// it was.
class TableOfContents {
    /// All of an entry but its location, and how many rows have it.
    struct Shape {
        int m;
        int n;
        int o;
        int type;
        std::int64_t dataBytes;
        std::uint32_t rowCount;

        /// That of the entry, for its row alone.
        static Shape Of(const HVDataEntry &entry)
        {
            return {entry.m, entry.n, entry.o, entry.type, entry.dataBytes, 1};
        }
        bool Fits(const HVDataEntry &entry) const
        {
            return m == entry.m && n == entry.n && o == entry.o && type == entry.type &&
                   dataBytes == entry.dataBytes;
        }
    };

    struct Row {
        std::int64_t location;
        std::uint32_t nameAt;
        std::uint32_t shape;
    };

public:
    using key_type = std::string;
    /// A name, valid until the table next changes, and its entry.
    using value_type = std::pair<std::string_view, HVDataEntry>;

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

    /// Hashes with the key of the process.
    TableOfContents() : TableOfContents(NameHashKey::OfProcess()) {}
    explicit TableOfContents(NameHashKey key) : key(key) {}

    /// Nothing if the name is not in the table.
    std::optional<HVDataEntry> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }

    /// Adds the name, or gives it this entry if it is there already. That takes no memory unless
    /// the name had a shape that other rows share, and the entry's is another.
    void Set(std::string_view name, const HVDataEntry &entry);

    void clear();
    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, rows.size()}; }

    /// The same names with the same entries, in whatever order they came.
    bool operator==(const TableOfContents &other) const;

    /// The slots that a search for the name looks at, the one that ends it included. Adding the
    /// name looked at as many, unless the table has grown since, so their sum over all names
    /// measures the work of filling the table.
    std::size_t ProbesFor(std::string_view name) const;
    /// A name's slot is this, taken modulo the number of slots, which is a power of two; or the
    /// next one that is free.
    std::uint32_t HashOf(std::string_view name) const
    {
        return static_cast<std::uint32_t>(KeyedHash(key, name));
    }

private:
    /// The name of the row at `at`, which ends where the next one begins.
    std::string_view NameOf(std::size_t at) const
    {
        const std::size_t end = at + 1 < rows.size() ? rows[at + 1].nameAt : names.size();
        return {names.data() + rows[at].nameAt, end - rows[at].nameAt};
    }
    HVDataEntry EntryOf(const Row &row) const
    {
        const Shape &shape = shapes[row.shape];
        return {shape.m, shape.n, shape.o, shape.type, row.location, shape.dataBytes};
    }
    value_type RowAt(std::size_t at) const { return {NameOf(at), EntryOf(rows[at])}; }
    struct Search {
        /// Where the slot of a name is, or the empty slot where it would go.
        std::size_t slot;
        std::size_t probes;
    };
    Search SlotOf(std::string_view name, std::uint32_t hash) const;
    void Grow();
    /// The position among `shapes` of the entry's shape, counted for one more row. The shape is
    /// added unless an entry of it came shortly before.
    std::uint32_t TakeShape(const HVDataEntry &entry);

    NameHashKey key;
    /// A slot holds the hash of a name in its upper half and the row's position plus one in its
    /// lower half, so that a search seldom reads a row that does not match. Zero is empty.
    std::vector<std::uint64_t> slots;
    std::deque<Row> rows;
    std::string names;
    std::vector<Shape> shapes;
    /// The positions plus one of the shapes taken last, by a hash of the shape. Zero is empty.
    std::array<std::uint32_t, 64> recentShapes{};
};

} // namespace HVDetail
