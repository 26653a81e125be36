#pragma once

#include <iostream>
#include <string>

namespace HVDetail {

/// Writes the pieces and a line end to the standard error stream, as every `pinfo` does.
template <class... Pieces>
void PrintLine(const Pieces &...pieces)
{
    (std::cerr << ... << pieces) << std::endl;
}

/// "1 point", "2 points".
inline std::string Counted(int count, const std::string &noun)
{
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

} // namespace HVDetail
