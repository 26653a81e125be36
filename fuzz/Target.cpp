/*
 * Connects libFuzzer to the Seeds and Exercise of a target, and gives targets their helpers for
 * files, streams and checks. The extra options are handled before the first input. After each
 * input the scratch folder and the error list are emptied, so that neither carries over to the
 * next.
 */
#include "Target.h"

#include <ZEDozeva/Support/HVError.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include <unistd.h>

namespace {

// The process id in the name keeps parallel runs apart. The destructor runs at a normal exit but
// not after abort, so a broken promise leaves its files behind.
struct ScratchFolder {
    ScratchFolder() { std::filesystem::create_directory(path); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("ZEDozeva-fuzz-" + std::to_string(getpid()));
    bool isUsed = false;
} scratch;

void EmptyScratchFolder()
{
    // Without a call of ScratchPath since the last input there is nothing to walk through. A
    // filled subfolder would make remove throw.
    if (std::exchange(scratch.isUsed, false))
        for (const auto &file : std::filesystem::directory_iterator(scratch.path))
            std::filesystem::remove(file);
}

void WriteSeeds(const std::filesystem::path &folder)
{
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const std::string &seed : Seeds())
        PutFile(folder / std::to_string(number++), seed);
    Require(HVErrorList().empty(), "the seeds are made without a report");
}

} // namespace

void Require(bool holds, const char *promise)
{
    if (holds)
        return;
    // Goes through stdio, because std::cerr is silent unless --show is given.
    std::fprintf(stderr, "Broken promise: %s.\n", promise);
    std::abort();
}

std::string ScratchPath(const std::string &name)
{
    scratch.isUsed = true;
    return scratch.path / name;
}

void PutFile(const std::string &path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the test: a full disk may show only when the buffer is written out.
    Require(!(file << bytes << std::flush).fail(), "the disk takes the file");
}

std::string FileBytes(const std::string &path)
{
    // Throws if the file does not exist.
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

// With 5 bytes left, a request for 8 copies the 5, empties the view and returns false. The source
// refers to the caller's view, which has to outlive it.
HVDetail::ByteSource Draining(std::string_view &bytes)
{
    return [&bytes](std::span<std::byte> wanted) {
        const std::size_t count =
            bytes.copy(reinterpret_cast<char *>(wanted.data()), wanted.size());
        bytes.remove_prefix(count);
        return count == wanted.size();
    };
}

/// A few bytes may rightly describe a huge value. Its arrays then report and come back empty, which
/// everything has to cope with; any other allocation of that size is a finding.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=32:quarantine_size_mb=32";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    constexpr std::string_view kSeeds = "--seeds=";
    bool shows = false;
    for (const std::string_view argument : std::span(*argv, *argc)) {
        shows = shows || argument == "--show";
        if (argument.starts_with(kSeeds)) {
            WriteSeeds(argument.substr(kSeeds.size()));
            // Unlike abort, this destroys static objects, so the scratch folder is removed.
            std::exit(EXIT_SUCCESS);
        }
    }
    // Without a buffer the stream goes bad: its output is dropped, and a test of std::cerr gives
    // false.
    if (!shows)
        std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Exercise({reinterpret_cast<const char *>(data), size});
    EmptyScratchFolder();
    // The library never shortens its error list, which would fill the memory within minutes.
    const_cast<std::vector<std::string> &>(HVErrorList()).clear();
    return 0;
}
