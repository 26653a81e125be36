#pragma once

#include <ZEDozeva/Variables/Support/HVSaveInfo.h>

#include "Entries.h"
#include "Target.h"

/// \file
/// What the targets for variables share. The first byte of an input picks a type, and the others
/// are entries (see Entries.h) from which two values of that type are read, as "a" and "b".

struct VariableType {
    /// Each holds two sound values.
    std::vector<HVDataContainer> samples;
    std::function<void(const HVDataStorage &)> exercise;
};

/// All that needs no knowledge of the type: prints the value, measures it and saves it again.
template <class T>
void Use(const T &value)
{
    if constexpr (requires { value.pinfo(); })
        value.pinfo();
    if constexpr (requires { value.pall(); })
        value.pall();
    if constexpr (requires { BoundingBox(value); })
        BoundingBox(value).pinfo();
    if constexpr (requires { ValueRange(value); })
        ValueRange(value).pinfo();
    HVDetail::SavedForm::Of(value);
}

template <class T>
void Use(const T &a, const auto &b, const auto &...more)
{
    Use(a);
    Use(b, more...);
}

template <class T>
HVList<T> ListOfBoth(const T &a, const T &b)
{
    return HVDetail::ListOf(std::vector{a, b});
}

/// `samples` are taken two by two. `algorithms` is given the values in either order. Values
/// that `isOnlySlow` picks are read and not used.
template <class T>
VariableType TypeOf(const std::vector<T> &samples,
                    std::type_identity_t<void (*)(const T &, const T &)> algorithms = nullptr,
                    std::type_identity_t<bool (*)(const T &)> isOnlySlow = nullptr)
{
    VariableType type;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        HVDataContainer &storage = type.samples.emplace_back();
        Write(storage, "a", samples[i]);
        Write(storage, "b", samples[std::min(i + 1, samples.size() - 1)]);
    }
    type.exercise = [algorithms, isOnlySlow, first = samples[0]](const HVDataStorage &storage) {
        T a = first, b = first;
        Read(storage, "a", a);
        Read(storage, "b", b);
        if (isOnlySlow && (isOnlySlow(a) || isOnlySlow(b)))
            return;
        Use(a, b);
        if constexpr (requires { a == b; })
            static_cast<void>(a == b);
        if (algorithms) {
            algorithms(a, b);
            algorithms(b, a);
        }
    };
    return type;
}

std::vector<std::string> SeedsOf(const std::vector<VariableType> &types);
void ExerciseOneOf(const std::vector<VariableType> &types, std::string_view input);

/// Arrays report an access out of range, and so hide it from the sanitizer.
void RequireNoAccessOutOfRange();
