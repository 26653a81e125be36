/*
 * Keeps one process-wide copy of the command line, which the setter fills and each query searches
 * afresh, without locking.
 */
#include <ZEDozeva/Support/HVArguments.h>
#include <ZEDozeva/Support/HVError.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// Initialized at compile time, so constructors of static objects can already use it.
constinit std::vector<std::string> HVInputArgumentList;

auto FindFlag(const std::string &flag)
{
    return std::ranges::find(HVInputArgumentList, '-' + flag);
}

} // namespace

void HVSetArguments(int argc, const char *const *argv)
{
    HVInputArgumentList.clear();
    for (int i = 1; i < argc; ++i)
        HVInputArgumentList.emplace_back(argv[i]);
}

int HVHowManyArguments()
{
    return static_cast<int>(HVInputArgumentList.size());
}

std::string HVGetArgumentNumber(int number)
{
    if (number < 0 || number >= HVHowManyArguments()) {
        HVErrorMessage("HVGetArgumentNumber(number)", "number out of bounds.");
        return {};
    }
    return HVInputArgumentList[number];
}

bool HVArgumentIncludesFlag(const std::string &flag)
{
    return FindFlag(flag) != HVInputArgumentList.end();
}

std::string HVArgumentFlagEntry(const std::string &flag)
{
    const auto found = FindFlag(flag);
    // The distance is 0 for a missing flag and 1 for one that comes last, so found[1] is read only
    // when an argument follows.
    if (HVInputArgumentList.end() - found < 2 || found[1].starts_with('-'))
        return {};
    return found[1];
}

int HVArgumentIntegerEntry(const std::string &flag)
{
    // strtol stops at the first non-digit, so "12abc" gives 12, and saturates at the range of
    // long, which may exceed that of int.
    const long number = std::strtol(HVArgumentFlagEntry(flag).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
}
