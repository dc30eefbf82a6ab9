#pragma once
// The password manager: wallet passwords and the device's global password remembered behind the
// password store (platform/KtBiometrics.h). It never keeps a password: it keeps the store's blobs,
// in memory and, when asked, in the settings store (application/StoredCredentials.h), and hands a
// password back only while the wallet's or device's password identifier (passId) still is the
// one recorded with it. One store or request runs at a time; everything runs on the GUI thread.
//
// Records are filed under a table key: SHA-256 of the empty text for the global password (wallet
// type WT_bitCoin, empty address), which thus serves every device, and the device's identifier
// hash for a wallet, taken when the password is stored.

#include "application/StoredCredentials.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class KtBiometrics;
class KtCurrencies;
class KtDevices;
class KtSettings;
class KtWallets;

class KtPassMan : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    KtPassMan(KtSettings *settings, KtCurrencies *currencies, KtWallets *wallets, KtDevices *devices);
    ~KtPassMan() override;

    static KtPassMan *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtPassMan>::create(engine, scriptEngine);
    }

    // The model roles of the password identifiers.
    static constexpr int kDevicePassIdRole = 266;
    static constexpr int kWalletPassIdRole = 279;

    Q_INVOKABLE void biometricsAvailability();
    Q_INVOKABLE bool isPassAvailable(uchar deviceId, KtInfo::WalletTypeE walletType, const QString &walletAddress);
    Q_INVOKABLE void storePassword(uchar deviceId, KtInfo::WalletTypeE walletType, const QString &publicAddress,
        const QString &password, bool persist);
    Q_INVOKABLE void requestPassword(uchar deviceId, KtInfo::WalletTypeE walletType, const QString &walletAddress);
    Q_INVOKABLE bool removeAllStoredPasswords();
    Q_INVOKABLE bool isGlobalPassStored();

signals:
    void passAvailable(KtInfo::WalletTypeE walletType, const QString &walletAddress, const QString &password);
    void passStored(KtInfo::WalletTypeE walletType, const QString &walletAddress);
    void passCancelled(KtInfo::BiometricsError errorCode, KtInfo::WalletTypeE walletType, const QString &walletAddress);
    void bioAvailability(KtInfo::BiometricsAvailability availability);

public slots:
    void onBioEncrypted(const QByteArray &data);
    void onBioDecrypted(const QByteArray &data);
    void onBioCancelled(KtInfo::BiometricsError errorCode);

private:
    using Record = storedcredentials::CredentialRecord;

    // What runs in the store: no password, only what files or answers the result.
    struct Pending {
        qint64 walletType = -1; // -1: nothing pending
        QString address;
        quint8 passId = 0;
        bool persist = false;
        QByteArray tableKey;
    };

    void onAvailability(KtInfo::BiometricsAvailability availability);
    int currentPassId(uchar deviceId, KtInfo::WalletTypeE walletType, const QString &address) const;
    QByteArray tableKeyOf(uchar deviceId, const QByteArray &addressHash) const;
    const Record *findRecord(uchar deviceId, KtInfo::WalletTypeE walletType, const QString &address) const;
    void loadStoredCredentials();
    Pending takePending();

    KtSettings *settings_ = nullptr;
    KtCurrencies *currencies_ = nullptr; // kept, not used
    KtWallets *wallets_ = nullptr;
    KtDevices *devices_ = nullptr;
    QMap<QByteArray, QList<Record>> table_;
    const QByteArray emptyHash_;
    bool available_ = false;
    Pending pending_;
    KtBiometrics *store_ = nullptr;
};
