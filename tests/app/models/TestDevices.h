#pragma once
// A device list for the tests of the models that read it: one device with the wallet types and
// the cached address types a test gives, looked up and stored as the real list does (under a
// lock of its own).

#include "models/KtDevices.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <mutex>

class TestDevices : public KtDevices {
public:
    explicit TestDevices(uchar device = 0xFF)
        : KtDevices(nullptr)
        , id(device)
    {
    }

    int rowOfDevice(uchar device) const override
    {
        std::lock_guard l(lock);
        return device == id ? 0 : -1;
    }
    QList<int> deviceWalletTypes(uchar device) const override
    {
        std::lock_guard l(lock);
        return device == id ? walletTypes : QList<int>();
    }
    bool cachedAddressTypes(uchar device, KtInfo::WalletTypeE key, QList<KtInfo::AddressTypeE> *types) const override
    {
        std::lock_guard l(lock);
        const auto it = cache.constFind(key);
        if (device != id || it == cache.constEnd() || it->isEmpty())
            return false;
        *types = *it;
        return true;
    }
    void storeAddressTypes(uchar device, KtInfo::WalletTypeE key, const QList<KtInfo::AddressTypeE> &types) override
    {
        std::lock_guard l(lock);
        if (device == id)
            cache.insert(key, types);
    }
    std::set<int> exchangeSignatureTypeSet(uchar device) const override
    {
        std::lock_guard l(lock);
        std::set<int> kinds;
        if (device == id) {
            for (const QString &name : exchangeSignatures)
                kinds.insert(int(exchangeSignatureType(name)));
        }
        return kinds;
    }

    mutable std::mutex lock;
    uchar id;
    QList<int> walletTypes;
    QHash<KtInfo::WalletTypeE, QList<KtInfo::AddressTypeE>> cache;
    QStringList exchangeSignatures; // the device's exchange signature names, as it read them
};
