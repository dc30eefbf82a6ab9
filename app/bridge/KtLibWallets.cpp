// KtLib: making, changing, copying, removing and showing wallets on a device.

#include "bridge/ExtraFieldsText.h"
#include "bridge/KtLib.h"
#include "bridge/SecretBytes.h"
#include "bridge/Utf8Prefix.h"
#include "types/WalletTypeTable.h"

#include <vector>

namespace {

// An address the device wrote into buffer, length bytes, one trailing zero byte dropped.
QString addressText(const std::vector<char>& buffer, uint16_t length, bool utf8)
{
    // The length comes from the library, so it is limited to the buffer. With 35 bytes, the last
    // of them zero, 34 characters remain; a length of 0 skips the test, which would otherwise
    // index before the start.
    size_t n = std::min(size_t(length), buffer.size());
    if (n && buffer[n - 1] == 0)
        --n;
    return utf8 ? QString::fromUtf8(buffer.data(), qsizetype(n)) : QString::fromLatin1(buffer.data(), qsizetype(n));
}

} // namespace

// Creates a wallet when privateKey is empty and imports that key otherwise; both ways answer with
// walletCreated. uiId is not used here but handed back, so that the receiver can match the answer
// to its request.
void KtLib::GenerateWallet(uchar device, KtInfo::WalletTypeE walletType, const QString& password,
    const QByteArray& userData, const QVariantMap& extraFields, const QString& uiId, const QString& privateKey)
{
    // Both callbacks capture this handle, because either may be the one that ends the request and
    // has to wipe the secret. The other methods here that take a password follow the same pattern.
    SharedSecret pass = SecretBytes::fromText(password);
    SharedSecret key = SecretBytes::fromText(privateKey, true);
    // The signal carries this result of utf8Prefix, not the caller's argument, so listeners see
    // the data that was given to the device.
    const QByteArray data = utf8Prefix(userData, 32);
    // The text form is what the device call receives. The signal converts it back to a map, so
    // listeners get the fields as they come out of that text.
    const QByteArray fields = extraFieldsToText(extraFields).toUtf8();
    launch(
        "GenerateWallet",
        [this, device, walletType, pass, key, data, fields, uiId] {
            std::vector<char> address(512, 0);
            uint16_t length = uint16_t(address.size());
            const auto* user = reinterpret_cast<const uint8_t*>(data.constData());
            const uint32_t type = networkRowType(walletType);
            // The key decides between the two calls, so it has to be tested before it is wiped.
            // Apart from the key and its length, both calls take the same arguments.
            const uint16_t status = key->empty()
                ? api.GenerateWallet(device, type, pass->data(), pass->length16(), user, uint16_t(data.size()),
                      address.data(), &length, fields.constData())
                : api.ImportWallet(device, type, pass->data(), pass->length16(), user, uint16_t(data.size()),
                      reinterpret_cast<const char*>(key->data()), key->length16(), address.data(), &length,
                      fields.constData());
            // Wiped only after the call, which reads the bytes through raw pointers, but before
            // the signal, so the secrets do not stay in memory while connected slots run.
            pass->wipe();
            key->wipe();
            // The buffer is read only on success; after an error the signal carries a null string
            // as the address.
            const QString text = status == KtInfo::EC_NO_ERROR ? addressText(address, length, false) : QString();
            emit walletCreated(KtInfo::ErrorCodeE(status), device, walletType, text, data,
                extraFieldsFromText(QString::fromUtf8(fields)), uiId);
        },
        [this, device, walletType, pass, key, data, fields, uiId](KtInfo::ErrorCodeE err) {
            // The work callback has not run its own wipes in this case, so the secrets are cleared
            // here.
            pass->wipe();
            key->wipe();
            emit walletCreated(err, device, walletType, QString(), data, extraFieldsFromText(QString::fromUtf8(fields)), uiId);
        });
}

// The signal returns the user data as shortened for the device, but the extra fields as the caller
// passed them, without the trip through text that GenerateWallet makes.
void KtLib::SetWalletUserData(uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID,
    const QByteArray& userData, const QVariantMap& extraFields)
{
    const QByteArray data = utf8Prefix(userData, 32);
    launch(
        "SetWalletUserData",
        [this, device, walletType, sourcePublicID, data, extraFields] {
            // The Latin-1 copy is for the library call only; the signal gives back sourcePublicID
            // unchanged, so a receiver can find the wallet by the same string it passed in.
            const QByteArray address = sourcePublicID.toLatin1();
            const QByteArray fields = extraFieldsToText(extraFields).toUtf8();
            const uint16_t status = api.SetWalletUserData(device, networkRowType(walletType), address.constData(),
                reinterpret_cast<const uint8_t*>(data.constData()), uint16_t(data.size()), fields.constData());
            emit walletUserDataset(KtInfo::ErrorCodeE(status), device, walletType, sourcePublicID, data, extraFields);
        },
        [this, device, walletType, sourcePublicID, data, extraFields](KtInfo::ErrorCodeE err) {
            emit walletUserDataset(err, device, walletType, sourcePublicID, data, extraFields);
        });
}

// The removal is known to have happened only when walletRemoved arrives with EC_NO_ERROR;
// returning from this method says nothing about it.
void KtLib::RemoveWallet(
    uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID, const QString& password)
{
    SharedSecret pass = SecretBytes::fromText(password);
    launch(
        "RemoveWallet",
        [this, device, walletType, sourcePublicID, pass] {
            const QByteArray address = sourcePublicID.toLatin1();
            const uint16_t status = api.RemoveWallet(
                device, networkRowType(walletType), address.constData(), pass->data(), pass->length16());
            pass->wipe();
            emit walletRemoved(KtInfo::ErrorCodeE(status), device, walletType, sourcePublicID);
        },
        [this, device, walletType, sourcePublicID, pass](KtInfo::ErrorCodeE err) {
            pass->wipe();
            emit walletRemoved(err, device, walletType, sourcePublicID);
        });
}

// Two separate secrets are held, and both are wiped whatever the status, so a rejected old
// password does not leave the new one in memory.
void KtLib::ChangeWalletPassword(uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID,
    const QString& oldPassword, const QString& newPassword)
{
    SharedSecret oldPass = SecretBytes::fromText(oldPassword);
    SharedSecret newPass = SecretBytes::fromText(newPassword);
    launch(
        "ChangeWalletPassword",
        [this, device, walletType, sourcePublicID, oldPass, newPass] {
            const QByteArray address = sourcePublicID.toLatin1();
            const uint16_t status = api.ChangeWalletPassword(device, networkRowType(walletType), address.constData(),
                oldPass->data(), oldPass->length16(), newPass->data(), newPass->length16());
            oldPass->wipe();
            newPass->wipe();
            emit passwordChanged(KtInfo::ErrorCodeE(status), device, walletType, sourcePublicID);
        },
        [this, device, walletType, sourcePublicID, oldPass, newPass](KtInfo::ErrorCodeE err) {
            oldPass->wipe();
            newPass->wipe();
            emit passwordChanged(err, device, walletType, sourcePublicID);
        });
}

// The verdict is the status in passwordChecked. The password is not part of the signal, so a
// receiver that needs it again must keep its own.
void KtLib::CheckWalletPassword(
    uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID, const QString& password)
{
    SharedSecret pass = SecretBytes::fromText(password);
    launch(
        "CheckWalletPassword",
        [this, device, walletType, sourcePublicID, pass] {
            const QByteArray address = sourcePublicID.toLatin1();
            const uint16_t status = api.CheckWalletPassword(
                device, networkRowType(walletType), address.constData(), pass->data(), pass->length16());
            pass->wipe();
            emit passwordChecked(KtInfo::ErrorCodeE(status), device, walletType, sourcePublicID);
        },
        [this, device, walletType, sourcePublicID, pass](KtInfo::ErrorCodeE err) {
            pass->wipe();
            emit passwordChecked(err, device, walletType, sourcePublicID);
        });
}

// After a successful copy the new wallet's user data and extra fields are read back from the
// device, so walletCopied describes the new wallet fully without another query by the receiver.
void KtLib::CopyWalletToType(uchar device, KtInfo::WalletTypeE walletType, KtInfo::WalletTypeE newWalletType,
    const QString& sourcePublicID, const QString& password)
{
    SharedSecret pass = SecretBytes::fromText(password);
    launch(
        "CopyWalletToType",
        [this, device, walletType, newWalletType, sourcePublicID, pass] {
            const QByteArray address = sourcePublicID.toLatin1();
            std::vector<char> buffer(512, 0);
            uint16_t length = uint16_t(buffer.size());
            // Reads buffer and length by reference, so the same lambda serves the retry after both
            // have changed.
            auto copy = [&] {
                return api.CopyWalletToType(device, networkRowType(walletType), networkRowType(newWalletType),
                    address.constData(), pass->data(), pass->length16(), buffer.data(), &length);
            };
            uint16_t status = copy();
            // length now holds the size the library needs: if it reports 600 for the 512 byte
            // buffer, the second call gets 600 bytes. There is one retry; a further error goes out
            // in the signal.
            if (status == KtInfo::EC_WRONG_LENGTH) {
                buffer.assign(length, 0);
                status = copy();
            }
            // The password must last through a possible second call, so it cannot be wiped any
            // earlier.
            pass->wipe();
            QString newAddress;
            QByteArray userData;
            QVariantMap extraFields;
            if (status == KtInfo::EC_NO_ERROR) {
                newAddress = addressText(buffer, length, true);
                // Runs directly on this worker. The signal's status is that of the copy alone: if
                // this read fails, userData and extraFields stay empty and the copy still counts
                // as done.
                WalletUserData(device, newWalletType, newAddress, &userData, &extraFields, nullptr);
            }
            emit walletCopied(KtInfo::ErrorCodeE(status), device, walletType, newWalletType, sourcePublicID, newAddress,
                userData, extraFields);
        },
        [this, device, walletType, newWalletType, sourcePublicID, pass](KtInfo::ErrorCodeE err) {
            pass->wipe();
            emit walletCopied(err, device, walletType, newWalletType, sourcePublicID, QString(), {}, {});
        });
}

// The call has no output buffer, so the key itself never passes through this method;
// privateKeyDisplayed reports only the status and which wallet was meant.
void KtLib::DisplayPrivateKey(
    uchar device, KtInfo::WalletTypeE walletType, const QString& sourcePublicID, const QString& password)
{
    SharedSecret pass = SecretBytes::fromText(password);
    launch(
        "DisplayPrivateKey",
        [this, device, walletType, sourcePublicID, pass] {
            const QByteArray address = sourcePublicID.toLatin1();
            const uint16_t status = api.DisplayPrivateKey(
                device, networkRowType(walletType), address.constData(), pass->data(), pass->length16());
            pass->wipe();
            emit privateKeyDisplayed(KtInfo::ErrorCodeE(status), device, walletType, sourcePublicID);
        },
        [this, device, walletType, sourcePublicID, pass](KtInfo::ErrorCodeE err) {
            pass->wipe();
            emit privateKeyDisplayed(err, device, walletType, sourcePublicID);
        });
}

// Needs no password, so there is nothing to wipe on either path. The whole walletType structure
// goes back in the signal, including the address it carries.
void KtLib::DisplayAddress(uchar device, const KtInfo::walletTypeWithAddressS& walletType, const QString& publicID)
{
    launch(
        "DisplayAddress",
        [this, device, walletType, publicID] {
            // The structure's own address is sent along only for Solana types. Any other type, or
            // an empty address, sends an empty string rather than a null pointer.
            const bool solana = parentTypeWithoutFlag(walletType.walletType, true) == KtInfo::WalletTypeE(KtInfo::BT_solana);
            const QByteArray extra = solana && !walletType.address.isEmpty() ? walletType.address.toUtf8() : QByteArray();
            const QByteArray address = publicID.toLatin1();
            const uint16_t status = api.DisplayAddress(
                device, networkRowType(walletType.walletType), address.constData(), extra.constData());
            emit addressDisplayed(KtInfo::ErrorCodeE(status), device, walletType, publicID);
        },
        [this, device, walletType, publicID](KtInfo::ErrorCodeE err) {
            emit addressDisplayed(err, device, walletType, publicID);
        });
}
