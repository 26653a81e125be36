/*
 * Ties a table of types to the inputs: SeedsOf puts the index of a type before its encoded
 * samples, and ExerciseOneOf takes that byte off to choose the type. Reordering a table therefore
 * changes what stored inputs mean.
 */
#include "Variables.h"

#include <iostream>

std::vector<std::string> SeedsOf(const std::vector<VariableType> &types)
{
    std::vector<std::string> seeds;
    char number = 0;
    for (const VariableType &type : types) {
        for (const HVDataContainer &sample : type.samples)
            seeds.push_back(number + Encoded(sample));
        ++number;
    }
    return seeds;
}

void ExerciseOneOf(const std::vector<VariableType> &types, std::string_view input)
{
    if (input.empty())
        return;
    const HVDataContainer storage = Decoded(input.substr(1));
    if (std::cerr)
        storage.pinfo();
    // The cast keeps the index from being negative: with 4 types, the byte 0xff picks 255 % 4 = 3.
    types[static_cast<unsigned char>(input[0]) % types.size()].exercise(storage);
}

void RequireNoAccessOutOfRange()
{
    for (const std::string &line : HVErrorList()) {
        // A report that quotes the input could contain the searched words by way of the input
        // itself.
        const bool quotesInput = line.find('"') != line.npos;
        Require(quotesInput || line.find(") is not valid, needs to ") == line.npos,
                "no access is out of range");
    }
}
