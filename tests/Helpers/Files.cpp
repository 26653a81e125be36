#include "Helpers/Files.h"

#include <cstdlib>
#include <fstream>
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
