#include <ZEDozeva/Support/HVAllocation.h>
#include <ZEDozeva/Variables/Support/HVFunctionSurvey.h>
#include <ZEDozeva/Variables/Support/HVFunctionTable.h>

#include <array>
#include <map>

using namespace HVDetail;

// Under the name N an expression saves its sub-functions, its unknowns and its lists, each as a
// count (N_fC, N_uC, N_lC) and numbered entries (N_f1, N_u1, N_l1, ...), and then under N itself
// one column of numbers for each leaf.

namespace {

constexpr int kLeafRows = 8;
constexpr const char *kBadLeaf = "Invalid format - invalid leaf reference.";

std::array<double, kLeafRows> ColumnOf(const HVFunctionLeaf &leaf)
{
    const auto real = [](auto code) -> double { return static_cast<int>(code); };
    return {real(leaf.type),
            leaf.value,
            real(leaf.listIndex),
            real(leaf.constantIndex),
            real(leaf.subFunctionIndex),
            real(leaf.left),
            real(leaf.right),
            real(RowOf(leaf.functionName).savedCode)};
}

HVFunctionLeaf LeafOf(const double *column)
{
    const auto whole = [column](int row) { return ConvertValue<int>(column[row]); };
    return {.type = static_cast<LeafType>(whole(0)),
            .value = column[1],
            .listIndex = whole(2),
            .constantIndex = whole(3),
            .subFunctionIndex = whole(4),
            .left = whole(5),
            .right = whole(6),
            .functionName = RowSavedAs(whole(7)).name};
}

template <class Entry>
void WriteNumbered(HVDataStorage &storage, const std::string &prefix, int count, Entry entry)
{
    storage.Save(count, prefix + "C");
    for (int i = 0; i < count; ++i)
        Write(storage, prefix + std::to_string(i + 1), entry(i));
}

enum class Numbered { Read, Missing, Short };

/// `Missing` if the count promises entries that the storage does not hold, `Short` if there was no
/// memory for the list, which it has reported.
template <class T, class ReadEntry>
Numbered ReadNumbered(const HVDataStorage &storage, const std::string &prefix, HVList<T> &list,
                      ReadEntry read)
{
    const int count = storage.ReadInt(prefix + "C");
    std::vector<T> entries;
    for (int i = 0; i < count; ++i) {
        const std::string name = prefix + std::to_string(i + 1);
        if (!storage.Contains(name))
            return Numbered::Missing;
        entries.push_back(read(storage, name));
    }
    list = ListOf(entries);
    if (list.Length() != std::ssize(entries))
        return Numbered::Short;
    return count >= 0 ? Numbered::Read : Numbered::Missing;
}

bool HasValidOperands(const HVFunctionLeaf &leaf, int position, int leafCount)
{
    const auto follows = [&](int operand) { return position < operand && operand < leafCount; };
    switch (OperandCount(leaf.type)) {
    case 0:
        return leaf.type == LeafType::List || leaf.left == 0;
    case 1:
        return follows(leaf.left) && leaf.right >= 0;
    default:
        return follows(leaf.left) && follows(leaf.right) && leaf.left != leaf.right;
    }
}

const char *FaultOfLeaf(const HVFunctionStorage &tree, int position)
{
    const HVFunctionLeaf leaf = tree.leaves(position);
    // A leaf that has no use for an index saves 0, also when there is nothing to index.
    const auto isBad = [&](LeafType user, int index, int count) {
        return index < 0 || (index >= count && (count > 0 || leaf.type == user));
    };
    if (isBad(LeafType::List, leaf.listIndex, tree.lists.Length()))
        return "Invalid format, referencing a list that isn't saved.";
    if (isBad(LeafType::Unknown, leaf.constantIndex, tree.constantNames.Length()))
        return "Invalid format, referencing a constant that isn't saved.";
    if (isBad(LeafType::SubFunction, leaf.subFunctionIndex, tree.HowManySubFunctions()))
        return "Invalid format, referencing a sub function that has not been saved.";
    return HasValidOperands(leaf, position, tree.leaves.Length()) ? nullptr : kBadLeaf;
}

/// What is wrong with a tree that was read, or null.
const char *FaultOf(const HVFunctionStorage &tree)
{
    for (int position = 0; position < tree.leaves.Length(); ++position)
        if (const char *fault = FaultOfLeaf(tree, position))
            return fault;
    for (const HVIntArray &list : tree.lists)
        for (const int position : list)
            if (!HasEntry(tree.leaves, position))
                return kBadLeaf;
    return FunctionSurvey(tree).Fault();
}

HVFunction Refused(const char *fault)
{
    HVErrorMessage("Read(file,name,expression)", fault);
    return {};
}

/// Nothing if the leaf array has the wrong shape. `nesting` is 0 for all but sub-functions.
std::optional<HVFunction> ReadNested(const HVDataStorage &storage, const std::string &name,
                                     int nesting)
{
    const HVDoubleArray columns = storage.ReadDoubleArray(name);
    if (columns.IsEmpty())
        return HVFunction();
    if (nesting == HVFunctionStorage::kDeepestNesting && storage.ReadInt(name + "_fC") > 0)
        return Refused("Invalid format - sub functions are nested too deeply.");

    const auto readSubFunction = [nesting](const HVDataStorage &from, const std::string &entry) {
        return ReadNested(from, entry, nesting + 1).value_or(HVFunction());
    };
    HVFunctionStorage tree;
    HVList<HVFunction> subFunctions;
    Numbered numbered = ReadNumbered(storage, name + "_u", tree.constantNames, ReadAs<std::string>);
    if (numbered == Numbered::Read)
        numbered = ReadNumbered(storage, name + "_l", tree.lists, ReadAs<HVIntArray>);
    if (numbered == Numbered::Read)
        numbered = ReadNumbered(storage, name + "_f", subFunctions, readSubFunction);
    if (numbered == Numbered::Short)
        return std::nullopt;
    if (numbered == Numbered::Missing)
        return Refused("Invalid format - a count does not match the saved entries.");
    tree.SetSubFunctions(subFunctions.Pointer(), subFunctions.Length());

    if (!HasRows(columns, kLeafRows)) {
        HVErrorMessage("Read(storage,name,function)", "Invalid array size.");
        return std::nullopt;
    }
    HVMutableList<HVFunctionLeaf> leaves(columns.n());
    if (leaves.Length() != columns.n())
        return std::nullopt;
    for (int position = 0; position < leaves.Length(); ++position)
        leaves(position) = LeafOf(columns.Pointer() + position * kLeafRows);
    tree.leaves = leaves;

    const char *fault = FaultOf(tree);
    return fault ? Refused(fault) : Wrapped(std::move(tree));
}

} // namespace

void Read(const HVDataStorage &storage, const std::string &name, HVFunction &function)
{
    Allocating("Read(storage,name,function)",
               [&] { function = ReadNested(storage, name, 0).value_or(function); });
}

namespace {

/// A sub-function is saved in full at each place in a list of sub-functions, however many places
/// one record takes. So what this bounds is the part of a saved form that repeats what is saved
/// elsewhere in it: the saved form of an expression of any size, without such repetition, is
/// allowed.
constexpr std::int64_t kMostRepeatedBytes = std::int64_t{1} << 30;
/// What an entry costs beside its content: a header in a file, a row of a table in memory.
constexpr std::int64_t kEntryBytes = 256;

/// The size of the saved form of one record alone, without its sub-functions.
std::int64_t OwnBytes(const HVFunctionStorage &tree)
{
    constexpr int kCounts = 3;
    std::int64_t bytes =
        kEntryBytes * (kCounts + tree.constantNames.Length() + tree.lists.Length() + 1);
    for (const std::string &name : tree.constantNames)
        bytes += std::ssize(name);
    for (const HVIntArray &list : tree.lists)
        bytes += list.Length() * std::int64_t{sizeof(int)};
    return bytes + tree.leaves.Length() * std::int64_t{kLeafRows * sizeof(double)};
}

/// The size of a saved form, and how much of it each record would take once.
class SavedSize {
public:
    std::int64_t Of(const HVFunctionStorage &tree)
    {
        const auto [found, isFirst] = whole.try_emplace(&tree, 0);
        if (!isFirst)
            return found->second;
        const std::int64_t own = OwnBytes(tree);
        distinct = CountedSum(distinct, own);
        std::int64_t bytes = own;
        for (int i = 0; i < tree.HowManySubFunctions(); ++i)
            bytes = CountedSum(bytes, Of(*tree.SubFunction(i).Content()));
        return found->second = bytes;
    }

    std::int64_t Distinct() const { return distinct; }

private:
    std::map<const HVFunctionStorage *, std::int64_t> whole;
    std::int64_t distinct = 0;
};

bool IsTooRepetitive(const HVFunctionStorage &tree)
{
    SavedSize size;
    return size.Of(tree) - size.Distinct() > kMostRepeatedBytes;
}

void WriteTree(HVDataStorage &storage, const std::string &name, const HVFunctionStorage &tree)
{
    storage.Save(tree.HowManySubFunctions(), name + "_fC");
    for (int i = 0; i < tree.HowManySubFunctions(); ++i)
        WriteTree(storage, name + "_f" + std::to_string(i + 1), *tree.SubFunction(i).Content());
    WriteNumbered(storage, name + "_u", tree.constantNames.Length(), tree.constantNames);
    WriteNumbered(storage, name + "_l", tree.lists.Length(), tree.lists);

    HVMutableDoubleArray columns(kLeafRows, tree.leaves.Length());
    for (int position = 0; position < columns.n(); ++position)
        std::copy_n(ColumnOf(tree.leaves(position)).begin(), kLeafRows, &columns(0, position));
    Write(storage, name, columns);
}

} // namespace

void Write(HVDataStorage &storage, const std::string &name, const HVFunction &function)
{
    constexpr const char *kLocation = "Write(storage,name,function)";
    const HVFunctionStorage &tree = *function.Content();
    bool isTooRepetitive = true;
    if (!Allocating(kLocation, [&] { isTooRepetitive = IsTooRepetitive(tree); }))
        return;
    if (isTooRepetitive)
        return HVErrorMessage(kLocation, "Shared sub functions would be saved too many times.");
    Guarded(kLocation, [&] { WriteTree(storage, name, tree); });
}
