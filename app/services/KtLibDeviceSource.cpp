#include "services/KtLibDeviceSource.h"

#include "bridge/KtLib.h"

KtLibDeviceSource::KtLibDeviceSource(KtLib *lib, QObject *parent)
    : KtDeviceSource(parent)
    , lib_(lib)
{
    // Passed on from the bridge's own thread at once, so the store drops the old device's key
    // before any later write.
    connect(lib_, &KtLib::currentDeviceChanged, this, &KtDeviceSource::currentDeviceChanged,
            Qt::DirectConnection);
}

quint16 KtLibDeviceSource::DeviceID(quint8 device, QByteArray *id)
{
    return quint16(lib_->DeviceID(device, id));
}
