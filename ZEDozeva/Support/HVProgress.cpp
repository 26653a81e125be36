#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Support/HVProgress.h>

#include <cmath>
#include <utility>

#include <unistd.h>

using namespace HVDetail;

namespace {

constexpr const char *kFileName = "HVProgress";

/// An earlier file is removed first, so that its writer cannot keep the new one from being made.
HVFile Replacing(const char *name)
{
    unlink(name);
    return {name, HVFile::CreateNew};
}

} // namespace

HVProgress::HVProgress() : file(Replacing(kFileName)) {}

void HVProgress::UpdatePercentage(float fraction)
{
    const int reached = ConvertValue<int>(std::floor(fraction * 100.0 + 0.5));
    if (reached <= percent)
        return;
    const int gained = reached - std::exchange(percent, reached);
    if (!file.IsOpen())
        return;
    for (int i = 0; i < gained; ++i)
        std::fputc('x', file.GetFILE());
    std::fflush(file.GetFILE());
}

void HVProgress::pinfo() const
{
    PrintLine(percent, '%');
}
