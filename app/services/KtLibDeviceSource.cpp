#include "services/KtLibDeviceSource.h"

#include "bridge/KtLib.h"

KtLibDeviceSource::KtLibDeviceSource(KtLib *lib, QObject *parent)
    : KtDeviceSource(parent)
    , lib_(lib)
{
    // Passed on directly from the bridge's announcing worker, which delivers the changes one
    // after the other in the order they were made: the store reads each identifier there, off the
    // GUI thread, and its device-key operations wait meanwhile for the key of the device current.
    changes_.connect(lib_, &KtLib::currentDeviceChanged, [this](uchar id) { emit currentDeviceChanged(id); });
}

KtLibDeviceSource::~KtLibDeviceSource()
{
    changes_.close();
}

quint16 KtLibDeviceSource::DeviceID(quint8 device, QByteArray *id)
{
    return quint16(lib_->DeviceID(device, id));
}

KtDeviceSource::Current KtLibDeviceSource::current() const
{
    const KtLib::deviceStateS state = lib_->currentDeviceState();
    return {state.id, state.generation};
}
