#pragma once

#include <iostream>

namespace HVDetail {

/// Writes the pieces and a line end to the standard error stream, as every `pinfo` does.
template <class... Pieces>
void PrintLine(const Pieces &...pieces)
{
    (std::cerr << ... << pieces) << std::endl;
}

} // namespace HVDetail
