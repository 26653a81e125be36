#include <ZEDozeva/Support/HVDigest.h>

#include <algorithm>
#include <cstring>

namespace HVDetail {

namespace {

/// Odd, with their bits spread evenly, as are the words that break the symmetry between rounds.
constexpr std::uint64_t kMultipliers[] = {0x9E3779B97F4A7C15, 0xC2B2AE3D27D4EB4F,
                                          0xD6E8FEB86659FD93};
constexpr std::uint64_t kOffsets[] = {0x94D049BB133111EB, 0xBF58476D1CE4E5B9, 0x2545F4914F6CDD1D};

/// The two halves of the full product, folded: each bit of the result depends on every bit of a.
std::uint64_t Fold(std::uint64_t a, std::uint64_t multiplier)
{
#ifdef __SIZEOF_INT128__
    __extension__ typedef unsigned __int128 Wide;
    const Wide product = Wide{a} * multiplier;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
#else
    // A 32-bit target has no wider integer: the same product from four of 32 by 32 bits.
    constexpr std::uint64_t kHalf = 0xFFFFFFFF;
    const std::uint64_t low = (a & kHalf) * (multiplier & kHalf);
    const std::uint64_t middle = (a >> 32) * (multiplier & kHalf);
    const std::uint64_t otherMiddle = (a & kHalf) * (multiplier >> 32);
    const std::uint64_t high = (a >> 32) * (multiplier >> 32);
    const std::uint64_t carried = (low >> 32) + (middle & kHalf) + (otherMiddle & kHalf);
    const std::uint64_t lowWord = (carried << 32) | (low & kHalf);
    const std::uint64_t highWord = high + (middle >> 32) + (otherMiddle >> 32) + (carried >> 32);
    return lowWord ^ highWord;
#endif
}

/// Three Feistel rounds. They permute the 128 bits, so two states that differ stay different; and
/// after three, a difference in either half has reached both.
void Mix(Digest::Value &state)
{
    state[1] ^= Fold(state[0] ^ kOffsets[0], kMultipliers[0]);
    state[0] ^= Fold(state[1] ^ kOffsets[1], kMultipliers[1]);
    state[1] ^= Fold(state[0] ^ kOffsets[2], kMultipliers[2]);
}

std::uint64_t Word(const std::byte *bytes)
{
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/// Takes whole stripes of `kLanes` blocks. The lanes are copied in and out, so that they stay in
/// registers although the bytes could alias them.
template <std::size_t kLanes, std::size_t kBlockBytes>
void AbsorbStripes(std::array<Digest::Value, kLanes> &lanes, const std::byte *bytes,
                   std::size_t stripes)
{
    std::array<Digest::Value, kLanes> state = lanes;
    for (std::size_t stripe = 0; stripe < stripes; ++stripe) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const std::byte *block = bytes + (stripe * kLanes + lane) * kBlockBytes;
            state[lane][0] ^= Word(block);
            state[lane][1] ^= Word(block + sizeof(std::uint64_t));
            Mix(state[lane]);
        }
    }
    lanes = state;
}

} // namespace

Digest &Digest::Add(std::span<const std::byte> bytes)
{
    if (bytes.empty())
        return *this;
    total += bytes.size();
    if (pendingBytes > 0) {
        const std::size_t taken = std::min(bytes.size(), kStripeBytes - pendingBytes);
        std::memcpy(pending.data() + pendingBytes, bytes.data(), taken);
        pendingBytes += taken;
        bytes = bytes.subspan(taken);
        if (pendingBytes < kStripeBytes)
            return *this;
        AbsorbStripe(pending.data());
        pendingBytes = 0;
    }
    const std::size_t stripes = bytes.size() / kStripeBytes;
    AbsorbStripes<kLanes, kBlockBytes>(lanes, bytes.data(), stripes);
    bytes = bytes.subspan(stripes * kStripeBytes);
    std::memcpy(pending.data(), bytes.data(), bytes.size());
    pendingBytes = bytes.size();
    return *this;
}

Digest::Value Digest::Result() const
{
    Digest last = *this;
    if (pendingBytes > 0) {
        std::memset(last.pending.data() + pendingBytes, 0, kStripeBytes - pendingBytes);
        last.AbsorbStripe(last.pending.data());
    }
    // The length tells apart runs that the zeros of the last stripe would make equal.
    Value result{total, kLanes};
    for (const Value &lane : last.lanes) {
        result[0] ^= lane[0];
        result[1] ^= lane[1];
        Mix(result);
        Mix(result);
    }
    return result;
}

void Digest::AbsorbStripe(const std::byte *stripe)
{
    AbsorbStripes<kLanes, kBlockBytes>(lanes, stripe, 1);
}

} // namespace HVDetail
