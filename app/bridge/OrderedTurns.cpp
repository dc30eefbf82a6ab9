/*
 * Hands out rising turn numbers and keeps the unfinished ones in a sorted set, so a waiter need
 * only compare the smallest with its own.
 */
#include "bridge/OrderedTurns.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

quint64 OrderedTurns::take()
{
    QMutexLocker lock(&mutex);
    const quint64 turn = next++;
    open.insert(turn);
    return turn;
}

bool OrderedTurns::waitFor(quint64 turn, int ms)
{
    const QDeadlineTimer deadline(ms);
    QMutexLocker lock(&mutex);
    while (!open.empty() && *open.begin() < turn) {
        // The one deadline covers all wake-ups together, so ms isn't restarted by each.
        if (!changed.wait(&mutex, deadline))
            return !open.empty() && *open.begin() >= turn;
    }
    return true;
}

void OrderedTurns::end(quint64 turn)
{
    QMutexLocker lock(&mutex);
    open.erase(turn);
    changed.wakeAll();
}
