#pragma once

#include <ZEDozeva/Arrays/HVIntArray.h>

#include <span>
#include <string>

namespace HVDetail {

/// Strings back to back, each followed by a zero byte, and the position at which each starts.
template <class Character>
struct PackedStrings {
    HVArray<Character> characters;
    HVIntArray offsets;
};

/// Both arrays are columns, or both are empty.
template <class Character>
PackedStrings<Character> PackStrings(std::span<const std::string> strings)
{
    std::int64_t total = 0;
    for (const std::string &text : strings)
        total += std::ssize(text) + 1;
    HVMutableArray<Character> characters(total);
    HVMutableIntArray offsets(std::ssize(strings));
    if (characters.IsEmpty() || offsets.IsEmpty())
        return {};

    int *offset = offsets.begin();
    Character *to = characters.begin();
    for (const std::string &text : strings) {
        *offset++ = static_cast<int>(to - characters.begin());
        to = std::copy_n(text.c_str(), text.size() + 1, to);
    }
    return {characters, offsets};
}

} // namespace HVDetail
