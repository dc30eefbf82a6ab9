#pragma once
// The launch scheme of the workers: a ThreadedObject is bound to its ObjThread, moved to it, and
// the thread is started; the worker's body runs as the thread starts. Used by the bridge's
// launchers and by workertasks::launch; the launch holds a permit of the worker semaphore.

class ObjThread;
class ThreadedObject;

class WorkerLaunch {
public:
    static void setThread(ThreadedObject* worker, ObjThread* thread);
    // Binds worker to thread and starts it. When the thread does not start, worker and thread are
    // deleted, the launch's permit is handed back and the answer is false.
    static bool start(ThreadedObject* worker, ObjThread* thread);
};
