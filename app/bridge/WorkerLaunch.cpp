#include "bridge/WorkerLaunch.h"

#include "bridge/ObjThread.h"
#include "bridge/ThreadedObject.h"
#include "bridge/WorkerSemaphore.h"

#include <QSemaphore>

#include <memory>

void WorkerLaunch::setThread(ThreadedObject* worker, ObjThread* thread)
{
    worker->workerThread = thread;
}

bool WorkerLaunch::start(ThreadedObject* worker, ObjThread* thread)
{
    setThread(worker, thread);
    // The started thread waits at this gate until its start has been checked here: a short worker
    // launched from another worker could otherwise end and have its thread object deleted on the
    // bridge's thread before the check below reads it.
    auto gate = std::make_shared<QSemaphore>(0);
    QObject::connect(thread, &QThread::started, thread, [gate] { gate->acquire(); }, Qt::DirectConnection);
    QObject::connect(thread, &QThread::started, worker, &ThreadedObject::onWorkerThreadStarted);
    worker->moveToThread(thread);
    thread->start(QThread::InheritPriority);
    if (thread->isRunning() || thread->isFinished()) {
        gate->release();
        return true;
    }
    delete worker;
    delete thread;
    workerSemaphore().release();
    return false;
}
