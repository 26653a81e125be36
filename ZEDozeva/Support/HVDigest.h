#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace HVDetail {

/// A 128-bit digest of a run of bytes, for telling whether data has changed since it was last
/// seen. Runs of equal length that differ only within one aligned block of 16 bytes always have
/// different digests; other changes go unseen only by chance, on the order of once in 2^128. It is
/// no defence against data made on purpose to collide, and it differs between byte orders.
class Digest {
public:
    using Value = std::array<std::uint64_t, 2>;

    Digest &Add(std::span<const std::byte> bytes);
    template <class Number>
    requires std::is_arithmetic_v<Number> Digest &Add(Number number)
    {
        return Add(std::as_bytes(std::span(&number, 1)));
    }

    /// Of all that was added so far; more may follow.
    Value Result() const;

private:
    /// Four lanes of 16 bytes each take every fourth block, so that their multiplications overlap.
    static constexpr std::size_t kLanes = 4;
    static constexpr std::size_t kBlockBytes = 16;
    static constexpr std::size_t kStripeBytes = kLanes * kBlockBytes;

    void AbsorbStripe(const std::byte *stripe);

    std::array<Value, kLanes> lanes{{{0x243F6A8885A308D3, 0x13198A2E03707344},
                                     {0xA4093822299F31D0, 0x082EFA98EC4E6C89},
                                     {0x452821E638D01377, 0xBE5466CF34E90C6C},
                                     {0xC0AC29B7C97C50DD, 0x3F84D5B5B5470917}}};
    std::array<std::byte, kStripeBytes> pending{};
    std::size_t pendingBytes = 0;
    std::uint64_t total = 0;
};

} // namespace HVDetail
