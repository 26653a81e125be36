/*
 * Checks that the digest changes with single flipped bits, with the length and with the order of
 * the bytes, that splitting the input over several calls leaves it as it is, and that its values
 * stay fixed. The tests take their bytes from one deterministic pattern, so a failure repeats at
 * the same size and position.
 */
#include <ZEDozeva/Support/HVDigest.h>

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <vector>

using HVDetail::Digest;

namespace {

std::vector<std::byte> Bytes(std::size_t count)
{
    std::vector<std::byte> bytes(count);
    // The factor 37 is odd, so the pattern repeats only after 256 bytes and neighbouring blocks
    // differ. Byte 0 is 11, byte 1 is 48 and byte 7 is 270 - 256 = 14.
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::byte>(i * 37 + 11);
    return bytes;
}

Digest::Value DigestOf(const std::vector<std::byte> &bytes)
{
    return Digest().Add(bytes).Result();
}

// Around the blocks of 16 bytes and the stripes of four blocks.
constexpr std::size_t kSizes[] = {0, 1, 15, 16, 17, 63, 64, 65, 127, 200};

TEST(Digest, EveryBitOfEveryLengthCounts)
{
    std::set<Digest::Value> seen;
    for (const std::size_t size : kSizes) {
        std::vector<std::byte> bytes = Bytes(size);
        EXPECT_TRUE(seen.insert(DigestOf(bytes)).second) << size;
        for (std::size_t i = 0; i < size; ++i) {
            for (int bit = 0; bit < 8; ++bit) {
                // The second exclusive or undoes this one, so an entry differs from the pattern in
                // one bit only. The set spans the sizes, which makes a collision between two
                // lengths fail too.
                bytes[i] ^= std::byte{1} << bit;
                EXPECT_TRUE(seen.insert(DigestOf(bytes)).second) << size << " " << i << " " << bit;
                bytes[i] ^= std::byte{1} << bit;
            }
        }
    }
    // Zeros at the end are not the padding of the last stripe, and order counts.
    for (const std::size_t size : {1, 16, 64})
        EXPECT_NE(DigestOf(std::vector<std::byte>(size)),
                  DigestOf(std::vector<std::byte>(size + 1)));
    std::vector<std::byte> swapped = Bytes(64);
    std::swap_ranges(swapped.begin(), swapped.begin() + 16, swapped.begin() + 16);
    EXPECT_NE(DigestOf(swapped), DigestOf(Bytes(64)));
}

TEST(Digest, DoesNotDependOnHowTheBytesArePassed)
{
    const std::vector<std::byte> bytes = Bytes(300);
    const Digest::Value whole = DigestOf(bytes);
    for (const std::size_t first : {0, 1, 15, 63, 64, 100, 299}) {
        for (const std::size_t second : {0, 1, 64, 130}) {
            const std::span<const std::byte> all(bytes);
            // The end is capped: 299 + 130 gives 300, and the last Add then gets an empty span.
            const std::size_t end = std::min(all.size(), first + second);
            Digest digest;
            digest.Add(all.first(first)).Add(all.subspan(first, end - first));
            // A result taken midway must leave the digest able to go on, since the same object
            // receives the rest below.
            const Digest::Value early = digest.Result();
            EXPECT_EQ(digest.Add(all.subspan(end)).Result(), whole) << first << " " << second;
            EXPECT_EQ(early,
                      end == all.size() ? whole : DigestOf({bytes.begin(), bytes.begin() + end}));
        }
    }
}

TEST(Digest, IsTheSameOnEveryWordSize)
{
    // The words are read in the host's order, so the two byte orders have a value each.
    const Digest::Value expected = std::endian::native == std::endian::little
                                       ? Digest::Value{0x263FE14F37AB0212, 0xCD720FDE6F328BE4}
                                       : Digest::Value{0x1A21E09A43979B97, 0x2EE0ADC6EC97F125};
    EXPECT_EQ(DigestOf(Bytes(200)), expected);
    EXPECT_EQ(DigestOf({}), (Digest::Value{0x6A599F272171FC2C, 0xC599A9CE6CB1FBDE}));
}

} // namespace
