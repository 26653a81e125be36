// The job of the surface module as one would write it by hand, for a file of raw numbers: the two
// counts, the number a, the connections and the points. It checks what the module checks: that the
// input is whole, that every connection names a point, and that the output was written in full; a
// point that is not finite is left out of the box.

#include "../Plain.h"

#include <algorithm>
#include <climits>
#include <cmath>

int main()
{
    const PlainFile input = OpenPlain("Input.raw");
    std::size_t counts[2];
    double a;
    if (!input || !std::fread(counts, sizeof counts, 1, input.get()) ||
        !std::fread(&a, sizeof a, 1, input.get()))
        return 1;
    const std::size_t pointCount = counts[0];
    const std::size_t cornerCount = 3 * counts[1];
    const auto connections = ReadLarge<unsigned>(input, cornerCount);
    const auto points = ReadLarge<float>(input, 3 * pointCount);

    // Read as unsigned, a negative number is above every count.
    if (pointCount > UINT_MAX)
        return 1;
    const auto limit = static_cast<unsigned>(pointCount);
    unsigned outside = 0;
    for (std::size_t i = 0; i < cornerCount; ++i)
        outside |= connections[i] >= limit;
    if (outside)
        return 1;

    const auto moved = LargeBuffer<float>(3 * pointCount);
    float box[6] = {INFINITY, -INFINITY, INFINITY, -INFINITY, INFINITY, -INFINITY};
    for (std::size_t i = 0; i < 3 * pointCount; i += 3) {
        float *point = &moved[i];
        point[0] = points[i];
        point[1] = points[i + 1];
        point[2] = static_cast<float>(points[i] * a + points[i + 2]);
        if (!std::isfinite(point[0]) || !std::isfinite(point[1]) || !std::isfinite(point[2]))
            continue;
        for (int axis = 0; axis < 3; ++axis) {
            box[2 * axis] = std::min(box[2 * axis], point[axis]);
            box[2 * axis + 1] = std::max(box[2 * axis + 1], point[axis]);
        }
    }

    PlainFile output = CreatePlain("Output.raw");
    if (!output)
        return 1;
    const bool written =
        std::fwrite(box, sizeof box, 1, output.get()) == 1 &&
        std::fwrite(moved.get(), sizeof(float), 3 * pointCount, output.get()) == 3 * pointCount &&
        std::fwrite(connections.get(), sizeof(unsigned), cornerCount, output.get()) == cornerCount;
    // Like the module, fail when the output is not whole; closing writes what is still buffered.
    return std::fclose(output.release()) == 0 && written ? 0 : 1;
}
