#pragma once

#include <string>

/// \file
/// The command line of the process. Arguments are numbered from 0, behind the program's own name,
/// and flags are asked for without their dash.

/// Records the arguments of `main`, replacing any recorded before.
void HVSetArguments(int argc, const char *const *argv);

int HVHowManyArguments();

/// A number out of bounds is reported and gives the empty text.
std::string HVGetArgumentNumber(int number);

bool HVArgumentIncludesFlag(const std::string &flag);

/// The argument behind the first occurrence of the flag, or the empty text. An argument that starts
/// with a dash is never an entry, so a negative number cannot be one.
std::string HVArgumentFlagEntry(const std::string &flag);

/// The leading decimal number of the flag's entry, clamped to the range of int; 0 if there is none.
int HVArgumentIntegerEntry(const std::string &flag);
