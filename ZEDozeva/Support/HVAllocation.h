#pragma once

#include <memory>
#include <new>
#include <optional>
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
bool Allocating(std::string_view location, Step &&step)
{
    return TryAllocating(std::forward<Step>(step)) || RefuseForMemory(location);
}

/// Runs the body of a public operation, which gives nothing or, if it runs out of memory anywhere,
/// reports that from `location`. Whatever the body had reported or changed before stays.
template <class Step>
void Guarded(std::string_view location, Step &&step)
{
    Allocating(location, std::forward<Step>(step));
}

/// As above, for a body that gives a result: a copy of `fallback`, the operation's neutral one, if
/// memory runs out. The copy must take no memory: a value whose copies share what it holds is
/// passed as its `EmptyValue`, since making an empty one for each call could itself run out.
template <class Step, class Result = std::invoke_result_t<Step>>
Result Guarded(std::string_view location, Step &&step, const std::type_identity_t<Result> &fallback)
{
    std::optional<Result> result;
    if (Allocating(location, [&] { result.emplace(std::forward<Step>(step)()); }))
        return std::move(*result);
    return fallback;
}

/// The empty value of a type, made before the program starts and never destroyed, so that it is
/// there also for a step that is taken while static objects are destroyed.
template <class T>
class NeverDestroyed {
public:
    NeverDestroyed() { std::construct_at(&value); }
    NeverDestroyed(const NeverDestroyed &) = delete;
    NeverDestroyed &operator=(const NeverDestroyed &) = delete;
    ~NeverDestroyed() {}

    const T &Value() const { return value; }

private:
    union {
        T value;
    };
};

template <class T>
inline const NeverDestroyed<T> kEmptyValue;

template <class T>
const T &EmptyValue()
{
    return kEmptyValue<T>.Value();
}

/// A string of the text; the empty string if there is no memory for it, which is reported.
std::string TextOf(std::string_view text, const char *location);

} // namespace HVDetail
