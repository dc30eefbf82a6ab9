#pragma once
// The settings store's device source in the program: the library bridge's current device, its
// changes and the device identifiers.

#include "bridge/AnswerGate.h"
#include "services/KtDeviceSource.h"

class KtLib;

class KtLibDeviceSource : public KtDeviceSource
{
    Q_OBJECT

public:
    // The bridge is borrowed and must outlive the source.
    explicit KtLibDeviceSource(KtLib *lib, QObject *parent = nullptr);
    ~KtLibDeviceSource() override;

    // KtLib::DeviceID on the caller's thread.
    quint16 DeviceID(quint8 device, QByteArray *id) override;
    // KtLib::currentDeviceState.
    Current current() const override;

private:
    KtLib *lib_;
    AnswerGate changes_;
};
