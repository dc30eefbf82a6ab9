#include "bridge/AnswerGate.h"

#include <QMutexLocker>

bool AnswerGate::State::enter()
{
    QMutexLocker locker(&mutex);
    if (!open)
        return false;
    callers.append(QThread::currentThreadId());
    return true;
}

void AnswerGate::State::leave()
{
    QMutexLocker locker(&mutex);
    callers.removeOne(QThread::currentThreadId());
    left.wakeAll();
}

void AnswerGate::close()
{
    {
        QMutexLocker locker(&state_->mutex);
        state_->open = false;
        const Qt::HANDLE self = QThread::currentThreadId();
        while (state_->callers.count() > state_->callers.count(self))
            state_->left.wait(&state_->mutex);
    }
    // A connection whose sender has gone is ended already; disconnecting it again does nothing.
    // Qt keeps a connection being emitted on another thread until that emission has left it.
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        QObject::disconnect(connection);
    connections_.clear();
}
