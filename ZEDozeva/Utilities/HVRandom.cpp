/*
 * Seeds, advances, saves and restores the generator's state. A seed fills the words but leaves the
 * position at the end, so the first draw calls Regenerate, which replaces all words in place and
 * sets the position to 0. A saved state is the words together with the position, and both are
 * needed to continue the sequence.
 */
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Utilities/HVRandom.h>

#include <algorithm>
#include <array>

using namespace HVDetail;

namespace {

constexpr unsigned long kDefaultSeed = 5489;

std::uint32_t Low32(unsigned long word)
{
    return static_cast<std::uint32_t>(word);
}

/// The recurrence: the successor of a word, from the word behind it and one further ahead.
unsigned long Twist(unsigned long word, unsigned long next, unsigned long ahead)
{
    const unsigned long joined = (word & 0x80000000) | (next & 0x7fffffff);
    // The negated low bit is a mask of all ones or of none, so only an odd `joined` mixes in the
    // constant.
    return ahead ^ (joined >> 1) ^ (-(joined & 1) & 0x9908b0df);
}

} // namespace

HVRandom::HVRandom(unsigned long seed)
{
    state[0] = Low32(seed);
    for (int i = 1; i < kStateWords; ++i)
        state[i] = Low32(1812433253 * (state[i - 1] ^ (state[i - 1] >> 30)) + i);
}

HVRandom::HVRandom(const unsigned long *state, int position)
    : position(std::clamp(position, 0, kStateWords))
{
    std::transform(state, state + kStateWords, this->state.begin(), Low32);
}

void HVRandom::Regenerate()
{
    constexpr int kAhead = 397;
    constexpr int kBehind = kStateWords - kAhead;
    constexpr int kLast = kStateWords - 1;
    for (int i = 0; i < kBehind; ++i)
        state[i] = Twist(state[i], state[i + 1], state[i + kAhead]);
    // From word 227 on, the word 397 ahead wraps round to i - 227, which the loop above has
    // already replaced, so the passes must run in this order.
    for (int i = kBehind; i < kLast; ++i)
        state[i] = Twist(state[i], state[i + 1], state[i - kBehind]);
    state[kLast] = Twist(state[kLast], state[0], state[kLast - kBehind]);
    position = 0;
}

double HVRandom::UniformHalf53()
{
    const std::uint32_t high = UInteger() >> 5;
    const std::uint32_t low = UInteger() >> 6;
    // The 27 high and 26 low bits form a 53-bit integer, which a double holds exactly; the largest
    // result is 1 - 2^-53.
    return (high * 0x1p26 + low) * 0x1p-53;
}

void Read(const HVDataStorage &storage, const std::string &name, HVRandom &generator)
{
    const HVIntArray saved = storage.ReadIntArray(name);
    const bool isWhole = saved.Length() == HVRandom::kStateWords;
    if (!isWhole)
        HVErrorMessage("Read(HVRandom)", "Invalid length, need to have 624 numbers.");
    const int position = ReadAs<int>(storage, name + "_loc");

    std::array<unsigned long, HVRandom::kStateWords> state{};
    if (isWhole)
        std::copy(saved.begin(), saved.end(), state.begin());
    // A word read as a negative int is widened with its sign; Low32 in the constructor cuts it
    // back to 32 bits.
    generator = isWhole ? HVRandom(state.data(), position) : HVRandom(kDefaultSeed);
}

void Write(HVDataStorage &storage, const std::string &name, const HVRandom &generator)
{
    WriteGuarded([&] {
        Write(storage, name + "_loc", static_cast<double>(generator.Position()));
        Write(storage, name, ArrayFrom<int>(generator.mtPointer(), HVRandom::kStateWords));
    });
}
