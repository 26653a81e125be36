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

/// What a child left that took a step short of memory.
struct ShortRun {
    /// Empty if the child ended normally; else how it ended.
    std::string fault;
    /// What the step wrote into its reply.
    std::string reply;
    /// The lines that the child wrote to its standard error stream.
    int errorLines = 0;
};

/// The step of `RunShortOfMemory`: it writes into a reply that already has its full size.
using ShortRunStep = std::function<void(std::string &reply)>;

/// Runs `prepare` in a child process, limits the child's address space to what it then maps and
/// `headroom` bytes more, takes all the heap that it can, gives back at least `spare` bytes of it,
/// and takes the step that `prepare` made.
ShortRun RunShortOfMemory(const std::function<ShortRunStep()> &prepare, std::size_t headroom,
                          std::size_t spare, std::size_t replyBytes);
