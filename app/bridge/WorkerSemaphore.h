#pragma once
// The process-wide bound on worker threads: 256 permits, one held by each worker from its launch
// until its thread has finished. A launch that finds every permit taken does not block its caller
// (normally the GUI thread): it waits in a first-in first-out queue, and the next worker to finish
// hands its permit straight to the oldest waiting launch.

#include <QMutex>

#include <deque>
#include <functional>

class WorkerSemaphore {
public:
    static constexpr int kPermits = 256;

    // A launch that got no permit; start runs later with the permit it was handed (on the thread
    // that released it), and owner tells whose launches dropWaiting takes away.
    struct Waiting {
        const void* owner = nullptr;
        std::function<void()> start;
    };

    // Takes a permit and returns true; with none free, queues the launch and returns false.
    bool acquireOrWait(Waiting waiting);
    // Takes a permit when one is free, without waiting.
    bool tryAcquire();
    // Hands the permit to the oldest waiting launch, or makes it free again.
    void release();
    // Forgets the waiting launches of owner (they never start); returns how many there were.
    int dropWaiting(const void* owner);

    int available() const;
    int waiting() const;

private:
    mutable QMutex mutex;
    int free = kPermits;
    std::deque<Waiting> queue;
};

// The one instance of the process, made before main runs.
WorkerSemaphore& workerSemaphore();
