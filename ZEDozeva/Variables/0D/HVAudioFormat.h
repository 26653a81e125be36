#pragma once

#include <ZEDozeva/Arrays/HVCharArray.h>
#include <ZEDozeva/Arrays/HVIntArray.h>
#include <ZEDozeva/Arrays/HVShortIntArray.h>
#include <ZEDozeva/Arrays/HVUCharArray.h>
#include <ZEDozeva/DataFile/HVEndianSwap.h>

#include <cstdint>
#include <cstdio>
#include <memory>

/// \file
/// What the reader and the writer of AIFF files agree on.
///
/// A file is a "FORM" chunk of the type "AIFF". A chunk is an identifier of four characters, a
/// 32-bit size and that many bytes. Inside the form, "COMM" holds the channels, the frames, the
/// bits per sample and the rate; "SSND" holds an offset, a block size and the frames.

namespace HVDetail {

/// Every number in a file is big-endian.
inline constexpr bool kSwapAiff = !kMachineIsBigEndian;

inline constexpr int kAiffChunkHeaderBytes = 8;
inline constexpr int kAiffCommonBytes = 18;

/// The rate is an 80-bit number: a sign, 15 bits of exponent and a 64-bit significand.
inline constexpr int kAiffExponentBias = 16383;

/// An array of unsigned bytes holds frames as they are stored; the others hold samples.
template <class T>
inline constexpr bool kIsRawAudio = std::same_as<T, unsigned char>;

/// Whether a column of the array has as many entries as a frame needs.
template <class T>
bool HasRowsFor(const HVArray<T> &samples, int channels, int bitsPerSample)
{
    return kIsRawAudio<T> ? channels * bitsPerSample == std::int64_t{CHAR_BIT} * samples.m()
                          : channels == samples.m();
}

template <class T>
bool HasWidthFor(int bitsPerSample)
{
    return kIsRawAudio<T> || bitsPerSample == int{CHAR_BIT * sizeof(T)};
}

struct CloseAudioStream {
    void operator()(std::FILE *stream) const { std::fclose(stream); }
};
using AudioStream = std::unique_ptr<std::FILE, CloseAudioStream>;

} // namespace HVDetail
