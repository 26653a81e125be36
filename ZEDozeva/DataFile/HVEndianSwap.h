#pragma once

#include <ZEDozeva/Arrays/HVUCharArray.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <span>

/// \file
/// Reversing the byte order of numbers, in place.

/// Takes the buffer as numbers of 2, 4, 8 or 10 bytes. It is left alone if it ends inside one.
void HVSwap2Bytes(unsigned char *data, int length);
void HVSwap4Bytes(unsigned char *data, int length);
void HVSwap8Bytes(unsigned char *data, int length);
void HVSwap10Bytes(unsigned char *data, int length);

/// The same for raw numbers in a byte array. If its columns end inside a number, that is reported
/// and nothing changes.
void Swap2Bytes(HVMutableUCharArray &bytes);
void Swap4Bytes(HVMutableUCharArray &bytes);
void Swap8Bytes(HVMutableUCharArray &bytes);

namespace HVDetail {

inline constexpr bool kMachineIsBigEndian = std::endian::native == std::endian::big;

/// Reverses the bytes of each element, for elements of 1, 2, 4 or 8 bytes.
void ReverseGroups(std::span<std::byte> bytes, int width);

/// Takes a number from the bytes of a file or a peer. `swap` says that their order is not ours.
template <class T>
T LoadNumber(const void *bytes, bool swap)
{
    std::byte copy[sizeof(T)];
    std::memcpy(copy, bytes, sizeof copy);
    if (swap)
        std::ranges::reverse(copy);
    T number;
    std::memcpy(&number, copy, sizeof copy);
    return number;
}

/// Puts a number into the bytes for a file or a peer, at `bytes`, and gives the end of it.
template <class T>
char *StoreNumber(char *bytes, T number, bool swap)
{
    std::memcpy(bytes, &number, sizeof number);
    if (swap)
        std::reverse(bytes, bytes + sizeof number);
    return bytes + sizeof number;
}

/// Appends a number to the bytes for a file or a peer.
template <class T>
void AppendNumber(std::string &bytes, T number, bool swap)
{
    char copy[sizeof(T)];
    StoreNumber(copy, number, swap);
    bytes.append(copy, sizeof copy);
}

} // namespace HVDetail

template <HVDetail::OneOf<double, float, int, short, unsigned short> T>
void SwapEndian(HVMutableArray<T> &array)
{
    HVDetail::ReverseGroups(std::as_writable_bytes(std::span(array.begin(), array.end())),
                            sizeof(T));
}
