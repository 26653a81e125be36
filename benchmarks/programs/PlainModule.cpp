// The job of the surface module as one would write it by hand, for a file of raw numbers: the two
// counts, the number a, the connections and the points.

#include "../Plain.h"

#include <algorithm>
#include <cmath>

int main()
{
    const PlainFile input = OpenPlain("Input.raw");
    std::size_t counts[2];
    double a;
    if (!std::fread(counts, sizeof counts, 1, input.get()) ||
        !std::fread(&a, sizeof a, 1, input.get()))
        return 1;
    const std::size_t pointCount = counts[0];
    const std::size_t cornerCount = 3 * counts[1];
    const auto connections = ReadLarge<unsigned>(input, cornerCount);
    const auto points = ReadLarge<float>(input, 3 * pointCount);

    unsigned highest = 0;
    for (std::size_t i = 0; i < cornerCount; ++i)
        highest = std::max(highest, connections[i]);
    if (highest >= pointCount)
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

    const PlainFile output = CreatePlain("Output.raw");
    std::fwrite(box, sizeof box, 1, output.get());
    std::fwrite(moved.get(), sizeof(float), 3 * pointCount, output.get());
    std::fwrite(connections.get(), sizeof(unsigned), cornerCount, output.get());
}
