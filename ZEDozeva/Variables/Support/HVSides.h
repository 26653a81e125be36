#pragma once

#include <ZEDozeva/Arrays/HVIntArray.h>

/// \file
/// Neighbour tables. A table has the shape of the connections: one column for each triangle or
/// tetrahedron and one row for each of its sides. The code of a side is its position in the table,
/// and its entry is the code of the side that lies against it.

namespace HVDetail {

/// The entry of a side that has no neighbour.
inline constexpr int kBoundarySide = -1;

/// Whether every entry is `kBoundarySide` or the code of one of the table's own sides.
bool HoldsSideCodes(const HVIntArray &table);

/// Whether the table is empty or can be that of so many triangles; reports if not. It need not be
/// symmetric.
bool CheckTriangleTable(const HVIntArray &table, int triangles, const char *location);

/// The table for 3 x T connections, where side s joins the corners s and (s + 1) mod 3. Sides
/// between the same two points are paired whatever their directions: two by two if there are more.
HVIntArray PairTriangleSides(const HVIntArray &connections);

} // namespace HVDetail
