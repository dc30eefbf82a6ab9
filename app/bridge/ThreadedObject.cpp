#include "bridge/ThreadedObject.h"

#include "bridge/ObjThread.h"
#include "bridge/WorkerSemaphore.h"

void ThreadedObject::onWorkerThreadStarted()
{
    connect(workerThread, &QThread::finished, this, &ThreadedObject::finisher);
    run();
    workerThread->quit();
}

void ThreadedObject::finisher()
{
    ObjThread* thread = workerThread;
    // The thread's signals to this worker (started, finished) are cut here, before the thread
    // object is handed to its deletion: otherwise this worker's destructor, run later on this
    // thread, would call into a thread object that the other thread may be destroying meanwhile.
    disconnect(thread, nullptr, this, nullptr);
    // The thread object belongs to the thread that runs its deletion (the launching thread, or the
    // bridge's own thread for a launch from a worker); QThread's destructor waits for the end.
    thread->deleteLater();
    deleteLater();
    workerSemaphore().release();
}
