#pragma once

#include <condition_variable>
#include <mutex>

/// A binary lock without an owner: any thread may free it, so it also serves as a wake-up signal.
/// It is not recursive, and freeing a free lock does nothing.
class HVLock {
public:
    void Lock() const
    {
        std::unique_lock guard(mutex);
        freed.wait(guard, [this] { return !taken; });
        taken = true;
    }

    void Unlock() const
    {
        const std::scoped_lock guard(mutex);
        taken = false;
        freed.notify_one();
    }

    /// Takes the lock if it is free; never waits.
    bool TryLock() const
    {
        const std::scoped_lock guard(mutex);
        const bool wasFree = !taken;
        taken = true;
        return wasFree;
    }

    /// The spelling that `std::scoped_lock` needs.
    void lock() const { Lock(); }
    void unlock() const { Unlock(); }
    bool try_lock() const { return TryLock(); }

private:
    mutable std::mutex mutex;
    mutable std::condition_variable freed;
    mutable bool taken = false;
};
