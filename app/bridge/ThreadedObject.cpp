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
    // The thread object belongs to the thread that runs its deletion (the launching thread, or the
    // bridge's own thread for a launch from a worker); QThread's destructor waits for the end.
    thread->deleteLater();
    deleteLater();
    workerSemaphore().release();
}
