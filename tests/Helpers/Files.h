#pragma once

#include <filesystem>
#include <string>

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

std::string BytesOfFile(const std::string &path);
void MakeFile(const std::string &path, const std::string &bytes);

/// The bytes that hexadecimal pairs spell, as in "26 00 ff".
std::string Hex(const std::string &pairs);
