#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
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

/// Reports "location: Could not allocate the memory.", and gives false. Takes no memory but that
/// of the line in the error list, and never throws.
bool RefuseForMemory(std::string_view location);

/// As `TryAllocating`, and a failure is reported from `location`.
template <class Step>
bool Allocating(const char *location, Step &&step)
{
    return TryAllocating(std::forward<Step>(step)) || RefuseForMemory(location);
}

/// Runs the body of a public operation and gives its result or, if it runs out of memory anywhere,
/// reports that from `location` and gives the empty value of the result's type, which is made only
/// then. Whatever the body had reported or changed before stays.
template <class Step, class Result = std::invoke_result_t<Step>>
Result Guarded(std::string_view location, Step &&step)
{
    try {
        return std::forward<Step>(step)();
    } catch (const std::bad_alloc &) {
    } catch (const std::length_error &) {
    }
    RefuseForMemory(location);
    return Result();
}

/// As above, with `fallback` as the operation's neutral result.
template <class Step, class Result = std::invoke_result_t<Step>>
Result Guarded(std::string_view location, Step &&step, std::type_identity_t<Result> fallback)
{
    try {
        return std::forward<Step>(step)();
    } catch (const std::bad_alloc &) {
    } catch (const std::length_error &) {
    }
    RefuseForMemory(location);
    return fallback;
}

/// A string of the text; the empty string if there is no memory for it, which is reported.
std::string TextOf(std::string_view text, const char *location);

} // namespace HVDetail
