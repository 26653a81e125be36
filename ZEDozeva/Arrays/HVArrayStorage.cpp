/*
 * Checks the sizes of an array, obtains its memory and releases it again. The constructor
 * allocates first and stores the sizes last, so a refused or failed request leaves them all 0 and
 * the memory null.
 */
#include <ZEDozeva/Arrays/HVArrayStorage.h>
#include <ZEDozeva/Support/HVError.h>

#include <cstdlib>
#include <string>

#include <sys/mman.h>

namespace HVDetail {

namespace {

/// Filling a large fresh buffer is mostly page faults; huge pages spare nearly all of them.
void *Allocate(std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t kHugePageBytes = 2 << 20;
    // From 4 MiB on, the block starts on a 2 MiB boundary, as huge pages need.
    if (bytes >= 2 * kHugePageBytes) {
        void *block = nullptr;
        if (posix_memalign(&block, kHugePageBytes, bytes) != 0)
            return nullptr;
        madvise(block, bytes, MADV_HUGEPAGE);
        return block;
    }
#endif
    return std::malloc(bytes);
}

} // namespace

std::optional<int> ElementCount(std::int64_t m, std::int64_t n, std::int64_t o)
{
    if (m < 0 || n < 0 || o < 0)
        return std::nullopt;
    if (m == 0 || n == 0 || o == 0)
        return 0;
    // Testing each size first keeps m * n below 2^62, and the triple product is formed only once m
    // * n fits an int, so no step overflows 64 bits.
    if (m > INT_MAX || n > INT_MAX || o > INT_MAX || m * n > INT_MAX || m * n * o > INT_MAX)
        return std::nullopt;
    return static_cast<int>(m * n * o);
}

ArrayBuffer::ArrayBuffer(std::int64_t rows, std::int64_t columns, std::int64_t slices,
                         std::size_t width, const char *family)
{
    if (rows <= 0 || columns <= 0 || slices <= 0)
        return;

    const std::optional<int> count = ElementCount(rows, columns, slices);
    if (count && static_cast<std::size_t>(*count) <= PTRDIFF_MAX / width)
        memory.reset(Allocate(*count * width));
    if (!memory) {
        HVErrorMessage(std::string("HVMutable") + family + "Array(m,n,o)",
                       count ? "Could not allocate the array." : "The array is too large.");
        return;
    }

    m = static_cast<int>(rows);
    n = static_cast<int>(columns);
    o = static_cast<int>(slices);
    mn = m * n;
    length = *count;
}

void ArrayBuffer::Free::operator()(void *block) const
{
    // Serves both branches of Allocate, as free also takes posix_memalign blocks.
    std::free(block);
}

} // namespace HVDetail
