#pragma once

#include <iostream>
#include <string>

/// \file
/// The pieces from which reports and the lines of `pinfo` are put together.

namespace HVDetail {

/// Prints one line on `std::cerr`.
template <class... Pieces>
void PrintLine(const Pieces &...pieces)
{
    (std::cerr << ... << pieces) << std::endl;
}

/// Numbers that print as "(1, 2, 3)".
template <class T, std::size_t count>
struct Tuple {
    friend std::ostream &operator<<(std::ostream &out, const Tuple &tuple)
    {
        for (std::size_t i = 0; i < count; ++i)
            out << (i == 0 ? "(" : ", ") << tuple.numbers[i];
        return out << ")";
    }

    T numbers[count];
};

template <class T, class... Others>
Tuple<T, 1 + sizeof...(Others)> InParentheses(T first, Others... others)
{
    return {{first, others...}};
}

inline std::string Quoted(const std::string &text)
{
    return '"' + text + '"';
}

/// "1 point", "2 points".
inline std::string Counted(int count, const std::string &noun)
{
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

} // namespace HVDetail
