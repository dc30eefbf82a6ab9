#pragma once
// The base of every worker: an object that lives on its own ObjThread from its launch until its
// deletion and runs its body there once. The launch scheme is WorkerLaunch.h.

#include <QObject>

class ObjThread;

class ThreadedObject : public QObject {
    Q_OBJECT

public:
    ThreadedObject() = default;
    // The body of the operation; runs once, on the worker's own thread.
    virtual void run() = 0;

    // Runs on the new thread as it starts: connects the thread's end to finisher, runs the body
    // and asks the thread to quit, so that its event loop ends at once.
    void onWorkerThreadStarted();

private slots:
    // Runs on the worker thread as it ends: hands the permit back and has the thread object and
    // the worker deleted.
    void finisher();

protected:
    ObjThread* workerThread = nullptr;
    friend class WorkerLaunch;
};
