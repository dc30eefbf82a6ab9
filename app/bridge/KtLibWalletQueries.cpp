// KtLib: the wallet types, address types and wallets on a device, and address conversions.

#include "bridge/ExtraFieldsText.h"
#include "bridge/GrowingCall.h"
#include "bridge/KtLib.h"
#include "bridge/WalletRecords.h"
#include "types/WalletTypeTable.h"

#include <QMutexLocker>

// Asks a device which wallet types, address types and wallets it has, and checks or converts
// addresses. WalletTypes and WalletAddressTypesAsync work on a worker and answer by signal; the
// other methods call the library on the caller's thread and return the result directly. Replies of
// unknown length go through callGrowing, after which the vector's size is taken as the length of
// the data. Address type requests wait in pendingAddressTypes, guarded by addressTypesMutex, and a
// single worker drains them.
void KtLib::WalletTypes(uchar device)
{
    launch(
        "WalletTypes",
        [this, device] {
            std::vector<uint32_t> types(2048, 0);
            const uint16_t status = callGrowing<uint32_t, uint16_t>(
                types, [&](uint32_t* p, uint16_t* n) { return api.WalletTypes(device, p, n); });
            QList<KtInfo::WalletTypeE> list;
            if (status == KtInfo::EC_NO_ERROR)
                for (uint32_t t : types)
                    list.append(KtInfo::WalletTypeE(t));
            emit walletTypesFilled(KtInfo::ErrorCodeE(status), device, list);
        },
        [this, device](KtInfo::ErrorCodeE err) { emit walletTypesFilled(err, device, {}); });
}

// The pending list doubles as the sign that a worker is running. If types 5, 5 and 7 are requested
// for one device while the first is still being queried, one worker starts and two signals follow:
// the repeated request shares the answer of the first.
void KtLib::WalletAddressTypesAsync(uchar device, KtInfo::WalletTypeE walletType)
{
    if (isFinishing())
        return;
    {
        QMutexLocker lock(&addressTypesMutex);
        // The entry a worker is querying stays in the list until it is answered, so a worker
        // runs exactly while the list is not empty.
        const QPair<uchar, KtInfo::WalletTypeE> request(device, walletType);
        // Must be read before the append; afterwards the list is not empty and no worker would
        // ever be launched.
        const bool idle = pendingAddressTypes.isEmpty();
        if (!pendingAddressTypes.contains(request))
            pendingAddressTypes.append(request);
        if (!idle)
            return;
    }
    // Called after the lock's scope has closed, because the failure handler below takes the same
    // mutex and would block if it ran while this thread still held it.
    launch(
        "WalletAddressTypes",
        [this] {
            QMutexLocker lock(&addressTypesMutex);
            // Both conditions are tested with the lock held. When finishing begins, the loop ends
            // and the requests still queued get no signal.
            while (!isFinishing() && !pendingAddressTypes.isEmpty()) {
                // Copied out before unlocking: another thread may append meanwhile and move the
                // list's storage, so a reference to the front entry could dangle.
                const uchar device = pendingAddressTypes.front().first;
                const KtInfo::WalletTypeE type = pendingAddressTypes.front().second;
                // The lock is released for the device call and the signal. Callers can queue
                // requests without waiting for the device, and a directly connected slot may call
                // WalletAddressTypesAsync again without deadlock.
                lock.unlock();
                std::vector<uint8_t> types(2048, 0);
                const uint16_t status = callGrowing<uint8_t, uint16_t>(
                    types, [&](uint8_t* p, uint16_t* n) { return api.WalletAddressTypes(device, type, p, n); });
                QList<KtInfo::AddressTypeE> list;
                if (status == KtInfo::EC_NO_ERROR)
                    for (uint8_t t : types)
                        list.append(KtInfo::AddressTypeE(t));
                emit addressTypesFilled(KtInfo::ErrorCodeE(status), device, type, list);
                // Removal and the next loop test happen under one lock. A new request therefore
                // either arrives before the test and is served by this worker, or finds the list
                // empty and starts another.
                lock.relock();
                // Taken off only now, so that a request for the same type made meanwhile is not
                // queued twice and a new request does not launch a second worker.
                pendingAddressTypes.removeOne(QPair<uchar, KtInfo::WalletTypeE>(device, type));
            }
        },
        [this](KtInfo::ErrorCodeE err) {
            // Takes over the whole list, including requests added since the launch, so each gets
            // the error and the next request finds the list empty and tries a new worker. The
            // signals go out after the lock is released, since a slot may queue a request again.
            QList<QPair<uchar, KtInfo::WalletTypeE>> taken;
            {
                QMutexLocker lock(&addressTypesMutex);
                taken.swap(pendingAddressTypes);
            }
            for (const auto& [device, type] : taken)
                emit addressTypesFilled(err, device, type, {});
        });
}

// Direct counterpart of WalletAddressTypesAsync that bypasses the queue. An error gives an empty
// list, the same as a device that reports no types.
QList<KtInfo::AddressTypeE> KtLib::WalletAddressTypes(uchar device, KtInfo::WalletTypeE walletType)
{
    std::vector<uint8_t> types(2048, 0);
    const uint16_t status = callGrowing<uint8_t, uint16_t>(
        types, [&](uint8_t* p, uint16_t* n) { return api.WalletAddressTypes(device, uint32_t(walletType), p, n); });
    QList<KtInfo::AddressTypeE> list;
    if (status == KtInfo::EC_NO_ERROR)
        for (uint8_t t : types)
            list.append(KtInfo::AddressTypeE(t));
    return list;
}

QList<KtInfo::WalletTypeE> KtLib::SavedWalletTypes(uchar device)
{
    std::vector<uint32_t> types(2048, 0);
    const uint16_t status = callGrowing<uint32_t, uint16_t>(
        types, [&](uint32_t* p, uint16_t* n) { return api.SavedWalletTypes(device, p, n); });
    QList<KtInfo::WalletTypeE> list;
    if (status == KtInfo::EC_NO_ERROR)
        for (uint32_t t : types)
            list.append(KtInfo::WalletTypeE(t));
    return list;
}

// An empty wallet list with EC_NO_ERROR means that nothing was found; callers have to look at err
// to tell this from a failure.
KtLib::libWalletDetailsWithErrS KtLib::WalletsOfTypes(uchar device, const QList<KtInfo::WalletTypeE>& walletTypes)
{
    std::vector<uint32_t> types;
    for (KtInfo::WalletTypeE t : walletTypes) {
        // Different wallet types can share one row type, and each row is asked for once. Types
        // that map to rows 5, 5 and 7 are sent as 5 and 7, in order of first appearance.
        const uint32_t row = networkRowType(t);
        if (std::find(types.begin(), types.end(), row) == types.end())
            types.push_back(row);
    }
    std::vector<uint8_t> buffer(65536, 0);
    // The length is 32 bits wide here because the starting size of 65536 is already one more than
    // a uint16_t can hold.
    uint16_t status = callGrowing<uint8_t, uint32_t>(buffer, [&](uint8_t* p, uint32_t* n) {
        return api.WalletsOfTypes(device, types.data(), uint16_t(types.size()), 0xFFFFFFFFu, p, n);
    });
    libWalletDetailsWithErrS result;
    result.err = KtInfo::ErrorCodeE(status);
    if (status != KtInfo::EC_NO_ERROR || buffer.empty())
        return result;
    QList<WalletRecord> records;
    const QByteArray bytes(reinterpret_cast<const char*>(buffer.data()), qsizetype(buffer.size()));
    // Records that cannot be parsed turn a successful status into EC_WRONG_DATA, and none of them
    // are passed on.
    if (!readWalletRecords(bytes, quint32(buffer.size()), &records)) {
        result.err = KtInfo::EC_WRONG_DATA;
        return result;
    }
    for (const WalletRecord& r : records) {
        libWalletDetailsS w;
        w.address = r.address;
        w.walletType = KtInfo::WalletTypeE(r.walletType);
        w.status = r.status;
        w.passId = r.passId;
        w.userData = r.userData;
        w.extraFields = r.extraFields;
        result.wallets.append(w);
    }
    return result;
}

// The library returns one block: the user data first, then the extra fields as text, with
// userDataLength marking the border. Of 50 bytes with a userDataLength of 32, the last 18 are the
// fields. userData and extraFields may be null when not wanted, and both stay untouched on an
// error.
KtInfo::ErrorCodeE KtLib::WalletUserData(uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID,
    QByteArray* userData, QVariantMap* extraFields, quint8* passId)
{
    const QByteArray address = sourcePublicID.toLatin1();
    std::vector<uint8_t> buffer(2048, 0);
    uint16_t userDataLength = 0;
    const uint16_t status = callGrowing<uint8_t, uint16_t>(buffer, [&](uint8_t* p, uint16_t* n) {
        return api.WalletUserData(device, networkRowType(walletType), address.constData(), p, n, &userDataLength, passId);
    });
    if (status != KtInfo::EC_NO_ERROR)
        return KtInfo::ErrorCodeE(status);
    // Without this check the subtraction below would wrap around and the reads would leave the
    // buffer. Equal sizes are fine and mean that there is no extra fields text.
    if (userDataLength > buffer.size())
        return KtInfo::EC_WRONG_DATA;
    const auto* bytes = reinterpret_cast<const char*>(buffer.data());
    if (userData)
        *userData = QByteArray(bytes, userDataLength);
    if (extraFields)
        *extraFields = extraFieldsFromText(
            QString::fromLatin1(bytes + userDataLength, qsizetype(buffer.size() - userDataLength)));
    return KtInfo::EC_NO_ERROR;
}

KtInfo::ErrorCodeE KtLib::WalletStatus(
    uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID, quint16* statusData)
{
    const QByteArray address = sourcePublicID.toLatin1();
    return KtInfo::ErrorCodeE(api.WalletStatus(device, networkRowType(walletType), address.constData(), statusData));
}

KtInfo::ErrorCodeE KtLib::SetWalletStatus(uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID,
    quint16 statusData, quint16 statusMask)
{
    const QByteArray address = sourcePublicID.toLatin1();
    return KtInfo::ErrorCodeE(
        api.SetWalletStatus(device, networkRowType(walletType), address.constData(), statusData, statusMask));
}

// Returns a null string on any error; the status itself does not reach the caller.
QString KtLib::AddressToType(uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID,
    KtInfo::AddressTypeE newType, const QString& extraData)
{
    const QByteArray address = sourcePublicID.toLatin1();
    const QByteArray extra = extraData.toLatin1();
    std::vector<char> buffer(2048, 0);
    const uint16_t status = callGrowing<char, uint16_t>(buffer, [&](char* p, uint16_t* n) {
        // The extra data travels as an integer holding the text's address, so extra has to stay
        // alive until callGrowing returns. The address is not null even for empty text.
        return api.AddressToType(device, typeWithoutTokenIndex(walletType), address.constData(), uint8_t(newType), p,
            n, reinterpret_cast<uintptr_t>(extra.constData()));
    });
    if (status != KtInfo::EC_NO_ERROR)
        return QString();
    // The length may include the terminating zero. Left in, it would become a character of the
    // QString, and the result would not compare equal to the same address elsewhere.
    if (!buffer.empty() && buffer.back() == 0)
        buffer.pop_back();
    return QString::fromLatin1(buffer.data(), qsizetype(buffer.size()));
}

KtInfo::AddressTypeE KtLib::AddressType(uchar device, KtInfo::WalletTypeE walletType, const QString& address)
{
    const QByteArray text = address.toUtf8();
    return KtInfo::AddressTypeE(api.AddressType(device, typeWithoutTokenIndex(walletType), text.constData()));
}

KtInfo::ErrorCodeE KtLib::IsInputValid(
    uchar device, KtInfo::WalletTypeE walletType, KtInfo::InputTypeE type, const QString& input)
{
    // UTF-8 keeps characters that Latin-1 would replace, so the library judges the text as it was
    // entered.
    const QByteArray text = input.toUtf8();
    return KtInfo::ErrorCodeE(api.IsInputValid(device, typeWithoutTokenIndex(walletType), uint8_t(type), text.constData()));
}
