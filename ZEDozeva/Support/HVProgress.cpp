#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Support/HVProgress.h>

#include <cmath>
#include <utility>

using namespace HVDetail;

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
