#pragma once
// What the settings store needs of the library bridge: the news that another device became
// current, which device is current now, and the identifier of a device. The bridge's adapter
// fills it; tests fill it with the library alone.

#include <QByteArray>
#include <QObject>

class KtDeviceSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The current device and the number of changes made so far, read together.
    struct Current {
        quint8 id = 255;
        quint64 generation = 0;
    };

    // The identifier bytes of the device (emptied first, filled on 0x9000); the status word.
    // Runs on the caller's thread and may wait for the device.
    virtual quint16 DeviceID(quint8 device, QByteArray *id) = 0;
    // Reported at once, also while the news of the change is still on its way.
    virtual Current current() const = 0;

signals:
    // Another device is current (255: none). Every change is announced, in the order of the
    // changes; an announced id may already have been replaced, which current() tells.
    void currentDeviceChanged(quint8 newId);
};
