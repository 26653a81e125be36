#pragma once

#include <functional>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

/// The lines that `action` adds to the error list. A test fails if anything is reported outside
/// such a call, so silence needs no assertion.
Lines ReportsOf(const std::function<void()> &action);

/// What `action` writes to the standard error stream.
std::string PrintedBy(const std::function<void()> &action);

template <class T>
std::string InfoOf(const T &value)
{
    return PrintedBy([&] { value.pinfo(); });
}

template <class T>
std::string AllOf(const T &value)
{
    return PrintedBy([&] { value.pall(); });
}
