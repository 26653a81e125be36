#pragma once

#include <ZEDozeva/Arrays/HVElement.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace HVDetail {

/// m·n·o, or nothing if a size is negative or the product does not fit in an int.
std::optional<int> ElementCount(std::int64_t m, std::int64_t n = 1, std::int64_t o = 1);

/// The sizes and the memory of an array, whatever its element type.
class ArrayBuffer {
public:
    ArrayBuffer(std::int64_t rows, std::int64_t columns, std::int64_t slices, std::size_t width,
                const char *family);

    int m = 0;
    int n = 0;
    int o = 0;
    int mn = 0;
    int length = 0;

protected:
    struct Free {
        void operator()(void *block) const;
    };
    std::unique_ptr<void, Free> memory;
};

} // namespace HVDetail

/// The record that the handles of one array share. Its sizes are all positive or all 0, and they
/// never change. Entry (i, j, k) lies at i + j·m + k·mn.
template <class T>
class HVArrayStorage : public HVDetail::ArrayBuffer {
public:
    /// The entries are not initialised.
    HVArrayStorage(std::int64_t m, std::int64_t n, std::int64_t o)
        : ArrayBuffer(m, n, o, sizeof(T), HVDetail::kFamilyName<T>)
    {}

    /// Null when there are no entries.
    T *Data() const { return static_cast<T *>(memory.get()); }

    /// The number of writable handles. Only the double family keeps it.
    std::atomic<int> mutableReferences = 0;
};
