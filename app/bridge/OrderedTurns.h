#pragma once
// Turns taken in call order by work that runs on threads of its own: each holder of a turn waits
// until every earlier turn is over before it goes on. The device's PIN is forgotten and entered by
// separate workers; without the order a PIN entered right after a lock could reach the device
// before the lock's forget did, and the device would lock again behind the unlocked screen.

#include <QMutex>
#include <QWaitCondition>

#include <set>

class OrderedTurns {
public:
    // A new turn, after every turn taken before (on the caller's thread, in call order).
    quint64 take();
    // Waits until every earlier turn is over, or ms have passed; false on the deadline.
    bool waitFor(quint64 turn, int ms);
    // Ends a turn (taken or not waited for), so that the next may go.
    void end(quint64 turn);

private:
    QMutex mutex;
    QWaitCondition changed;
    quint64 next = 0;
    std::set<quint64> open;
};
