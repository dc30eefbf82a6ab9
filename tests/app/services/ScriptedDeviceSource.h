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

    void select(quint8 device) { emit currentDeviceChanged(device); }

    QMutex mutex;
    QHash<quint8, QByteArray> ids;
    std::atomic<int> calls{0};
    std::atomic<bool> holdNext{false};
    QSemaphore entered, release;
};
