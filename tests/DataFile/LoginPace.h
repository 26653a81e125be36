#pragma once

#include <ZEDozeva/DataFile/HVEndpoint.h>

/// Paces the logins of every listener as a test needs, and restores the pace it found.
class PacedLogins {
public:
    explicit PacedLogins(const HVDetail::LoginPace &pace) { HVDetail::SetLoginPace(pace); }
    PacedLogins(const PacedLogins &) = delete;
    PacedLogins &operator=(const PacedLogins &) = delete;
    ~PacedLogins() { HVDetail::SetLoginPace(before); }

private:
    HVDetail::LoginPace before = HVDetail::CurrentLoginPace();
};

/// Wrong passwords that hold nobody up.
inline const HVDetail::LoginPace kHastyLogins{.firstDelay{}, .longestDelay{}};
