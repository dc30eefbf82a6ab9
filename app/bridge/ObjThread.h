#pragma once
// The thread of one worker: a plain QThread (its default run, an event loop) named after the
// operation it serves. It has no meta-object of its own.

#include <QThread>

class ObjThread : public QThread {
public:
    ObjThread()
        : QThread(nullptr)
    {
    }
};
