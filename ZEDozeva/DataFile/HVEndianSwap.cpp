/*
 * Reverses the bytes of each number in a buffer, where every entry point picks a fixed width and
 * ends in the same loop.
 */
#include <ZEDozeva/DataFile/HVEndianSwap.h>

namespace {

/// With the width known at compile time the loop becomes the processor's byte swap.
template <std::size_t width>
void ReverseGroupsOf(std::span<std::byte> bytes)
{
    // An incomplete group at the end stays as it is: of 10 bytes at width 4, the last two do not
    // move.
    for (std::size_t at = 0; at + width <= bytes.size(); at += width)
        std::reverse(bytes.data() + at, bytes.data() + at + width);
}

template <int width>
void SwapBuffer(unsigned char *data, int length)
{
    // Testing for a positive length first keeps a negative one from turning into a huge span size.
    if (length > 0 && length % width == 0)
        ReverseGroupsOf<width>(std::as_writable_bytes(std::span(data, length)));
}

template <int width>
void SwapByteArray(HVMutableUCharArray &bytes, const char *location, const char *message)
{
    // The first dimension counts, not the total: 6 by 2 bytes at width 4 are refused although 12
    // is divisible by 4.
    if (bytes.m() % width != 0)
        return HVErrorMessage(location, message);
    SwapBuffer<width>(bytes.Pointer(), bytes.Length());
}

} // namespace

void HVDetail::ReverseGroups(std::span<std::byte> bytes, int width)
{
    // Other widths, 1 among them, change nothing.
    if (width == 2)
        ReverseGroupsOf<2>(bytes);
    else if (width == 4)
        ReverseGroupsOf<4>(bytes);
    else if (width == 8)
        ReverseGroupsOf<8>(bytes);
}

void HVSwap2Bytes(unsigned char *data, int length)
{
    SwapBuffer<2>(data, length);
}

void HVSwap4Bytes(unsigned char *data, int length)
{
    SwapBuffer<4>(data, length);
}

void HVSwap8Bytes(unsigned char *data, int length)
{
    SwapBuffer<8>(data, length);
}

void HVSwap10Bytes(unsigned char *data, int length)
{
    SwapBuffer<10>(data, length);
}

void Swap2Bytes(HVMutableUCharArray &bytes)
{
    SwapByteArray<2>(bytes, "Swap2Bytes(UCharArray)", "First array dimension needs to be even.");
}

void Swap4Bytes(HVMutableUCharArray &bytes)
{
    SwapByteArray<4>(bytes, "Swap4Bytes(UCharArray)",
                     "First array dimension needs to be divisible by 4.");
}

void Swap8Bytes(HVMutableUCharArray &bytes)
{
    SwapByteArray<8>(bytes, "Swap8Bytes(UCharArray)",
                     "First array dimension needs to be divisible by 8.");
}
