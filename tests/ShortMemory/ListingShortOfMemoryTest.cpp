// Listings of storages of many entries, taken while memory runs short at several amounts of
// headroom: each either prints the whole listing or reports once and prints nothing.

#include <ZEDozeva/DataFile/HVDataContainer.h>
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/DataFile/HVMatlabDataFile.h>
#include <ZEDozeva/Support/HVError.h>

#include "Helpers/Files.h"
#include "Helpers/Memory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kEntries = 2000;
constexpr std::size_t kKilobyte = 1024;
constexpr std::size_t kReplyBytes = 128;
constexpr std::size_t kSpares[] = {0, kKilobyte, 16 * kKilobyte, 256 * kKilobyte};
struct ListingCase {
    const char *location;
    /// Of the whole listing: a heading of three lines, the entries shown, and the line that skips
    /// the others.
    int lines;
    std::function<HVMutablePointer<HVDataStorage>()> make;
};

template <class File>
HVMutablePointer<HVDataStorage> FileOfManyEntries(const char *path)
{
    {
        File file(path, HVFile::CreateNew);
        for (int i = 0; i < kEntries; ++i)
            file.Save(1.0 * i, "entry" + std::to_string(i));
    }
    return File(path, HVFile::OpenReadOnly).AsPointer();
}

HVMutablePointer<HVDataStorage> ContainerOfManyEntries()
{
    HVDataContainer container;
    for (int i = 0; i < kEntries; ++i)
        container.Save(1.0 * i, "entry" + std::to_string(i));
    return container.AsPointer();
}

TEST(ListingShortOfMemory, PrintsTheWholeListingOrReportsOnce)
{
    if (!CanLimitAddressSpace())
        GTEST_SKIP() << "the address space cannot be limited here";
    const ScratchFolder folder;
    const ListingCase cases[] = {
        {"HVDataFile::printInfo", 3 + 380 + 1,
         [] { return FileOfManyEntries<HVDataFile>("many.hvbin"); }},
        {"HVMatlabDataFile::printInfo", 3 + 400 + 1,
         [] { return FileOfManyEntries<HVMatlabDataFile>("many.mat"); }},
        {"HVDataContainer::printInfo", 3 + 400 + 1, ContainerOfManyEntries},
    };
    for (const ListingCase &test : cases) {
        const std::string report = test.location + std::string(": Could not allocate the memory.");
        int reported = 0;
        for (const std::size_t spare : kSpares) {
            const ShortRun run = RunShortOfMemory(
                [&] {
                    return [storage = test.make()](std::string &reply) {
                        const HVDetail::ReportWatch watch;
                        storage->pinfo();
                        if (!watch.HasReported())
                            return;
                        // Copied into the reply's room, which takes no memory.
                        const std::string &last = HVErrorList().back();
                        std::copy_n(last.begin(), std::min(last.size(), reply.size()),
                                    reply.begin());
                    };
                },
                64 * kKilobyte, spare, kReplyBytes);
            EXPECT_EQ(run.fault, "") << test.location << ", " << spare << " spare";
            const std::string line = run.reply.substr(0, run.reply.find('\0'));
            if (line.empty()) {
                EXPECT_EQ(run.errorLines, test.lines) << test.location << ", " << spare << " spare";
                continue;
            }
            ++reported;
            // Where not even the line is left, the list's spare line stands for it.
            EXPECT_TRUE(line == report || line == "HVErrorList: Could not allocate the memory.")
                << line;
            EXPECT_EQ(run.errorLines, 1) << test.location << ", " << spare << " spare";
        }
        EXPECT_GT(reported, 0) << test.location;
    }
}

} // namespace
