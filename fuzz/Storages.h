#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

#include <map>

/// Entries of every type, a reference, and a name that is saved twice.
void SaveSamples(HVDataStorage &storage);

/// Lists the storage, and reads each entry in every way.
void ReadEverything(const HVDataStorage &storage);

/// For each name, the shape and the bits of what it reads as.
using Readings = std::map<std::string, std::string>;
Readings ReadingsOf(const HVDataStorage &storage);

/// Saves an array under a new name, and adds what that should read as to `readings`. False if the
/// save was refused.
bool AppendEntry(HVDataStorage &storage, Readings &readings);
