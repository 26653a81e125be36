#pragma once

#include <ZEDozeva/DataFile/HVDataContainer.h>

/// \file
/// The content of a storage in a form that any bytes are, and in which a small change of the bytes
/// is a small change of one entry. A file format would turn most mutations away at its own checks,
/// before a variable's reader sees them.
///
///     entry:   name, a space, a type byte, the value, the byte 0xff
///     value:   its characters                    for a string
///              m, n, o, and then the numbers     for an array
///     number:  one byte for a small or an awkward one; 0xfe and the eight bytes of any other
///
/// The numbers are repeated or dropped to fill the array.

std::string Encoded(const HVDataContainer &content);
HVDataContainer Decoded(std::string_view bytes);
