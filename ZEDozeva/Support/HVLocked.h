#pragma once

#include <ZEDozeva/Support/HVLock.h>

/// A value that several threads may read and assign.
template <class T>
class HVLocked {
public:
    HVLocked &operator=(const T &newValue)
    {
        const std::scoped_lock guard(lock);
        value = newValue;
        return *this;
    }

    operator T() const
    {
        const std::scoped_lock guard(lock);
        return value;
    }

private:
    HVLock lock;
    T value{};
};
