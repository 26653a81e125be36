#pragma once

#include <cstddef>
#include <functional>
#include <string>

/// A step to take once memory is short. It gives true if it gave its empty value.
using ShortStep = std::function<bool()>;

/// False under the address and thread checkers, which map far more than any limit would allow,
/// and where a limit is accepted but not kept, as under an emulator.
bool CanLimitAddressSpace();

/// Runs `prepare` in a child process, limits the child's address space to what it then maps and
/// `headroom` bytes more, and takes the step that `prepare` made. Gives what went wrong: nothing if
/// the child ended normally, the step gave its empty value and added one report, which starts with
/// `report`.
std::string WhatFailsShortOfMemory(const std::function<ShortStep()> &prepare, std::size_t headroom,
                                   const std::string &report);
