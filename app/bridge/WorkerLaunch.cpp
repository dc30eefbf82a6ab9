#include "bridge/WorkerLaunch.h"

#include "bridge/ObjThread.h"
#include "bridge/ThreadedObject.h"
#include "bridge/WorkerSemaphore.h"

void WorkerLaunch::setThread(ThreadedObject* worker, ObjThread* thread)
{
    worker->workerThread = thread;
}

bool WorkerLaunch::start(ThreadedObject* worker, ObjThread* thread)
{
    setThread(worker, thread);
    QObject::connect(thread, &QThread::started, worker, &ThreadedObject::onWorkerThreadStarted);
    worker->moveToThread(thread);
    thread->start(QThread::InheritPriority);
    if (thread->isRunning() || thread->isFinished())
        return true;
    delete worker;
    delete thread;
    workerSemaphore().release();
    return false;
}
