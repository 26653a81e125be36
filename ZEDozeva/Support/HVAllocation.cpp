/*
 * Turns a failed allocation into a reported line and a neutral result: false, or an empty string.
 */
#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Support/HVError.h>

bool HVDetail::RefuseForMemory(std::string_view location)
{
    ReportLine(location, kNoMemory);
    return false;
}

std::string HVDetail::TextOf(std::string_view text, const char *location)
{
    std::string copy;
    Allocating(location, [&] { copy = text; });
    return copy;
}
