#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

/// \file
/// Memory whose amount a caller or a file decides may not be there. A step that takes such memory
/// runs through one of these; whatever it had taken before it failed is given back.

namespace HVDetail {

/// Runs `step`, and gives false if it could not have the memory it asked for.
template <class Step>
bool TryAllocating(Step &&step)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    } catch (const std::length_error &) {
        return false;
    }
}

/// The message of a step refused for memory.
inline constexpr const char *kNoMemory = "Could not allocate the memory.";

/// Reports "location: Could not allocate the memory.", and gives false.
bool RefuseForMemory(const char *location);

/// As `TryAllocating`, and a failure is reported from `location`.
template <class Step>
bool Allocating(const char *location, Step &&step)
{
    return TryAllocating(std::forward<Step>(step)) || RefuseForMemory(location);
}

/// A string of the text; the empty string if there is no memory for it, which is reported.
std::string TextOf(std::string_view text, const char *location);

} // namespace HVDetail
