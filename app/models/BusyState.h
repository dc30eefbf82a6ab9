#pragma once
// The busy state that list models filled by outside requests share: a counter of outstanding
// requests whose property changes only between 0 and 1, and flags announced only on a change.

#include <QtGlobal>

#include <atomic>

// Counts a request up or down; true when the count moved between 0 and 1, i.e. when the model's
// refreshing property changed.
inline bool countRequest(std::atomic<qint32> &counter, bool up)
{
    const qint32 now = up ? ++counter : --counter;
    return up ? now == 1 : now == 0;
}

// Stores value; true when it differs from what was stored.
inline bool storeFlag(std::atomic<bool> &flag, bool value)
{
    return flag.exchange(value) != value;
}
