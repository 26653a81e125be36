// An input is a binary data file and, behind a mark, perhaps its index.

#include <ZEDozeva/DataFile/HVDataFile.h>

#include "Storages.h"
#include "Target.h"

namespace {

constexpr std::string_view kIndexMark = "<index>";

/// Without it a file is read as an index all the same, but never removed as one.
bool HasLeadingWord(std::string_view index)
{
    using namespace std::string_view_literals;
    return index.starts_with("\10\0"sv) || index.starts_with("\0\10"sv);
}

Readings ReadingsOfFile(const std::string &path)
{
    return ReadingsOf(HVDataFile(path, HVFile::OpenReadOnly));
}

} // namespace

std::vector<std::string> Seeds()
{
    const std::string path = ScratchPath("seed.hvbin");
    std::vector<std::string> seeds;
    for (const HVFile::Endian endian : {HVFile::LittleEndian, HVFile::BigEndian}) {
        HVDataFile file(HVFile(path, endian, HVFile::CreateNew));
        file.SaveIndex();
        const auto addSeeds = [&] {
            file.Flush();
            seeds.push_back(FileBytes(path));
            seeds.push_back(FileBytes(path).append(kIndexMark) +
                            FileBytes(ScratchPath("seed.index")));
        };
        file.Save(0.5, "x");
        file.Save(std::string("x"), "y");
        addSeeds();
        SaveSamples(file);
        addSeeds();
    }
    return seeds;
}

void Exercise(std::string_view input)
{
    const std::string path = ScratchPath("file.hvbin");
    const std::size_t mark = input.find(kIndexMark);
    const std::string_view data = input.substr(0, mark);
    const std::string_view index = mark == input.npos ? "" : input.substr(mark + kIndexMark.size());
    PutFile(path, data);
    // What an index says is believed without a walk, so only the walk tells what the file holds.
    Readings expected = ReadingsOfFile(path);
    if (mark != input.npos)
        PutFile(ScratchPath("file.index"), index);

    HVDataFile file(path, HVFile::OpenExisting);
    ReadEverything(file);
    if (input.size() % 2 == 1)
        file.SaveIndex();
    if (!AppendEntry(file, expected))
        return Require(FileBytes(path) == data, "a save that is refused changes nothing");
    Require(ReadingsOf(file) == expected, "a save adds its entry and keeps the others");
    if (index.empty() || HasLeadingWord(index))
        Require(ReadingsOfFile(path) == expected, "the next run finds the same entries");
}
