// Steps that ask for more memory than there is, each in a child whose address space is limited.

#include <ZEDozeva/Arrays/HVDoubleArray.h>
#include <ZEDozeva/DataFile/HVContainerTransfer.h>
#include <ZEDozeva/DataFile/HVDataContainer.h>
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/DataFile/HVMatlabDataFile.h>
#include <ZEDozeva/DataFile/HVWire.h>

#include "Helpers/Files.h"
#include "Helpers/Memory.h"

#include <gtest/gtest.h>

#include <climits>

using namespace HVDetail;

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr const char *kNoMemory = ": Could not allocate the memory.";

// A case runs in two stages: `prepare` builds what the step needs and returns the step, which does
// the one thing that has to run short and gives true if its result is the expected one. What
// `prepare` builds may exceed `headroom`, as the 64 MB text of a case with 32 MB does, so large
// inputs belong there and not in the step.
struct ShortMemoryCase {
    const char *name;
    std::size_t headroom;
    std::string report;
    std::function<ShortStep()> prepare;
};

/// A text of 64 MB that fits in the headroom once, but not twice.
template <class Storage>
std::function<ShortStep()> LongTextRead(const std::string &path)
{
    // The path is captured by value, since the returned function outlives the parameter.
    return [path] {
        // The storage that writes is a temporary, gone at the end of this statement, before the
        // file is opened again for reading.
        Storage(path, HVFile::CreateNew).Save(std::string(64 * kMegabyte, 'x'), "s");
        return
            [file = Storage(path, HVFile::OpenReadOnly)] { return file.ReadString("s").empty(); };
    };
}

/// A transfer of one double array that claims 1024 x 1024 x 1024 entries.
bool ReadHugeTransfer()
{
    std::string_view bytes = "HVDataContainerStart";
    std::string sent = std::string(bytes) + WireInteger(1) + WireText("a") + WireInteger(2);
    // 1024 * 1024 * 1024 is 2^30 entries, or 8 GB of doubles. None of them follow, so the claimed
    // size alone has to make the read fail.
    for (int size = 0; size < 3; ++size)
        sent += WireInteger(1024);
    // The view moves to `sent` only once the text is complete, because appending can move its
    // characters and leave the view dangling.
    bytes = sent;
    // Each call hands over what fits in the room, at most what is left, and drops it from the
    // view, so that the next call goes on from there. At the end it gives 0.
    const ByteStream stream = [&](std::span<std::byte> room, std::size_t) {
        const std::size_t count = bytes.copy(reinterpret_cast<char *>(room.data()), room.size());
        bytes.remove_prefix(count);
        return count;
    };
    ContainerContent content;
    return !ReadTransfer(stream, content) && content.empty();
}

// Building this table only stores functions: files and large values are made when a case's
// `prepare` is called.
const ShortMemoryCase kCases[] = {
    {"SortedOrder of 16M values", 192 * kMegabyte,
     std::string("SortedOrder(DoubleArray)") + kNoMemory,
     [] {
         HVMutableDoubleArray values(16 * kMegabyte);
         values = 1;
         return [values] { return SortedOrder(values).IsEmpty(); };
     }},
    {"a list of INT32_MAX entries", 64 * kMegabyte, std::string("HVList<T>(n)") + kNoMemory,
     [] {
         return [] {
             // 2^31 - 1 doubles take almost 16 GB, far beyond the headroom.
             const HVList<double> list(INT_MAX);
             return list.IsEmpty() && !list.Pointer();
         };
     }},
    {"an array of 2^30 entries", 64 * kMegabyte,
     "HVMutableDoubleArray(m,n,o): Could not allocate the array.",
     [] { return [] { return HVMutableDoubleArray(1 << 30).IsEmpty(); }; }},
    {"a data file's long text", 96 * kMegabyte,
     std::string("dataFile.ReadString(name)") + kNoMemory, LongTextRead<HVDataFile>("long.hvbin")},
    {"a MATLAB file's long text", 96 * kMegabyte,
     std::string("dataFile.ReadString(name)") + kNoMemory,
     LongTextRead<HVMatlabDataFile>("long.mat")},
    {"a container's copy of a long text", 32 * kMegabyte,
     std::string("HVDataContainer::Save") + kNoMemory,
     [] {
         // The text is made as the lambda is created, so the step itself asks only for the
         // container's copy: 64 MB, with 32 MB to spare.
         return [text = std::string(64 * kMegabyte, 'x')] {
             HVDataContainer container;
             container.Save(text, "s");
             return !container.Contains("s");
         };
     }},
    {"a data file's table of contents that has to grow", 4 * kMegabyte,
     std::string("HVDataFile::Save") + kNoMemory,
     [] {
         // The table of 3 * 2^17 names is full: one more needs 8 MB of it, and a new value of an
         // old name, of the same shape, needs none.
         HVDataFile file("table.hvbin", HVFile::CreateNew);
         // The shift binds before the comparison, so the names run from "0" to "393215", and
         // "next" is a new one.
         for (int i = 0; i < 3 << 17; ++i)
             file.Save(1.0, std::to_string(i));
         return [file]() mutable {
             file.Save(2.0, "0");
             file.Save(1.0, "next");
             return file.ReadNumber("0") == 2 && !file.Contains("next");
         };
     }},
    {"a container's copy of a large content", 4 * kMegabyte,
     std::string("HVDataContainer::OverwriteContentWith") + kNoMemory,
     [] {
         HVDataContainer source;
         for (int i = 0; i < 1 << 16; ++i)
             source.Save(1.0, std::to_string(i));
         HVDataContainer target;
         target.Save(2.0, "kept");
         // The length of 1 shows that none of the 65536 source entries stayed behind in the
         // target.
         return [source, target]() mutable {
             target.OverwriteContentWith(source);
             return target.AllVariableNames().Length() == 1 && target.ReadNumber("kept") == 2;
         };
     }},
    {"a transfer that claims a huge array", 64 * kMegabyte,
     "HVMutableDoubleArray(m,n,o): Could not allocate the array.",
     [] { return ShortStep(ReadHugeTransfer); }},
};

TEST(ShortMemory, EachStepReportsOnceAndGivesItsEmptyValue)
{
    if (!CanLimitAddressSpace())
        GTEST_SKIP() << "the address space cannot be limited here";
    const ScratchFolder folder;
    // An empty text means that nothing failed. EXPECT_EQ lets the remaining cases run after one
    // fails.
    for (const ShortMemoryCase &test : kCases)
        EXPECT_EQ(WhatFailsShortOfMemory(test.prepare, test.headroom, test.report), "")
            << test.name;
}

} // namespace
