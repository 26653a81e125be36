#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

/// Saves every line reported so far, in a form that reads as an `HVStringList`. The error list
/// stays as it is. A list that cannot be read in full for want of memory is not saved.
void HVSaveError(HVDataStorage &storage, const std::string &name);
