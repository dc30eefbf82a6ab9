#pragma once
// A queue of requests that one drain worker at a time serves in arrival order. A request equal to
// one still waiting is not queued again: the one answer serves both callers, since answers carry
// the request's fields. The queue's mutex guards only the list; nothing is called under it.
//
// put() says when the caller must start a drain worker: whenever the queue holds exactly one
// request afterwards. A worker leaves as soon as it has served the request that emptied the
// queue; a request that arrived meanwhile found the queue empty and started a worker of its own,
// so at that hand-over two workers may serve one request each side by side.

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QMutexLocker>

template <typename Request> class CoalescingQueue {
public:
    // Appends request unless an equal one (by equal) waits; true when a drain worker must start.
    template <typename Equal> bool put(const Request& request, Equal equal)
    {
        QMutexLocker lock(&mutex);
        bool found = false;
        for (const Request& waiting : pending)
            if (equal(waiting, request)) {
                found = true;
                break;
            }
        if (!found)
            pending.append(request);
        return pending.size() == 1;
    }
    // Appends request whatever waits; true when a drain worker must start.
    bool putAlways(const Request& request)
    {
        return put(request, [](const Request&, const Request&) { return false; });
    }
    // The drain loop of one worker: serve(request) for the oldest request, one at a time, without
    // the lock, until the request that emptied the queue is served or finishing is set.
    template <typename Serve> void drain(const QAtomicInt& finishing, Serve serve)
    {
        QMutexLocker lock(&mutex);
        while (finishing.loadAcquire() == 0 && !pending.isEmpty()) {
            const Request request = pending.takeFirst();
            const bool emptied = pending.isEmpty();
            lock.unlock();
            serve(request);
            lock.relock();
            if (emptied)
                break;
        }
    }
    // Takes every waiting request out.
    QList<Request> takeAll()
    {
        QMutexLocker lock(&mutex);
        QList<Request> taken;
        taken.swap(pending);
        return taken;
    }
    int size()
    {
        QMutexLocker lock(&mutex);
        return int(pending.size());
    }

private:
    QMutex mutex;
    QList<Request> pending;
};
