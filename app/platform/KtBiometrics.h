#pragma once
// The store behind remembered passwords: it turns data into a protected blob that only it can open
// again, and says whether it can be used at all. Every request answers exactly once, with
// encrypted, decrypted or cancelled; an availability check answers with bioAvailability.

#include "types/KtInfo.h"

#include <QByteArray>
#include <QObject>

class KtBiometrics : public QObject
{
    Q_OBJECT

public:
    explicit KtBiometrics(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

signals:
    void encrypted(const QByteArray &data);
    void decrypted(const QByteArray &data);
    void cancelled(KtInfo::BiometricsError errorCode);
    void bioAvailability(KtInfo::BiometricsAvailability availability);

public slots:
    virtual void checkAvailability() = 0;
    // A protect request (encrypt) or an open request. The data is copied before the call returns;
    // nothing keeps a reference to the caller's array, so the caller may wipe it right after.
    virtual void processData(const QByteArray &data, bool encrypt, bool persist) = 0;
};
