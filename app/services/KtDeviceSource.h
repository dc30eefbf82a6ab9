#pragma once
// What the settings store needs of the library bridge: the news that another device became
// current, and the identifier of a device. The bridge's adapter fills it; tests fill it with the
// library alone.

#include <QByteArray>
#include <QObject>

class KtDeviceSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The identifier bytes of the device (emptied first, filled on 0x9000); the status word.
    // Runs on the caller's thread and may wait for the device.
    virtual quint16 DeviceID(quint8 device, QByteArray *id) = 0;

signals:
    // Another device is current (255: none).
    void currentDeviceChanged(quint8 newId);
};
