#include "Helpers/Files.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

ScratchFolder::ScratchFolder() : previous(std::filesystem::current_path())
{
    std::string pattern = std::filesystem::temp_directory_path() / "zedozeva-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    folder = pattern;
    std::filesystem::current_path(folder);
}

ScratchFolder::~ScratchFolder()
{
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

FileSizeLimit::FileSizeLimit(std::size_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous);
    const rlimit limit{bytes, previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &previous);
    std::cerr.clear(); // it may lead to a file too
}

std::string BytesOfFile(const std::string &path)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void MakeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Hex(const std::string &pairs)
{
    std::istringstream in(pairs);
    std::string bytes;
    for (unsigned byte = 0; in >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}
