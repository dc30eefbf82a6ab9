#pragma once
// The device list: every device the library knows, hardware devices and view-only copies kept in
// local files, one row each in the order of arrival, with the device-level operations the
// interface uses (global PIN, seed reset, renaming, cancelling a waiting action, the current
// device, view-only copies).
//
// Rows are read off the GUI thread: one bridge worker "DeviceRows" runs the device queries of an
// arrival, of a reload of the whole list, of a refresh after the global PIN was entered and of a
// password change, in the order they were asked for; the GUI thread then inserts or updates the
// rows. Every read carries a token: a removal drops the pending reads of that device and a reload
// the reads before it, so no row of a device that has gone appears, also when a device comes back
// under the same number.
//
// The rows are guarded by a recursive lock that readers in other models take from their threads;
// it is never held across a device request.
//
// View-only copies: createViewOnly builds, on a thread of the global thread pool, a software
// device with the current device's identifier, name and network wallets (addresses, user data,
// extra fields and status bits, no keys). The task holds no lock across library calls; its last
// step (the copy's name in its row and the outcome signal) runs on the GUI thread.

#include "models/KtRecordModel.h"
#include "types/KtInfo.h"
#include "types/RootInstance.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWaitCondition>

#ifndef Q_MOC_RUN
#include <tamberlib/TamberLib.h>
#endif

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <memory>
#include <set>

class KtLib;
class KtWallets;

// One device of the list.
struct deviceRowS {
    uchar id = 0xFF;
    QString userData; // the device's name
    QVariantMap version; // "major", "minor", "revision", "protoMajor", "protoMinor", "date"
    QVariantMap availableSpace; // "available", "complete"
    bool pinRequired = false; // the global PIN has not been entered yet
    QByteArray identifier; // the device's unique identifier; empty when it did not answer
    bool identified = false; // the device answered its identifier when the row was last read
    QStringList exchangeSignatureTypes; // "CHANGE01", ...
    QList<KtInfo::WalletTypeE> walletTypes; // empty until the device told them
    QHash<KtInfo::WalletTypeE, QList<KtInfo::AddressTypeE>> addressTypes;
    bool viewOnly = false;
    qint32 viewOnlyId = -1; // own number on a view-only row; the view-only copy's on a hardware row
    quint8 passId = 0;
};

class KtDevices : public KtRecordModel<deviceRowS>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether the list has been read once (the first reading of the whole list, or a device's arrival,
    // applied): until then an empty list says nothing about the devices plugged in.
    Q_PROPERTY(bool listed READ listed NOTIFY listedChanged)

public:
    enum Roles {
        IdRole = 257,
        UserDataRole,
        VersionRole,
        AvailableSpaceRole,
        PinRequiredRole, // no name
        IdentifierRole, // no name: lower-case hexadecimal text
        ExchangeSignatureTypesRole,
        ViewOnlyRole,
        ViewOnlyIdRole,
        PassIdRole,
    };

    // One wallet of a view-only copy.
    struct viewOnlyWalletS {
        KtInfo::WalletTypeE walletType = KtInfo::WT_err_walletType;
        QString address;
        QByteArray userData;
        QByteArray extraFields; // the extra-field text form, UTF-8
        quint16 status = 0;
    };
    // What a view-only copy is made of.
    struct devFullDetailsS {
        QByteArray userData; // the source's name, UTF-8
        QByteArray uniqueId; // empty: take everything from the current device
        bool viewOnly = false;
        QList<viewOnlyWalletS> wallets;
    };

    // bridge: not owned; null gives an empty list that asks nothing (for stand-ins in tests).
    explicit KtDevices(KtLib *bridge);
    ~KtDevices() override;

    static KtDevices *create(QQmlEngine *engine, QJSEngine *scriptEngine)
    {
        return RootInstance<KtDevices>::create(engine, scriptEngine);
    }

    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override;
    using KtItemModel::data;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    using KtItemModel::setData;
    QList<int> numericRoles() const override { return {IdRole}; }

    void setWallets(KtWallets *wallets);
    bool listed() const { return listed_; }

    // ---- the interface's operations ----
    Q_INVOKABLE void enterGlobalPin(uchar id, const QString &pin);
    Q_INVOKABLE void changeGlobalPin(uchar id, const QString &oldPassword, const QString &newPassword);
    Q_INVOKABLE void resetRNGSeed(uchar id);
    Q_INVOKABLE void forgetGlobalPin(uchar id);
    // The first four identifier bytes as a little-endian number (-1 given as 0); -1 when the
    // device did not answer, and while a request to forget its PIN is under way: until that
    // request is through the device still answers as it did unlocked, yet it is being locked, and
    // its identifier must not make it look like a new device.
    // Answered from the device's row, never from the device: the row's reads (arrival, reload,
    // after an unlock and after a lock) run on the device-row worker and keep its identifier as
    // the device last gave it, announced by a dataChanged of IdentifierRole. -1 for a device
    // without a row yet.
    Q_INVOKABLE int deviceID(uchar id) const;
    // Whether the device's row says it asks for its global PIN (it refused its name, 0x6982, when
    // the row was last read): a device set up already, whatever its identifier answer. False for a
    // device without a row. A refused change of the global password (an empty old password refused
    // by a device that has one) has the row read again.
    Q_INVOKABLE bool pinRequired(uchar id) const;
    Q_INVOKABLE void terminateCurrentAction(uchar id);
    // Starts a view-only copy of the current device under fileName; the outcome comes as
    // viewOnlyDeviceCreated.
    Q_INVOKABLE void createViewOnly(const QString &fileName, const QString &newPassword);
    // The library's status; on success the row has gone when this returns.
    Q_INVOKABLE KtInfo::ErrorCodeE removeViewOnly(uchar id);
    Q_INVOKABLE int findById(uchar id) const { return rowOfDevice(id); }
    Q_INVOKABLE void selectDevice(int id);

    // A copy from given details (an empty identifier: from the current device, announced by
    // viewOnlyDeviceCreated); the future carries the outcome.
    QFuture<KtInfo::ErrorCodeE> createViewOnly(const QString &fileName, const QString &newPassword,
        const devFullDetailsS &details);
    // The current device's name, identifier, flag and network wallets (a device request on the
    // calling thread); empty unless the wallet model is set and the device listed its wallets.
    devFullDetailsS viewOnlyData();

    // ---- lookups other models make (each takes the row lock) ----
    // Virtual so that their tests can stand in a device list.
    // The first row with that device number, -1 when none.
    virtual int rowOfDevice(uchar device) const;
    // SHA-256 of the identifier bytes of that device's row; empty when no row has the number.
    virtual QByteArray deviceIdHash(uchar device) const;
    // A copy of the wallet types kept for the device, in the device's order; empty for a device
    // without a row.
    virtual QList<int> deviceWalletTypes(uchar device) const;
    // The address types kept for the device's first row under key (a parent wallet type): true
    // and *types filled when the list is present and not empty. Takes the row lock itself, so no
    // caller holds it across a device call.
    virtual bool cachedAddressTypes(uchar device, KtInfo::WalletTypeE key, QList<KtInfo::AddressTypeE> *types) const;
    // Keeps types under key for the device's first row (nothing when no row has the number).
    virtual void storeAddressTypes(uchar device, KtInfo::WalletTypeE key, const QList<KtInfo::AddressTypeE> &types);
    // The exchange-partner kinds (KtInfo::ExchangeSigTypeE) of the device's signature names.
    virtual std::set<int> exchangeSignatureTypeSet(uchar device) const;

    // The kind of a device's exchange signature name; EST_unknown for any other name.
    static KtInfo::ExchangeSigTypeE exchangeSignatureType(const QString &name);

signals:
    void globalPinEntered(KtInfo::ErrorCodeE err, uchar device);
    void deviceUserDataSet(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        QString sourcePublicID, QByteArray userData);
    void rNGSeedReset(KtInfo::ErrorCodeE err, uchar device);
    void globalPinForgotten(KtInfo::ErrorCodeE err, uchar device);
    void currentRemoved();
    void deviceConnectionChange(KtInfo::DeviceConnectionChangeE change, uchar device);
    void refreshNeeded();
    void viewOnlyDeviceCreated(KtInfo::ErrorCodeE err, QString fileName, int newId);
    void listedChanged();

public slots:
    void onDeviceSignal(callbackMsgE message, QByteArray parameters);

private slots:
    void onGlobalPinEntered(KtInfo::ErrorCodeE err, uchar device);
    void onWalletUserDataSet(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        QString sourcePublicID, QByteArray userData, QVariantMap extraFields);
    void onPasswordChanged(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType, QString address);
    void onWalletTypesFilled(KtInfo::ErrorCodeE err, uchar device, QList<KtInfo::WalletTypeE> types);
    void onAddressTypesFilled(KtInfo::ErrorCodeE err, uchar device, KtInfo::WalletTypeE walletType,
        QList<KtInfo::AddressTypeE> addressTypes);

protected:
    QVariant field(const deviceRowS &row, int role) const override;

private:
    enum class ReadKind { Arrival, Reload, PinRefresh, ForgetRefresh, Refresh, ViewOnlyName };
    // One read of the device-row worker.
    struct ReadRequest {
        quint64 token = 0;
        ReadKind kind = ReadKind::Arrival;
        uchar device = 0xFF;
        bool announce = false; // Reload: a changed list to announce; ViewOnlyName: the outcome
        KtInfo::ErrorCodeE err = KtInfo::EC_NO_ERROR; // PinRefresh, ForgetRefresh: the answer to forward
        QString fileName; // ViewOnlyName
        QByteArray userData; // ViewOnlyName: the copy's name
    };
    struct ReadResult {
        ReadRequest request;
        bool done = false; // false: the read was dropped before it ran, or the worker could not start
        QList<deviceRowS> rows;
    };

    // The device queries of one row, on the calling thread.
    deviceRowS readDeviceRow(uchar device);
    void requestRead(ReadRequest request);
    void readerBody();
    ReadResult runRead(const ReadRequest &request);
    void applyRead(const ReadResult &result);
    void applyArrival(const deviceRowS &row);
    void applyReload(QList<deviceRowS> rows);
    void reloadDevices();
    void deviceRemoved(uchar device);
    void linkViewOnlyCopies();
    int rowOfDeviceLocked(uchar device) const;
    KtInfo::ErrorCodeE createViewOnlyTask(QString fileName, QString password, devFullDetailsS details);

    KtLib *lib_;
    KtWallets *wallets_ = nullptr;
    bool listed_ = false;
    void setListed();
    // Devices with requests to forget their PIN under way (until the device's row is read again
    // after the answer), and how many.
    QHash<uchar, int> forgetting_;
    void onGlobalPinForgotten(KtInfo::ErrorCodeE err, uchar device);
    void endForgetting(KtInfo::ErrorCodeE err, uchar device);
    // Puts a row read again after an unlock or a lock in place of the device's row, keeping what
    // the read does not give.
    void applyRefreshedRow(const ReadResult& result);
    // Reads the device's row again (PinRefresh, ForgetRefresh: then passes err on; Refresh).
    void readRowAgain(ReadKind kind, uchar device, KtInfo::ErrorCodeE err);

    // Who the device-row worker serves: the destructor clears the owner and waits until no worker
    // body uses the list any more (a worker may start after it, or never).
    struct ReaderGuard {
        QMutex lock;
        QWaitCondition idle;
        KtDevices *owner = nullptr;
        int active = 0;
    };
    std::shared_ptr<ReaderGuard> guard_;
    // The device-row worker's queue, its running flag and the tokens still wanted with the device
    // each reads (0xFF: all); the reads of a device that went away, and those a reload makes
    // needless, are taken out.
    mutable QMutex readerLock_;
    std::deque<ReadRequest> readQueue_;
    bool readerRunning_ = false;
    bool stopping_ = false;
    QHash<quint64, uchar> liveTokens_;
    quint64 nextToken_ = 1;
    // Devices removed while a reload was pending, by the reload's token: the reload leaves them out.
    QHash<quint64, QSet<uchar>> removedDuringReload_;

    // Running view-only tasks (the destructor waits for them).
    QMutex tasksLock_;
    QWaitCondition tasksIdle_;
    int runningTasks_ = 0;
};
