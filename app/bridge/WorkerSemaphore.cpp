/*
 * Counts the worker permits and queues the launches that found none, all under one mutex. A permit
 * released while launches wait never shows up in free, so free grows only when the queue is empty.
 */
#include "bridge/WorkerSemaphore.h"

#include <QMutexLocker>

namespace {
WorkerSemaphore processSemaphore;
} // namespace

WorkerSemaphore& workerSemaphore()
{
    return processSemaphore;
}

bool WorkerSemaphore::acquireOrWait(Waiting waiting)
{
    QMutexLocker lock(&mutex);
    if (free > 0 && queue.empty()) {
        --free;
        return true;
    }
    queue.push_back(std::move(waiting));
    return false;
}

bool WorkerSemaphore::tryAcquire()
{
    QMutexLocker lock(&mutex);
    if (free > 0 && queue.empty()) {
        --free;
        return true;
    }
    return false;
}

void WorkerSemaphore::release()
{
    // The launch runs after the lock is dropped: a thread that does not start makes
    // WorkerLaunch::start call release() again, which would deadlock on this non-recursive mutex.
    std::function<void()> next;
    {
        QMutexLocker lock(&mutex);
        if (queue.empty()) {
            ++free;
            return;
        }
        next = std::move(queue.front().start);
        queue.pop_front();
    }
    next();
}

int WorkerSemaphore::dropWaiting(const void* owner)
{
    // Only queued launches go; those already started keep their permits.
    QMutexLocker lock(&mutex);
    int dropped = 0;
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->owner == owner) {
            it = queue.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

int WorkerSemaphore::available() const
{
    QMutexLocker lock(&mutex);
    return free;
}

int WorkerSemaphore::waiting() const
{
    QMutexLocker lock(&mutex);
    return int(queue.size());
}
