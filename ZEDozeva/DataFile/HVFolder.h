#pragma once

#include <ZEDozeva/DataFile/HVFile.h>

class HVFolder {
public:
    HVFolder(const std::string &path) : path(path) {}

    HVFolder AppendFolderName(const std::string &name) const { return HVFolder(path + '/' + name); }

    /// Opens an existing file of the folder for reading and writing.
    HVFile AppendFileName(const std::string &name) const
    {
        return {path + '/' + name, HVFile::OpenExisting};
    }

private:
    std::string path;
};
