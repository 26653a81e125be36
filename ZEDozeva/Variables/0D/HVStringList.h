#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

/// Strings packed into one array, each followed by a zero byte. Copies share the arrays.
class HVStringList {
public:
    HVStringList() = default;
    /// Both are columns, and `offsets` says where each string starts. Offsets that decrease or lie
    /// outside the characters are reported and leave the list empty.
    HVStringList(const HVCharArray &characters, const HVIntArray &offsets);
    HVStringList(const HVList<std::string> &strings);

    int NumberOfStrings() const { return offsets.Length(); }
    const HVCharArray &Characters() const { return characters; }
    const HVIntArray &Offsets() const { return offsets; }

    /// Everything up to the next offset but the last byte, whether or not that one is zero.
    std::string operator()(int i) const;

    /// Prints each string, or only their number if there are 100 or more.
    void pinfo() const;

private:
    HVCharArray characters;
    HVIntArray offsets;
};

/// Also reads what `HVSaveError` saves.
void Read(const HVDataStorage &storage, const std::string &name, HVStringList &list);
void Write(HVDataStorage &storage, const std::string &name, const HVStringList &list);
void WriteOne(HVDataStorage &storage, const std::string &name, const HVStringList &list);
