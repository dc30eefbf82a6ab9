#pragma once
// Tasks that classes other than the bridge run through the bridge's worker scheme: each task holds
// one permit of the process-wide worker semaphore, runs on its own ObjThread under a
// ThreadedObject, and when its body returns the permit goes back and thread and worker are deleted.

#include <QString>

#include <functional>

namespace workertasks {

// Runs body once on a new worker thread named name. With every permit taken the task waits in the
// semaphore's queue under owner (workerSemaphore().dropWaiting(owner) forgets it) and this call
// returns at once. A thread that cannot start runs notStarted instead, on the thread that launched
// the task or that handed it its permit.
void launch(const void* owner, const QString& name, std::function<void()> body, std::function<void()> notStarted);

} // namespace workertasks
