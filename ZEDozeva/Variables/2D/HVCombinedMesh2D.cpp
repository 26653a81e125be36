/*
 * Prints, saves and reads a collection of uniform, structured and triangular meshes. Members are
 * numbered from 0 across all three lists, uniform first, then structured, then triangular. Each
 * has two entries, one for its kind and one for its data, and the total is saved under the plain
 * name. Reading checks that total against the storage, then sorts the members back into lists by
 * kind.
 */
#include <ZEDozeva/Support/HVPrint.h>
#include <ZEDozeva/Variables/2D/HVCombinedMesh2D.h>

#include <vector>

using namespace HVDetail;

namespace {

// These words are saved as the kind of a member and compared on reading, so changing one makes
// Read skip members saved under the old word.
constexpr const char *kUniform = "Uniform";
constexpr const char *kStructured = "Structured";
constexpr const char *kTriangular = "Triangular";

/// Calls `visit(mesh, kind)` for each member, in the order in which they are numbered.
template <class Visit>
void ForEachMember(const HVCombinedMesh2D &combined, Visit visit)
{
    for (const HVMesh2D &mesh : combined.Uniform())
        visit(mesh, kUniform);
    for (const HVStructuredMesh2D &mesh : combined.Structured())
        visit(mesh, kStructured);
    for (const HVTriangularMesh2D &mesh : combined.Triangular())
        visit(mesh, kTriangular);
}

std::string KindEntry(const std::string &name, int k)
{
    // For a variable M, member 0 has its kind in "M_0type" and its data in "M_0data".
    return name + "_" + std::to_string(k) + "type";
}

std::string MeshEntry(const std::string &name, int k)
{
    return name + "_" + std::to_string(k) + "data";
}

/// Some members may be missing, but there cannot be more of them than the storage has entries.
/// Counting those is slow, so it is done only if one is missing.
bool CanHold(const HVDataStorage &storage, const std::string &name, int count)
{
    // The first missing kind settles the matter: a count of 5 passes if the storage has 12
    // entries, a count of 1000000 does not. A count of 0 or less skips the loop and passes, and
    // Read then finds no members.
    for (int k = 0; k < count; ++k)
        if (!storage.Contains(KindEntry(name, k)))
            return count <= storage.AllVariableNames().Length();
    return true;
}

} // namespace

void HVCombinedMesh2D::pinfo() const
{
    if (IsEmpty())
        return PrintLine("Empty");
    ForEachMember(*this, [](const auto &mesh, const char *) { mesh.pinfo(); });
}

void Read(const HVDataStorage &storage, const std::string &name, HVCombinedMesh2D &combined)
{
    const int count = storage.ReadInt(name);
    combined = {};
    if (!CanHold(storage, name, count))
        return HVErrorMessage("Read(HVCombinedMesh2D)", "Invalid number of meshes.");

    // How many members there are of each kind is known only after the loop, so they are collected
    // in vectors first.
    std::vector<HVMesh2D> uniform;
    std::vector<HVStructuredMesh2D> structured;
    std::vector<HVTriangularMesh2D> triangular;
    for (int k = 0; k < count; ++k) {
        const std::string kind = storage.ReadString(KindEntry(name, k));
        if (kind == kUniform)
            Read(storage, MeshEntry(name, k), uniform.emplace_back());
        else if (kind == kStructured)
            Read(storage, MeshEntry(name, k), structured.emplace_back());
        else if (kind == kTriangular)
            Read(storage, MeshEntry(name, k), triangular.emplace_back());
    }
    // Order is kept within a kind but not between kinds. Members saved as Triangular, Uniform,
    // Triangular would be numbered uniform first when written again.
    combined = {ListOf(uniform), ListOf(structured), ListOf(triangular)};
}

void Write(HVDataStorage &storage, const std::string &name, const HVCombinedMesh2D &combined)
{
    WriteGuarded([&] {
        int count = 0;
        ForEachMember(combined, [&](const auto &mesh, const std::string &kind) {
            Write(storage, KindEntry(name, count), kind);
            Write(storage, MeshEntry(name, count), mesh);
            // The number goes up only after both entries are written, so that they share it. It
            // ends as the total saved below.
            ++count;
        });
        storage.Save(count, name);
    });
}

void WriteOne(HVDataStorage &storage, const std::string &name, const HVCombinedMesh2D &combined)
{
    WriteTagged(storage, name, combined, "2D Combined Mesh");
}
