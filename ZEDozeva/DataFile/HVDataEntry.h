#pragma once

#include <cstdint>

/// What the table of contents of a binary data file knows of one name.
struct HVDataEntry {
    /// As stored, and not yet checked.
    int m = 0;
    int n = 0;
    int o = 0;
    int type = 0;
    /// The offset of the data in the file; -1 stands for a missing name.
    std::int64_t location = -1;
    /// The room that the entry has for its data.
    std::int64_t dataBytes = 0;

    bool operator==(const HVDataEntry &) const = default;
};
