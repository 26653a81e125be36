/*
 * Turns numbers into text by standard formatting.
 */
#include <ZEDozeva/Support/HVUtilities.h>

#include <cstdio>

std::string HVInt2String(int number)
{
    return std::to_string(number);
}

std::string HVFloat2StringShort(double number)
{
    // Long results such as "-1.23457e-308" take 13 characters and the null.
    char text[20];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}
