// KtLib: backups, restores, the card, firmware updates, the global PIN, the random seed and the
// device's identifier.

#include "bridge/KtLib.h"
#include "bridge/SecretBytes.h"

#include <string>
#include <vector>

namespace {

// How long a PIN call waits for the ones asked before it (each has the device's own deadlines).
constexpr int kPinTurnWaitMs = 60000;

} // namespace

// Parses the backup names the library returns into one record per name, in the library's order,
// reading each name as UTF-8. A failed status still emits the signal, with an empty list, so a
// receiver has to look at the status to tell a failure from a device with no backups.
void KtLib::availableBackupsBody(uchar device)
{
    std::vector<std::string> names;
    const uint16_t status = api.AvailableBackups(device, &names);
    QList<bkpInfoS> backups;
    if (status == KtInfo::EC_NO_ERROR)
        for (const std::string& name : names)
            backups.append(parseBackupFileName(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    emit availableBackups(KtInfo::ErrorCodeE(status), device, backups);
}

void KtLib::AvailableBackups(uchar device)
{
    // Both closures end in availableBackups, so an error handed to the second one reaches
    // receivers through the same signal as a normal answer. The other launched calls here follow
    // the same pattern.
    launch(
        "AvailableBackups", [this, device] { availableBackupsBody(device); },
        [this, device](KtInfo::ErrorCodeE err) { emit availableBackups(err, device, {}); });
}

// One buffer serves two directions: for BT_microSD it carries the file name to the library, for
// BT_host it receives the backup itself. backupData carries bytes only after a successful host
// backup; otherwise its data is empty.
void KtLib::Backup(uchar device, KtInfo::BackupTypeE type, const QString& name)
{
    const QByteArray utf8Name = name.toUtf8();
    launch(
        "Backup",
        [this, device, type, utf8Name] {
            std::vector<uint8_t> buffer(524288, 0);
            uint32_t length = uint32_t(buffer.size());
            if (type == KtInfo::BT_microSD) {
                // The card case replaces length with the name's size in bytes, capped at the
                // buffer: a 20-byte name gives length 20 and the rest of the buffer stays zero.
                const size_t n = std::min(size_t(utf8Name.size()), buffer.size());
                std::copy(utf8Name.constData(), utf8Name.constData() + n, buffer.begin());
                length = uint32_t(n);
            }
            uint16_t status = api.Backup(device, uint8_t(type), buffer.data(), &length);
            // After EC_WRONG_LENGTH, length is taken as the size needed. If it comes back as
            // 700000, the 524288-byte buffer is replaced by one of 700000 zero bytes and the call
            // is repeated once; a second refusal is reported as it stands.
            if (status == KtInfo::EC_WRONG_LENGTH && type == KtInfo::BT_host) {
                buffer.assign(length, 0);
                status = api.Backup(device, uint8_t(type), buffer.data(), &length);
            }
            QByteArray data;
            if (status == KtInfo::EC_NO_ERROR && type == KtInfo::BT_host) {
                // length was last written by the library, so it is checked against the buffer
                // before that many bytes are read. A larger value becomes EC_WRONG_DATA with empty
                // data.
                if (length <= buffer.size())
                    data = QByteArray(reinterpret_cast<const char*>(buffer.data()), qsizetype(length));
                else
                    status = KtInfo::EC_WRONG_DATA;
            }
            emit backupData(KtInfo::ErrorCodeE(status), device, type, data);
            // A new backup on the card makes earlier listings stale, so another listing is
            // launched; its result arrives separately through availableBackups.
            if (type == KtInfo::BT_microSD && status == KtInfo::EC_NO_ERROR)
                AvailableBackups(device);
        },
        [this, device, type](KtInfo::ErrorCodeE err) { emit backupData(err, device, type, {}); });
}

void KtLib::Restore(uchar device, KtInfo::BackupTypeE type, const QByteArray& data)
{
    launch(
        "Restore",
        [this, device, type, data] {
            // The closure holds its own QByteArray, whose implicit sharing keeps these bytes alive
            // and unchanged until the call returns.
            const uint16_t status = api.Restore(device, uint8_t(type),
                reinterpret_cast<const uint8_t*>(data.constData()), uint32_t(data.size()));
            emit restoreData(KtInfo::ErrorCodeE(status), device, type);
        },
        [this, device, type](KtInfo::ErrorCodeE err) { emit restoreData(err, device, type); });
}

void KtLib::FormatSDCard(uchar device)
{
    launch(
        "FormatSDCard",
        [this, device] {
            const uint16_t status = api.FormatSDCard(device);
            emit formatSDCardFinished(KtInfo::ErrorCodeE(status), device);
            // A freshly formatted card holds no backups, so the empty list is announced without
            // asking the device again.
            if (status == KtInfo::EC_NO_ERROR)
                emit availableBackups(KtInfo::EC_NO_ERROR, device, {});
        },
        [this, device](KtInfo::ErrorCodeE err) { emit formatSDCardFinished(err, device); });
}

void KtLib::EraseBackups(uchar device, const QStringList& names)
{
    launch(
        "EraseBackups",
        [this, device, names] {
            std::vector<std::string> texts;
            for (const QString& name : names) {
                const QByteArray utf8 = name.toUtf8();
                texts.emplace_back(utf8.constData(), size_t(utf8.size()));
            }
            std::vector<eraseResultS> records;
            const uint16_t status = api.EraseBackups(device, &texts, &records);
            // Results are keyed by name, so two records with the same name leave one entry with
            // the later status. The hash is filled whatever the overall status, which lets results
            // for single files accompany a failure.
            QHash<QString, KtInfo::FileOperationResultE> results;
            for (const eraseResultS& r : records)
                results.insert(QString::fromUtf8(r.name.data(), qsizetype(r.name.size())),
                    KtInfo::FileOperationResultE(r.status));
            emit backupsErased(KtInfo::ErrorCodeE(status), device, results);
        },
        [this, device](KtInfo::ErrorCodeE err) { emit backupsErased(err, device, {}); });
}

void KtLib::UpdateFirmware(uchar device, QByteArray* firmwareData)
{
    // The worker keeps its own reference to the image, so the bytes it streams stay the same
    // whatever the caller does meanwhile; the signal hands back the caller's pointer.
    const QByteArray image = firmwareData ? *firmwareData : QByteArray();
    launch(
        "UpdateFirmware",
        [this, device, firmwareData, image] {
            // A null firmwareData and an empty image both reach the library as a null pointer with
            // size 0, and the library's status is the answer.
            const bool none = image.isEmpty();
            const uint16_t status = api.UpdateFirmware(device,
                none ? nullptr : reinterpret_cast<const uint8_t*>(image.constData()), none ? 0 : uint32_t(image.size()));
            emit firmwareUpdated(KtInfo::ErrorCodeE(status), device, firmwareData);
        },
        [this, device, firmwareData](KtInfo::ErrorCodeE err) { emit firmwareUpdated(err, device, firmwareData); });
}

void KtLib::EnterGlobalPin(uchar device, const QString& password)
{
    SharedSecret pin = SecretBytes::fromText(password);
    // The turn is taken on the calling thread, before the launch, so PIN calls queue in the order
    // they were asked and not in the order their workers start. ForgetGlobalPin draws from the
    // same pinTurns, which keeps an enter and a following forget in sequence.
    const quint64 turn = pinTurns.take();
    launch(
        "EnterGlobalPin",
        [this, device, pin, turn] {
            pinTurns.waitFor(turn, kPinTurnWaitMs);
            const uint16_t status = api.EnterGlobalPin(device, pin->data(), pin->length16());
            // The PIN is wiped as soon as the device call returns, and the turn ends before the
            // signal, so slots run by the emission do not hold up the next PIN call.
            pin->wipe();
            pinTurns.end(turn);
            emit globalPinEntered(KtInfo::ErrorCodeE(status), device);
        },
        [this, device, pin, turn](KtInfo::ErrorCodeE err) {
            // The error path must wipe and end the turn too: a turn left open would keep later PIN
            // calls waiting for up to kPinTurnWaitMs.
            pin->wipe();
            pinTurns.end(turn);
            emit globalPinEntered(err, device);
        });
}

void KtLib::ForgetGlobalPin(uchar device)
{
    const quint64 turn = pinTurns.take();
    launch(
        "ForgetGlobalPin",
        [this, device, turn] {
            pinTurns.waitFor(turn, kPinTurnWaitMs);
            const uint16_t status = api.ForgetGlobalPin(device);
            pinTurns.end(turn);
            emit globalPinForgotten(KtInfo::ErrorCodeE(status), device);
        },
        [this, device, turn](KtInfo::ErrorCodeE err) {
            pinTurns.end(turn);
            emit globalPinForgotten(err, device);
        });
}

void KtLib::ResetRNGSeed(uchar device)
{
    launch(
        "ResetRNGSeed", [this, device] { emit rNGSeedReset(KtInfo::ErrorCodeE(api.ResetRNGSeed(device)), device); },
        [this, device](KtInfo::ErrorCodeE err) { emit rNGSeedReset(err, device); });
}

// Runs on the calling thread without launch, so the caller blocks until the library answers. id is
// required and is cleared first, which leaves it empty after a failed call.
KtInfo::ErrorCodeE KtLib::DeviceID(uchar device, QByteArray* id)
{
    if (!id)
        return KtInfo::EC_WRONG_DATA;
    id->clear();
    std::vector<uint8_t> bytes;
    const uint16_t status = api.DeviceID(device, &bytes);
    if (status == KtInfo::EC_NO_ERROR)
        *id = QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    return KtInfo::ErrorCodeE(status);
}
