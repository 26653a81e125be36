#pragma once

#include <ZEDozeva/DataFile/HVDataContainerEntry.h>
#include <ZEDozeva/DataFile/HVWire.h>

#include <optional>
#include <string>

/// \file
/// The bytes in which a container sends its content. Numbers are in the sender's byte order.
///
///     transfer:  "HVDataContainerStart", count, entries in name order
///     entry:     name length, name, type, value
///     value:     text length, text      for a string
///                m, n, o, elements      for every other type

namespace HVDetail {

/// Gives what to report if the sink fails ("Socket failed (7)" and the like), after which the
/// stream is of no further use, and null once all is sent. An entry that no receiver would take,
/// such as one without a name, is reported at once and left out. The bytes reach the sink in pieces
/// of up to 64 KiB; a longer text or array goes to it straight from its memory. All the memory that
/// this takes is taken before the first byte is sent.
const char *WriteTransfer(const ByteSink &sink, const ContainerContent &content);

/// Adds the entries of one transfer in either byte order. It reads in large pieces, but never
/// beyond the bytes that the transfer holds by what it has said of itself so far, so that no byte
/// that follows a transfer is taken. The order shows in the count and the first entry that does not
/// read the same in both. A count that is negative in one order only is read in the other; one that
/// is negative in both is reported and gives an empty transfer, which ends there. A transfer that
/// is malformed or cut short gives false and keeps the entries that were complete. It is reported,
/// unless the stream ended before the count.
///
/// Where memory runs short, `content` stays as it was: either this throws `std::bad_alloc`, or an
/// array for which there was no memory has been reported, and it gives false.
bool ReadTransfer(const ByteStream &stream, ContainerContent &content);

} // namespace HVDetail
