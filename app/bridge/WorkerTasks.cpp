#include "bridge/WorkerTasks.h"

#include "bridge/ObjThread.h"
#include "bridge/ThreadedObject.h"
#include "bridge/WorkerLaunch.h"
#include "bridge/WorkerSemaphore.h"

#include <QCoreApplication>

namespace {

class TaskWorker : public ThreadedObject {
public:
    explicit TaskWorker(std::function<void()> body)
        : body(std::move(body))
    {
    }
    void run() override { body(); }

private:
    std::function<void()> body;
};

void start(const QString& name, const std::function<void()>& body, const std::function<void()>& notStarted)
{
    auto* thread = new ObjThread;
    thread->setObjectName(name);
    // The thread object is deleted through the event loop of its thread: the application's when
    // the permit came from a worker whose own thread is ending.
    const QCoreApplication* app = QCoreApplication::instance();
    if (app != nullptr && QThread::currentThread() != app->thread())
        thread->moveToThread(app->thread());
    if (!WorkerLaunch::start(new TaskWorker(body), thread) && notStarted)
        notStarted();
}

} // namespace

namespace workertasks {

void launch(const void* owner, const QString& name, std::function<void()> body, std::function<void()> notStarted)
{
    WorkerSemaphore::Waiting waiting;
    waiting.owner = owner;
    waiting.start = [name, body, notStarted] { start(name, body, notStarted); };
    if (workerSemaphore().acquireOrWait(std::move(waiting)))
        start(name, body, notStarted);
}

} // namespace workertasks
