/*
 * Opens the input as a Matlab file, reads it, appends an entry and checks the result, both in the
 * open object and in one opened anew.
 */
#include <ZEDozeva/DataFile/HVMatlabDataFile.h>
#include <ZEDozeva/DataFile/HVMatlabFormat.h>

#include "Storages.h"
#include "Target.h"

std::vector<std::string> Seeds()
{
    const std::string path = ScratchPath("seed.mat");
    std::vector<std::string> seeds;
    // Each round overwrites the same path, after the previous round's file object is gone. The
    // namlen of 2 counts the letter e and its terminating null.
    for (const bool swap : {false, true}) {
        // The first entry sets the byte order of those that follow.
        PutFile(path, HVDetail::MatrixHead({.namlen = 2}, "e", swap));
        seeds.push_back(FileBytes(path));
        HVMatlabDataFile file(path, HVFile::OpenExisting);
        SaveSamples(file);
        file.Flush();
        seeds.push_back(FileBytes(path));
    }
    return seeds;
}

void Exercise(std::string_view input)
{
    const std::string path = ScratchPath("file.mat");
    PutFile(path, input);
    HVMatlabDataFile file(path, HVFile::OpenExisting);
    ReadEverything(file);

    // Taken before the save, so that the old entries are compared with what they were.
    Readings expected = ReadingsOf(file);
    if (!AppendEntry(file, expected))
        return Require(FileBytes(path) == input, "a save that is refused changes nothing");
    Require(ReadingsOf(file) == expected, "a save adds its entry and keeps the others");
    Require(ReadingsOf(HVMatlabDataFile(path, HVFile::OpenReadOnly)) == expected,
            "the next run finds the same entries");
}
