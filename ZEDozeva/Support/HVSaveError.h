#pragma once

#include <ZEDozeva/DataFile/HVDataStorage.h>

/// Saves every line reported so far, in a form that reads as an `HVStringList`. The error list
/// stays as it is.
void HVSaveError(HVDataStorage &storage, const std::string &name);
