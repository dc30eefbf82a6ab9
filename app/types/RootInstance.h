#pragma once
// The one instance of a class that the composition root builds and owns, handed to QML as that
// class's singleton: the class's static create() returns RootInstance<T>::create(...). QML never
// owns it. Set and read on the GUI thread.

#include <QJSEngine>

class QQmlEngine;

template <class T>
class RootInstance
{
public:
    static void set(T *instance) { instance_ = instance; }
    static T *get() { return instance_; }
    // Only the instance that is set may clear itself.
    static void clear(T *instance)
    {
        if (instance_ == instance)
            instance_ = nullptr;
    }
    static T *create(QQmlEngine *, QJSEngine *)
    {
        if (instance_)
            QJSEngine::setObjectOwnership(instance_, QJSEngine::CppOwnership);
        return instance_;
    }

private:
    static inline T *instance_ = nullptr;
};
