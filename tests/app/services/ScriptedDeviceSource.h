#pragma once
// A device source for the settings store's tests: identifiers and answers set by the test, and
// an optional wait inside DeviceID to hold a refresh in flight.

#include "services/KtDeviceSource.h"

#include <QHash>
#include <QMutex>
#include <QSemaphore>

#include <atomic>

class ScriptedDeviceSource : public KtDeviceSource
{
public:
    quint16 DeviceID(quint8 device, QByteArray *id) override
    {
        id->clear();
        ++calls;
        if (holdNext.exchange(false)) {
            entered.release();
            release.acquire();
        }
        QMutexLocker locker(&mutex);
        if (!ids.contains(device))
            return 0x6A83;
        *id = ids.value(device);
        return 0x9000;
    }

    void setId(quint8 device, const QByteArray &id)
    {
        QMutexLocker locker(&mutex);
        ids.insert(device, id);
    }

    Current current() const override
    {
        QMutexLocker locker(&mutex);
        return now;
    }

    // Makes the device current at once and announces it on the calling thread.
    void select(quint8 device)
    {
        {
            QMutexLocker locker(&mutex);
            now = {device, now.generation + 1};
        }
        emit currentDeviceChanged(device);
    }

    // Makes the device current without announcing it yet (the announcement is on its way).
    void selectQuietly(quint8 device)
    {
        QMutexLocker locker(&mutex);
        now = {device, now.generation + 1};
    }

    void announce(quint8 device) { emit currentDeviceChanged(device); }

    mutable QMutex mutex;
    Current now;
    QHash<quint8, QByteArray> ids;
    std::atomic<int> calls{0};
    std::atomic<bool> holdNext{false};
    QSemaphore entered, release;
};
