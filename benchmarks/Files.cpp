/*
 * Times the data files against plain stdio: saving and reading one large array, saving many small
 * numbers, and opening a file that holds them. A benchmark that reads first writes its own input
 * to the one scratch path, outside the timed loop, and one that writes creates the file anew in
 * each round. For the small entries the plain versions also build a table from name to offset, in
 * place of a bare copy of bytes.
 */
#include <ZEDozeva/DataFile/HVDataFile.h>
#include <ZEDozeva/DataFile/HVMatlabDataFile.h>

#include "Comparison.h"
#include "Plain.h"

#include <map>
#include <vector>

namespace {

constexpr int kLargeLength = 16 << 20; // 128 MB of doubles
constexpr int kSmallSaves = 50'000;

std::string Path()
{
    return ScratchPath("file");
}

HVDoubleArray LargeArray()
{
    HVMutableDoubleArray array(kLargeLength);
    array = 1.5;
    return array;
}

void SaveLarge(benchmark::State &state)
{
    const HVDoubleArray array = LargeArray();
    for (auto _ : state)
        HVDataFile(Path(), HVFile::CreateNew).Save(array, "a");
}

void WriteLargePlainly(benchmark::State &state)
{
    const HVDoubleArray array = LargeArray();
    // The temporary stream lives to the end of the statement, so closing it, which writes out what
    // stdio still buffers, falls into the timed round.
    for (auto _ : state)
        std::fwrite(array.Pointer(), sizeof(double), kLargeLength, CreatePlain(Path()).get());
}

template <class File>
void ReadLargeArray(benchmark::State &state)
{
    File(Path(), HVFile::CreateNew).Save(LargeArray(), "a");
    for (auto _ : state)
        benchmark::DoNotOptimize(File(Path(), HVFile::OpenReadOnly).ReadDoubleArray("a"));
}

template <class File>
void ReadLargePlainly(benchmark::State &state)
{
    File(Path(), HVFile::CreateNew).Save(LargeArray(), "a");
    // Reads from the first byte of the file rather than from where the array starts, since only
    // the amount of data counts. ReadLarge aborts if the file is shorter than that.
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadLarge<double>(OpenPlain(Path()), kLargeLength));
}

const Comparison largeSave("data file: save 128 MB", 1.25, SaveLarge, WriteLargePlainly);
const Comparison largeRead("data file: read 128 MB", 1.25, ReadLargeArray<HVDataFile>,
                           ReadLargePlainly<HVDataFile>);
const Comparison matlabRead("MATLAB file: read 128 MB", 1.25, ReadLargeArray<HVMatlabDataFile>,
                            ReadLargePlainly<HVMatlabDataFile>);

/// The bytes of one small entry, with a name of fixed length.
struct PlainEntry {
    char header[28];
    // Eleven characters, such as step_100000, and a closing zero. The three members fill 48 bytes
    // without padding.
    char name[12];
    double value;
};

std::vector<std::string> SmallNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < kSmallSaves; ++i)
        names.push_back("step_" + std::to_string(100'000 + i));
    return names;
}

void SaveNumbers(const std::vector<std::string> &names)
{
    HVDataFile file(Path(), HVFile::CreateNew);
    for (const std::string &name : names)
        file.Save(1.5, name);
}

void WriteNumbersPlainly(const std::vector<std::string> &names)
{
    const PlainFile file = CreatePlain(Path());
    std::map<std::string, std::size_t> table;
    for (const std::string &name : names) {
        PlainEntry entry{{}, {}, 1.5};
        // `copy` adds no closing zero. It is there because the entry starts out as zeros, and
        // OpenSmallPlainly relies on it when it reads the name as a C string.
        name.copy(entry.name, sizeof entry.name);
        std::fwrite(&entry, sizeof entry, 1, file.get());
        // The size is taken before the insertion, so the offsets run 0, 48, 96.
        table.emplace(name, table.size() * sizeof entry);
    }
}

template <auto save>
void SaveSmall(benchmark::State &state)
{
    const std::vector<std::string> names = SmallNames();
    for (auto _ : state)
        save(names);
}

void OpenSmall(benchmark::State &state)
{
    SaveNumbers(SmallNames());
    for (auto _ : state)
        benchmark::DoNotOptimize(HVDataFile(Path(), HVFile::OpenReadOnly));
}

void OpenSmallPlainly(benchmark::State &state)
{
    WriteNumbersPlainly(SmallNames());
    for (auto _ : state) {
        const PlainFile file = OpenPlain(Path());
        std::map<std::string, std::size_t> table;
        for (PlainEntry entry; std::fread(&entry, sizeof entry, 1, file.get()) == 1;)
            table.emplace(entry.name, table.size() * sizeof entry);
        benchmark::DoNotOptimize(table);
    }
}

const Comparison smallSaves("data file: 50,000 small saves", 3, SaveSmall<SaveNumbers>,
                            SaveSmall<WriteNumbersPlainly>);
const Comparison opening("data file: open 50,000 entries", 2, OpenSmall, OpenSmallPlainly);

} // namespace
