/*
 * Times `pinfo` on files and on a container of 200,000 entries, against opening such a file or
 * copying the container. Both sides of a comparison fill their storage through Fill before the
 * timed loop. The listings run with the standard error stream redirected, so that a terminal plays
 * no part in the time.
 */
#include <ZEDozeva/DataFile/HVDataContainer.h>
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/DataFile/HVMatlabDataFile.h>

#include "Comparison.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kEntries = 200'000;

std::string Path()
{
    return ScratchPath("listed");
}

/// Numbers, and a text at every tenth entry, as a series leaves them.
void Fill(HVDataStorage &storage)
{
    for (int i = 0; i < kEntries; ++i) {
        const std::string name = "step_" + std::to_string(100'000 + i);
        // With i = 0 this saves a text as Seq_step_100000, and with i = 1 the number 1.5 as
        // step_100001.
        if (i % 10 == 0)
            storage.Save("Real Number", "Seq_" + name);
        else
            storage.Save(1.5 * i, name);
    }
}

/// Sends the standard error stream, where a listing goes, nowhere while it lives.
class Silenced {
public:
    Silenced() : kept(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY);
        // Descriptor 2 now refers to /dev/null by itself, so the one from `open` can be closed.
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    // A copy would restore and close the same kept descriptor a second time.
    Silenced(const Silenced &) = delete;
    Silenced &operator=(const Silenced &) = delete;
    ~Silenced()
    {
        dup2(kept, STDERR_FILENO);
        close(kept);
    }

private:
    int kept;
};

template <class File>
void ListFile(benchmark::State &state)
{
    File written(Path(), HVFile::CreateNew);
    Fill(written);
    // Gives up the writing object before the path is opened again for reading.
    written = {};
    const File file(Path(), HVFile::OpenReadOnly);
    // Built only after the setup, so that errors printed while filling or opening stay visible.
    const Silenced silenced;
    for (auto _ : state)
        file.pinfo();
}

template <class File>
void OpenFile(benchmark::State &state)
{
    File written(Path(), HVFile::CreateNew);
    Fill(written);
    written = {};
    for (auto _ : state)
        benchmark::DoNotOptimize(File(Path(), HVFile::OpenReadOnly));
}

void ListContainer(benchmark::State &state)
{
    HVDataContainer container;
    Fill(container);
    const Silenced silenced;
    for (auto _ : state)
        container.pinfo();
}

void CopyContainer(benchmark::State &state)
{
    HVDataContainer container;
    Fill(container);
    for (auto _ : state) {
        // A new target in each round, so that it starts without entries. Its destruction is timed
        // too.
        HVDataContainer copy;
        copy.OverwriteContentWith(container);
        benchmark::DoNotOptimize(copy);
    }
}

const Comparison dataFile("data file: list 200,000 entries, against opening", 2,
                          ListFile<HVDataFile>, OpenFile<HVDataFile>);
const Comparison matlabFile("MATLAB file: list 200,000 entries, against opening", 2,
                            ListFile<HVMatlabDataFile>, OpenFile<HVMatlabDataFile>);
// A listing of every entry takes about as long as the copy; one of those shown, almost nothing.
const Comparison container("container: list 200,000 entries, against copying them", 0.1,
                           ListContainer, CopyContainer);

} // namespace
