#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

/// A fresh folder that is the working directory while the object lives, and is removed with it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    ~ScratchFolder();

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};

/// While the object lives, the soft limit of a resource of the process has the given value.
class ResourceLimit {
public:
    using Resource = decltype(RLIMIT_FSIZE);

    ResourceLimit(Resource resource, rlim_t value);
    ResourceLimit(const ResourceLimit &) = delete;
    ResourceLimit &operator=(const ResourceLimit &) = delete;
    ~ResourceLimit();

private:
    Resource resource;
    rlimit previous{};
};

/// While the object lives, a write beyond the given size of any file fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();

private:
    ResourceLimit limit;
};

/// While the object lives, no file can be locked, as on some network file systems.
class NoFileLocks {
public:
    NoFileLocks();
    NoFileLocks(const NoFileLocks &) = delete;
    NoFileLocks &operator=(const NoFileLocks &) = delete;
    ~NoFileLocks();
};

/// While the object lives, this process may open no further descriptor: a limit of 64 is set, and
/// whatever it leaves is taken.
class AllDescriptorsTaken {
public:
    AllDescriptorsTaken();
    ~AllDescriptorsTaken();

private:
    ResourceLimit limit{RLIMIT_NOFILE, 64};
    std::vector<int> taken;
};

std::string BytesOfFile(const std::string &path);
void MakeFile(const std::string &path, const std::string &bytes);

/// The bytes that hexadecimal pairs spell, as in "26 00 ff".
std::string Hex(const std::string &pairs);

/// Everything that can be read from the descriptor until its other end is closed, which it then
/// closes.
std::string ReadUntilClosed(int descriptor);
