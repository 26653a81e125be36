#pragma once

#include <ZEDozeva/DataFile/HVFile.h>

/// Tells the host how far a computation has come, through a file "HVProgress" in the working
/// directory whose length is the percent reached. Making one replaces any earlier such file, even
/// while the reporter that made it lives: that one then goes on into a file that nobody sees.
class HVProgress {
public:
    HVProgress();

    /// `fraction` is 1 when all is done. Progress never goes back, and is not limited to 100%. A
    /// fraction whose percent is no int is ignored.
    void UpdatePercentage(float fraction);

    void pinfo() const;

private:
    HVFile file;
    int percent = 0;
};
