/*
 * Wraps stdio streams and aligned heap blocks in owners that release them at the end of their
 * scope. A stream that cannot be opened comes back as null for the caller to test, while a buffer
 * that cannot be allocated or filled aborts the program.
 */
#pragma once

// What hand-written C would use, for the plain side of a comparison.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <sys/mman.h>

struct Release {
    // A FILE pointer matches this overload exactly. Without it, the pointer would convert to void
    // * and go to `free`.
    void operator()(std::FILE *stream) const { std::fclose(stream); }
    void operator()(void *block) const { std::free(block); }
};
using PlainFile = std::unique_ptr<std::FILE, Release>;
template <class T>
using PlainBuffer = std::unique_ptr<T[], Release>;

inline PlainFile OpenPlain(const std::string &path)
{
    return PlainFile(std::fopen(path.c_str(), "rb"));
}

inline PlainFile CreatePlain(const std::string &path)
{
    std::remove(path.c_str());
    return PlainFile(std::fopen(path.c_str(), "wb"));
}

/// Fresh memory, advised for huge pages.
template <class T>
PlainBuffer<T> LargeBuffer(std::size_t count)
{
    void *block = nullptr;
    // The alignment is 2 MiB, so a huge page of that size can start at the first byte.
    if (posix_memalign(&block, 2 << 20, count * sizeof(T)) != 0)
        std::abort();
#ifdef MADV_HUGEPAGE
    madvise(block, count * sizeof(T), MADV_HUGEPAGE);
#endif
    return PlainBuffer<T>(static_cast<T *>(block));
}

template <class T>
PlainBuffer<T> ReadLarge(const PlainFile &file, std::size_t count)
{
    PlainBuffer<T> buffer = LargeBuffer<T>(count);
    if (std::fread(buffer.get(), sizeof(T), count, file.get()) != count)
        std::abort();
    return buffer;
}
